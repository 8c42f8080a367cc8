/*
 * Shapes an edit field's text with Pango and answers caret, hit-test, line and size questions from
 * that one layout. Update rebuilds the layout together with byteOffsets_, the table that
 * translates character positions into Pango's UTF-8 byte indexes, so answers hold for the text and
 * style of the last Update. Positions go in through ByteIndex, and byte indexes from Pango come
 * back through PositionOfByte. Draw changes the layout's attributes to colour a selection and
 * restores them before it returns.
 */
#include "platform/textservices/text_view.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/gdi/font_resolver.h"
#include "platform/kernel/utf_convert.h"

namespace platform::textservices {

namespace {

// Rounds to the nearest pixel: 1535 units give 1, 1536 give 2.
int Pixels(int pangoUnits) { return PANGO_PIXELS(pangoUnits); }

// Pixels in layout units; a width beyond what the units hold is held as the largest there is.
int PangoUnits(int pixels) {
  // Multiplied in 64 bits, because from 2097152 pixels up the product exceeds INT_MAX.
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{pixels} * PANGO_SCALE, INT_MAX));
}

void SetSourceColor(cairo_t* cr, COLORREF color) {
  cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                       GetBValue(color) / 255.0);
}

// Spreads 0..255 over the full 16-bit range Pango colours use: 255 * 257 is 65535.
guint16 Channel16(BYTE value) { return static_cast<guint16>(value * 257); }

}  // namespace

TextView::TextView()
    : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())),
      layout_(nullptr) {
  // Metrics as the string drawing of the render path uses them, so text measures alike.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
  layout_ = pango_layout_new(context_);
  // The end offset of an empty text, so position lookups have a valid entry even before the first
  // Update.
  byteOffsets_.push_back(0);
}

TextView::~TextView() {
  g_object_unref(layout_);
  g_object_unref(context_);
}

void TextView::Update(const std::wstring& shown, const TextStyle& style) {
  style_ = style;
  byteOffsets_.assign(1, 0);
  std::string utf8;
  // Converted one by one to record where each character starts: "aéb" gives the offsets 0, 1, 3,
  // 4, always one entry more than there are characters.
  for (const wchar_t character : shown) {
    utf8 += WideToUtf8(std::wstring_view(&character, 1));
    byteOffsets_.push_back(static_cast<int>(utf8.size()));
  }
  pango_layout_set_text(layout_, utf8.c_str(), static_cast<int>(utf8.size()));

  PangoFontDescription* font = gdi::FontResolver::Describe(style.faceName, style.pixelSize,
                                                           style.bold ? 700 : 400, style.italic);
  pango_layout_set_font_description(layout_, font);
  pango_font_description_free(font);

  // Set even when empty, so an underline from the previous style disappears.
  PangoAttrList* attributes = pango_attr_list_new();
  if (style.underline)
    pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  pango_layout_set_attributes(layout_, attributes);
  pango_attr_list_unref(attributes);

  if (style.wrapWidth > 0) {
    pango_layout_set_width(layout_, PangoUnits(style.wrapWidth));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  } else {
    // Also lifts a wrap width left by an earlier Update.
    pango_layout_set_width(layout_, -1);
  }
  switch (style.alignment) {
    case 3:  // PFA_CENTER
      pango_layout_set_alignment(layout_, PANGO_ALIGN_CENTER);
      break;
    case 2:  // PFA_RIGHT
      pango_layout_set_alignment(layout_, PANGO_ALIGN_RIGHT);
      break;
    default:
      pango_layout_set_alignment(layout_, PANGO_ALIGN_LEFT);
      break;
  }
  // Clears the spacing of the previous style. LineHeight then measures the layout, so text and
  // font must be set before this point. An exact height of 20 over a natural 18 puts 2 extra
  // pixels between lines; 15 gives -3 and moves them closer.
  pango_layout_set_spacing(layout_, 0);
  if (style.lineSpacing > 0) {
    const int natural = LineHeight();
    pango_layout_set_spacing(layout_, (style.lineSpacing - natural) * PANGO_SCALE);
  }
}

SIZE TextView::Size() const {
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout_, nullptr, &logical);
  // The offset from alignment counts too: a 40-pixel line centred in a wrap width of 100 starts at
  // 30 and yields 70.
  const int width = std::max(0, logical.x + logical.width);
  // The spacing lies between lines; with an exact spacing the last line is that high too.
  if (style_.lineSpacing > 0) {
    return SIZE{width, pango_layout_get_line_count(layout_) * style_.lineSpacing};
  }
  return SIZE{width, std::max(logical.height, LineHeight())};
}

RECT TextView::CaretRect(LONG position) const {
  PangoRectangle strong;
  // Uses the strong cursor only; the weak one would differ where left-to-right and right-to-left
  // text meet.
  pango_layout_get_cursor_pos(layout_, ByteIndex(position), &strong, nullptr);
  const int x = Pixels(strong.x);
  const int top = Pixels(strong.y);
  return RECT{x, top, x + 1, top + std::max(1, Pixels(strong.height))};
}

LONG TextView::PositionAt(POINT point) const {
  int index = 0;
  int trailing = 0;
  // Pango returns the start of the character hit, plus in trailing how many characters to add when
  // the point lies nearer its far edge. The sum is capped at the end of the text.
  pango_layout_xy_to_index(layout_, point.x * PANGO_SCALE, point.y * PANGO_SCALE, &index,
                           &trailing);
  return std::min<LONG>(PositionOfByte(index) + trailing,
                        static_cast<LONG>(byteOffsets_.size() - 1));
}

LONG TextView::PositionOnOtherLine(LONG position, int lines) const {
  int line = 0;
  int x = 0;
  pango_layout_index_to_line_x(layout_, ByteIndex(position), FALSE, &line, &x);
  const int target = std::clamp(line + lines, 0, pango_layout_get_line_count(layout_) - 1);
  // On the first or last line a move beyond the text leaves the caret where it is, rather than
  // jumping to the line's start or end.
  if (target == line) return position;
  int index = 0;
  int trailing = 0;
  pango_layout_line_x_to_index(pango_layout_get_line_readonly(layout_, target), x, &index,
                               &trailing);
  return PositionOfByte(index) + trailing;
}

LONG TextView::NextCursorPosition(LONG position, int direction) const {
  int count = 0;
  const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout_, &count);
  const LONG last = static_cast<LONG>(byteOffsets_.size() - 1);
  // Takes one step unconditionally, then passes over places Pango does not mark as caret stops.
  // With an e, a combining accent and an x, going right from 0 skips 1 and stops at 2.
  LONG at = std::clamp<LONG>(position, 0, last) + direction;
  while (at > 0 && at < last && at < count && !attributes[at].is_cursor_position) at += direction;
  return std::clamp<LONG>(at, 0, last);
}

LONG TextView::LineStart(LONG position) const {
  const PangoLayoutLine* line = pango_layout_get_line_readonly(layout_, LineIndex(position));
  return PositionOfByte(line->start_index);
}

LONG TextView::LineEnd(LONG position) const {
  const PangoLayoutLine* line = pango_layout_get_line_readonly(layout_, LineIndex(position));
  // Pango leaves the paragraph separator out of the length, so the result lies before a line
  // break, not after it.
  return PositionOfByte(line->start_index + line->length);
}

int TextView::LineHeight() const {
  // Measures the first line only; an empty layout still has one line, which takes its height from
  // the font.
  PangoLayoutIter* iter = pango_layout_get_iter(layout_);
  PangoRectangle logical;
  pango_layout_iter_get_line_extents(iter, nullptr, &logical);
  pango_layout_iter_free(iter);
  return std::max(1, Pixels(logical.height));
}

void TextView::Draw(cairo_t* cr, POINT origin, LONG selectionStart, LONG selectionEnd,
                    COLORREF selectionBack, COLORREF selectionText) const {
  cairo_save(cr);
  const bool selected = selectionEnd > selectionStart;
  // Kept to put back after drawing, since the selection colour is applied to the shared layout
  // itself.
  PangoAttrList* plain = pango_attr_list_copy(pango_layout_get_attributes(layout_));
  if (selected) {
    const int startByte = ByteIndex(selectionStart);
    const int endByte = ByteIndex(selectionEnd);
    SetSourceColor(cr, selectionBack);
    PangoLayoutIter* iter = pango_layout_get_iter(layout_);
    do {
      PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
      PangoRectangle lineRect;
      pango_layout_iter_get_line_extents(iter, nullptr, &lineRect);
      int* ranges = nullptr;
      int count = 0;
      // One line can yield several ranges when text of both directions is selected. Their x values
      // are relative to the layout, so adding the origin is enough. Pango allocates the array for
      // each call, hence the g_free.
      pango_layout_line_get_x_ranges(line, startByte, endByte, &ranges, &count);
      for (int i = 0; i < count; ++i) {
        cairo_rectangle(cr, origin.x + Pixels(ranges[2 * i]), origin.y + Pixels(lineRect.y),
                        Pixels(ranges[2 * i + 1] - ranges[2 * i]), Pixels(lineRect.height));
      }
      g_free(ranges);
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    cairo_fill(cr);

    PangoAttrList* marked = pango_attr_list_copy(plain);
    // This attribute overrides the source colour set below, but only between the two byte indexes;
    // the rest of the text keeps the style's colour.
    PangoAttribute* foreground = pango_attr_foreground_new(Channel16(GetRValue(selectionText)),
                                                           Channel16(GetGValue(selectionText)),
                                                           Channel16(GetBValue(selectionText)));
    foreground->start_index = static_cast<guint>(startByte);
    foreground->end_index = static_cast<guint>(endByte);
    pango_attr_list_insert(marked, foreground);
    pango_layout_set_attributes(layout_, marked);
    pango_attr_list_unref(marked);
  }
  SetSourceColor(cr, style_.color);
  cairo_move_to(cr, origin.x, origin.y);
  pango_cairo_show_layout(cr, layout_);
  // Without this the selection colour would stay in the layout and show up in the next Draw.
  if (selected) pango_layout_set_attributes(layout_, plain);
  pango_attr_list_unref(plain);
  cairo_restore(cr);
}

int TextView::ByteIndex(LONG position) const {
  // Positions outside the text are clamped, so callers may pass a stale or negative one.
  const auto last = static_cast<LONG>(byteOffsets_.size() - 1);
  return byteOffsets_[static_cast<size_t>(std::clamp<LONG>(position, 0, last))];
}

LONG TextView::PositionOfByte(int byteIndex) const {
  // The offsets ascend, so a binary search works. With 0, 1, 3, 4, byte 3 is position 2; byte 2,
  // inside a character, also rounds up to 2.
  const auto found = std::lower_bound(byteOffsets_.begin(), byteOffsets_.end(), byteIndex);
  return static_cast<LONG>(found - byteOffsets_.begin());
}

int TextView::LineIndex(LONG position) const {
  int line = 0;
  int x = 0;
  // FALSE asks for the character's leading edge, so a position at a wrap point belongs to the
  // later line.
  pango_layout_index_to_line_x(layout_, ByteIndex(position), FALSE, &line, &x);
  return line;
}

}  // namespace platform::textservices
