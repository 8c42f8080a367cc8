// A pen over a GDI+ pen; the last failing GDI+ status is kept.
#pragma once

#include <memory>

#include "platform/gdiplus/gdiplus.h"
#include "ui/render/i_pen.h"

namespace ui {

class Pen_GdiPlus : public IPen {
 public:
  Pen_GdiPlus(DWORD color, int width);

  std::unique_ptr<IPen> Clone() override;
  void SetWidth(int width) override;
  int GetWidth() override;
  void SetColor(DWORD color) override;
  void SetStartCap(int cap) override;
  void SetEndCap(int cap) override;
  void SetDashCap(int cap) override;
  int GetStartCap() override;
  int GetEndCap() override;
  int GetDashCap() override;
  void SetLineJoin(int join) override;
  int GetLineJoin() override;
  void SetDashStyle(int style) override;
  int GetDashStyle() override;

  Gdiplus::Pen* GetPen() const { return pen_.get(); }
  Gdiplus::Status last_status() const { return lastStatus_; }

 private:
  void Keep(Gdiplus::Status status);

  std::unique_ptr<Gdiplus::Pen> pen_;
  Gdiplus::Status lastStatus_ = Gdiplus::Ok;
};

}  // namespace ui
