/*
 * Builds a Pango layout from a text, a font and a GDI+ format, then places it in a rectangle. The
 * constructor works in a fixed order: font options, text, attributes, alignment, width and
 * ellipsis, then the line limit and last the offsets, because Position has to measure the final
 * lines. Bounds, Show and AppendPath share those offsets, so measuring, drawing and outlines
 * agree. Pango counts in units of 1/PANGO_SCALE, so sizes are multiplied on the way in and divided
 * on the way out.
 */
#include "platform/gdiplus/text_layout.h"

#include <string>

#include "platform/gdiplus/string_format.h"
#include "platform/kernel/utf_convert.h"

namespace platform::gdiplus {

using Gdiplus::StringFormat;

TextLayout::TextLayout(cairo_t* cr, std::wstring_view text, const PangoFontDescription* font,
                       int style, const Gdiplus::RectF& rect, const StringFormat* format,
                       bool antialias)
    : layout_(pango_cairo_create_layout(cr)), rect_(rect), empty_(text.empty()) {
  // A null format means the shared default one.
  const StringFormat* chosen = format ? format : StringFormat::GenericDefault();
  flags_ = chosen->GetFormatFlags();
  lineAlignment_ = chosen->GetLineAlignment();

  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options,
                                   antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  // With hinting off, glyph shapes and advances are not rounded to device pixels, so measurements
  // scale evenly.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout_), options);
  cairo_font_options_destroy(options);
  // The context was changed after the layout was created, so the layout must drop whatever it
  // computed with the old options.
  pango_layout_context_changed(layout_);

  pango_layout_set_font_description(layout_, font);
  const std::string utf8 = platform::WideToUtf8(text);
  pango_layout_set_text(layout_, utf8.c_str(), static_cast<int>(utf8.size()));
  if (style & (Gdiplus::FontStyleUnderline | Gdiplus::FontStyleStrikeout)) {
    PangoAttrList* attributes = pango_attr_list_new();
    if (style & Gdiplus::FontStyleUnderline) {
      pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    if (style & Gdiplus::FontStyleStrikeout) {
      pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    }
    pango_layout_set_attributes(layout_, attributes);
    // The layout holds its own reference to the list, so this one is released.
    pango_attr_list_unref(attributes);
  }

  switch (chosen->GetAlignment()) {
    case Gdiplus::StringAlignmentCenter:
      pango_layout_set_alignment(layout_, PANGO_ALIGN_CENTER);
      break;
    case Gdiplus::StringAlignmentFar:
      pango_layout_set_alignment(layout_, PANGO_ALIGN_RIGHT);
      break;
    default:
      pango_layout_set_alignment(layout_, PANGO_ALIGN_LEFT);
      break;
  }
  const bool noWrap = (flags_ & Gdiplus::StringFormatFlagsNoWrap) != 0;
  const Gdiplus::StringTrimming trimming = chosen->GetTrimming();
  const bool ellipsis = trimming == Gdiplus::StringTrimmingEllipsisCharacter ||
                        trimming == Gdiplus::StringTrimmingEllipsisWord ||
                        trimming == Gdiplus::StringTrimmingEllipsisPath;
  // Without a width Pango breaks lines only at paragraph ends, which is what NoWrap needs. An
  // ellipsis still needs a width to cut at, so it sets one even with NoWrap.
  if (rect.Width > 0 && (!noWrap || ellipsis)) {
    pango_layout_set_width(layout_, static_cast<int>(rect.Width * PANGO_SCALE));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  }
  if (rect.Width > 0 && ellipsis) {
    pango_layout_set_ellipsize(layout_, trimming == Gdiplus::StringTrimmingEllipsisPath
                                            ? PANGO_ELLIPSIZE_MIDDLE
                                            : PANGO_ELLIPSIZE_END);
    // Without wrapping every paragraph is one ellipsized line; with wrapping the lines that
    // fit the height are kept and the last of them is ellipsized.
    pango_layout_set_height(
        layout_, noWrap || rect.Height <= 0 ? -1 : static_cast<int>(rect.Height * PANGO_SCALE));
  }
  // With an ellipsis Pango itself decides what text stays visible, so it is not cut here as well.
  if (!ellipsis) ApplyLineLimit();
  Position();
}

TextLayout::~TextLayout() { g_object_unref(layout_); }

void TextLayout::ApplyLineLimit() {
  if (!(flags_ & Gdiplus::StringFormatFlagsLineLimit) || rect_.Height <= 0) return;
  // Only whole lines are shown: cut the text after the last line that fits the height.
  PangoLayoutIter* iter = pango_layout_get_iter(layout_);
  // Byte offset in the UTF-8 text where the last fitting line ends. It stays 0 if not even the
  // first line fits, and the layout then counts as empty.
  int endIndex = 0;
  bool cut = false;
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    if (logical.y + logical.height > rect_.Height * PANGO_SCALE + PANGO_SCALE / 100) {
      cut = true;
      break;
    }
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    endIndex = line->start_index + line->length;
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  if (!cut) return;
  // The text is copied first because pango_layout_set_text replaces the string that the layout
  // returns here.
  const std::string kept(pango_layout_get_text(layout_), static_cast<size_t>(endIndex));
  pango_layout_set_text(layout_, kept.c_str(), static_cast<int>(kept.size()));
  empty_ = kept.empty();
}

void TextLayout::Position() {
  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  const double width = logical.width / static_cast<double>(PANGO_SCALE);
  const double height = logical.height / static_cast<double>(PANGO_SCALE);
  // With a layout width Pango aligns within it; otherwise the block is aligned here.
  if (pango_layout_get_width(layout_) < 0) {
    // Without a rectangle width the room is 0, so a text 40 wide gets the offset -20 when centred
    // on the origin and -40 when it ends there.
    const double room = rect_.Width > 0 ? rect_.Width : 0;
    switch (pango_layout_get_alignment(layout_)) {
      case PANGO_ALIGN_CENTER:
        offsetX_ = (room - width) / 2;
        break;
      case PANGO_ALIGN_RIGHT:
        offsetX_ = room - width;
        break;
      default:
        break;
    }
  }
  const double rows = rect_.Height > 0 ? rect_.Height : 0;
  switch (lineAlignment_) {
    case Gdiplus::StringAlignmentCenter:
      // A text taller than the rectangle gets a negative offset and sticks out equally at top and
      // bottom.
      offsetY_ = (rows - height) / 2;
      break;
    case Gdiplus::StringAlignmentFar:
      offsetY_ = rows - height;
      break;
    default:
      break;
  }
}

Gdiplus::RectF TextLayout::Bounds() const {
  // Pango gives even an empty text one line with a height, so the flag is tested before the layout
  // is asked.
  if (empty_) return Gdiplus::RectF(rect_.X, rect_.Y, 0, 0);
  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  return Gdiplus::RectF(
      static_cast<Gdiplus::REAL>(rect_.X + offsetX_ + logical.x / static_cast<double>(PANGO_SCALE)),
      static_cast<Gdiplus::REAL>(rect_.Y + offsetY_ + logical.y / static_cast<double>(PANGO_SCALE)),
      static_cast<Gdiplus::REAL>(logical.width / static_cast<double>(PANGO_SCALE)),
      static_cast<Gdiplus::REAL>(logical.height / static_cast<double>(PANGO_SCALE)));
}

int TextLayout::LineCount() const { return empty_ ? 0 : pango_layout_get_line_count(layout_); }

void TextLayout::Show(cairo_t* cr) const {
  if (empty_) return;
  // Saving and restoring keeps the clip below from outliving this call.
  cairo_save(cr);
  if (!(flags_ & Gdiplus::StringFormatFlagsNoClip) && rect_.Width > 0 && rect_.Height > 0) {
    cairo_rectangle(cr, rect_.X, rect_.Y, rect_.Width, rect_.Height);
    cairo_clip(cr);
  }
  cairo_move_to(cr, rect_.X + offsetX_, rect_.Y + offsetY_);
  pango_cairo_show_layout(cr, layout_);
  cairo_restore(cr);
}

void TextLayout::AppendPath(cairo_t* cr) const {
  if (empty_) return;
  // No clip is set here, so the path also holds outlines that reach beyond the rectangle.
  cairo_move_to(cr, rect_.X + offsetX_, rect_.Y + offsetY_);
  pango_cairo_layout_path(cr, layout_);
}

}  // namespace platform::gdiplus
