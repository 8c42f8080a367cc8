// Lays a text out with Pango the way a GDI+ string format asks (alignment, wrapping, line
// limit, ellipsis, clipping), for drawing, measuring and turning into a path. Positions are in
// the user space of the cairo context given.
#pragma once

#include <pango/pangocairo.h>

#include <string_view>

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {
class StringFormat;
}

namespace platform::gdiplus {

class TextLayout {
 public:
  // `font` is borrowed; `style` adds underline and strike-out; a rect with zero width or height
  // has no limit along that side (the text is then aligned around the rect's origin).
  TextLayout(cairo_t* cr, std::wstring_view text, const PangoFontDescription* font, int style,
             const Gdiplus::RectF& rect, const Gdiplus::StringFormat* format, bool antialias);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // The logical box of the laid-out text; empty (at the rect's origin) for an empty text.
  Gdiplus::RectF Bounds() const;
  // Number of lines laid out (after the line limit).
  int LineCount() const;
  // Draws with the context's current source, clipped to the rect unless the format says no.
  void Show(cairo_t* cr) const;
  // Adds the glyph outlines to the context's current path.
  void AppendPath(cairo_t* cr) const;

 private:
  void ApplyLineLimit();
  void Position();

  PangoLayout* layout_;
  Gdiplus::RectF rect_;
  int flags_ = 0;
  Gdiplus::StringAlignment lineAlignment_ = Gdiplus::StringAlignmentNear;
  bool empty_;
  double offsetX_ = 0;
  double offsetY_ = 0;
};

}  // namespace platform::gdiplus
