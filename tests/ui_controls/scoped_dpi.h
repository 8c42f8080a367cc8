// Sets the process's DPI scale for one test and restores it afterwards.
#pragma once

#include "ui/window/dpi_scale.h"

// The constructor reads scale and awareness before changing either. The destructor restores the
// scale while awareness is still on, then awareness itself. Copying is barred, so one saved pair
// is put back once.
class ScopedDpi {
 public:
  explicit ScopedDpi(int percent)
      : previousScale_(ui::DpiScale::GetInstance().GetScale()),
        previousAware_(ui::DpiScale::GetInstance().IsAware()) {
    ui::DpiScale::GetInstance().SetAware(true);
    ui::DpiScale::GetInstance().SetScale(percent);
  }
  ~ScopedDpi() {
    ui::DpiScale::GetInstance().SetScale(previousScale_);
    ui::DpiScale::GetInstance().SetAware(previousAware_);
  }
  ScopedDpi(const ScopedDpi&) = delete;
  ScopedDpi& operator=(const ScopedDpi&) = delete;

 private:
  int previousScale_;
  bool previousAware_;
};
