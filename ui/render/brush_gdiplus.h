// A brush over a GDI+ solid brush (with its colour recorded) or a GDI+ texture brush.
#pragma once

#include <memory>

#include "platform/gdiplus/gdiplus.h"
#include "ui/render/i_brush.h"

namespace ui {

class Brush_Gdiplus : public IBrush {
 public:
  explicit Brush_Gdiplus(DWORD color);
  // Tiles a copy of the bitmap; the brush colour stays 0.
  explicit Brush_Gdiplus(HBITMAP bitmap);

  std::unique_ptr<IBrush> Clone() override;

  // The solid brush, else the texture brush; null when neither could be made.
  Gdiplus::Brush* GetBrush() const;
  Gdiplus::Status last_status() const { return lastStatus_; }

 private:
  Brush_Gdiplus() : IBrush(0) {}

  std::unique_ptr<Gdiplus::SolidBrush> solid_;
  std::unique_ptr<Gdiplus::TextureBrush> texture_;
  Gdiplus::Status lastStatus_ = Gdiplus::Ok;
};

}  // namespace ui
