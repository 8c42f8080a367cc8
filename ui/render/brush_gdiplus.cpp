#include "ui/render/brush_gdiplus.h"

namespace ui {

Brush_Gdiplus::Brush_Gdiplus(DWORD color)
    : IBrush(color), solid_(std::make_unique<Gdiplus::SolidBrush>(Gdiplus::Color(color))) {}

Brush_Gdiplus::Brush_Gdiplus(HBITMAP bitmap) : IBrush(0) {
  Gdiplus::Bitmap image(bitmap, nullptr);
  lastStatus_ = image.GetLastStatus();
  if (lastStatus_ != Gdiplus::Ok) return;
  texture_ = std::make_unique<Gdiplus::TextureBrush>(&image, Gdiplus::WrapModeTile);
  lastStatus_ = texture_->GetLastStatus();
}

std::unique_ptr<IBrush> Brush_Gdiplus::Clone() {
  std::unique_ptr<Brush_Gdiplus> clone(new Brush_Gdiplus());
  clone->color_ = color_;
  if (solid_) clone->solid_.reset(static_cast<Gdiplus::SolidBrush*>(solid_->Clone()));
  if (texture_) clone->texture_.reset(static_cast<Gdiplus::TextureBrush*>(texture_->Clone()));
  return clone;
}

Gdiplus::Brush* Brush_Gdiplus::GetBrush() const {
  if (solid_) return solid_.get();
  return texture_.get();
}

}  // namespace ui
