// A stroke: colour (kept by the pen itself), width, caps, join and dash style. Caps, dash caps,
// joins and dash styles take the numeric values of the GDI+ enumerations.
#pragma once

#include <memory>

#include "base/support_weak_callback.h"
#include "platform/win_types.h"

namespace ui {

class IPen : public base::SupportWeakCallback {
 public:
  explicit IPen(DWORD color) : color_(color) {}

  virtual std::unique_ptr<IPen> Clone() = 0;
  virtual void SetWidth(int width) = 0;
  virtual int GetWidth() = 0;
  virtual void SetColor(DWORD color) = 0;
  virtual DWORD GetColor() { return color_; }
  virtual void SetStartCap(int cap) = 0;
  virtual void SetEndCap(int cap) = 0;
  virtual void SetDashCap(int cap) = 0;
  virtual int GetStartCap() = 0;
  virtual int GetEndCap() = 0;
  virtual int GetDashCap() = 0;
  virtual void SetLineJoin(int join) = 0;
  virtual int GetLineJoin() = 0;
  virtual void SetDashStyle(int style) = 0;
  virtual int GetDashStyle() = 0;

 protected:
  DWORD color_;
};

}  // namespace ui
