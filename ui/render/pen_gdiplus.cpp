#include "ui/render/pen_gdiplus.h"

namespace ui {

Pen_GdiPlus::Pen_GdiPlus(DWORD color, int width)
    : IPen(color),
      pen_(std::make_unique<Gdiplus::Pen>(Gdiplus::Color(color),
                                          static_cast<Gdiplus::REAL>(width))) {}

void Pen_GdiPlus::Keep(Gdiplus::Status status) {
  if (status != Gdiplus::Ok) lastStatus_ = status;
}

std::unique_ptr<IPen> Pen_GdiPlus::Clone() {
  auto clone = std::make_unique<Pen_GdiPlus>(color_, 1);
  clone->pen_.reset(pen_->Clone());
  return clone;
}

void Pen_GdiPlus::SetWidth(int width) { Keep(pen_->SetWidth(static_cast<Gdiplus::REAL>(width))); }

int Pen_GdiPlus::GetWidth() { return static_cast<int>(pen_->GetWidth()); }

void Pen_GdiPlus::SetColor(DWORD color) {
  color_ = color;
  Keep(pen_->SetColor(Gdiplus::Color(color)));
}

void Pen_GdiPlus::SetStartCap(int cap) {
  Keep(pen_->SetStartCap(static_cast<Gdiplus::LineCap>(cap)));
}

void Pen_GdiPlus::SetEndCap(int cap) { Keep(pen_->SetEndCap(static_cast<Gdiplus::LineCap>(cap))); }

void Pen_GdiPlus::SetDashCap(int cap) {
  Keep(pen_->SetDashCap(static_cast<Gdiplus::DashCap>(cap)));
}

int Pen_GdiPlus::GetStartCap() { return pen_->GetStartCap(); }

int Pen_GdiPlus::GetEndCap() { return pen_->GetEndCap(); }

int Pen_GdiPlus::GetDashCap() { return pen_->GetDashCap(); }

void Pen_GdiPlus::SetLineJoin(int join) {
  Keep(pen_->SetLineJoin(static_cast<Gdiplus::LineJoin>(join)));
}

int Pen_GdiPlus::GetLineJoin() { return pen_->GetLineJoin(); }

void Pen_GdiPlus::SetDashStyle(int style) {
  Keep(pen_->SetDashStyle(static_cast<Gdiplus::DashStyle>(style)));
}

int Pen_GdiPlus::GetDashStyle() { return pen_->GetDashStyle(); }

}  // namespace ui
