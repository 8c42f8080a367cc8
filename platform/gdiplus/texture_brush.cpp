/*
 * Copies an image's current pixels at construction and later gives cairo a pattern over a second
 * copy of them. A missing or zero-width frame records InvalidParameter and copies nothing;
 * CreatePattern returns null while the width is 0, so its callers must expect that.
 */
#include "platform/gdiplus/texture_brush.h"

#include <algorithm>

#include "platform/gdiplus/image.h"

namespace Gdiplus {

TextureBrush::TextureBrush(Image* image, WrapMode wrapMode) : wrapMode_(wrapMode) {
  const platform::Surface* frame = image ? image->CurrentPixels() : nullptr;
  if (!frame || frame->width() == 0) {
    Fail(InvalidParameter);
    return;
  }
  pixels_ = *frame;
}

cairo_pattern_t* TextureBrush::CreatePattern() const {
  if (pixels_.width() == 0) return nullptr;
  // The pattern keeps its own copy: cairo may hold the pattern past this brush's life.
  cairo_surface_t* copy =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels_.width(), pixels_.height());
  cairo_surface_flush(copy);
  unsigned char* data = cairo_image_surface_get_data(copy);
  const int stride = cairo_image_surface_get_stride(copy);
  // Rows are copied one at a time because the two strides may differ.
  for (int y = 0; y < pixels_.height(); ++y) {
    std::copy(pixels_.data() + y * pixels_.stride(), pixels_.data() + (y + 1) * pixels_.stride(),
              data + y * stride);
  }
  // The pixels were written directly, so cairo must be told before it uses the surface.
  cairo_surface_mark_dirty(copy);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(copy);
  // The pattern holds its own reference, which keeps the surface alive.
  cairo_surface_destroy(copy);
  // CAIRO_EXTEND_NONE leaves everything outside the image transparent, so Clamp shows it once.
  cairo_pattern_set_extend(pattern, wrapMode_ == WrapModeClamp  ? CAIRO_EXTEND_NONE
                                    : wrapMode_ == WrapModeTile ? CAIRO_EXTEND_REPEAT
                                                                : CAIRO_EXTEND_REFLECT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  return pattern;
}

Status TextureBrush::SetWrapMode(WrapMode wrapMode) {
  if (wrapMode < WrapModeTile || wrapMode > WrapModeClamp) return Fail(InvalidParameter);
  wrapMode_ = wrapMode;
  return Ok;
}

}  // namespace Gdiplus
