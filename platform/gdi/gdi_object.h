// Base of everything a GDI handle can stand for: bitmaps, regions, fonts and device contexts.
#pragma once

#include "platform/win_types.h"

namespace platform::gdi {

class GdiObject {
 public:
  explicit GdiObject(DWORD kind) : kind_(kind) {}
  virtual ~GdiObject() = default;
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  // One of the OBJ_* kinds.
  DWORD kind() const { return kind_; }

 private:
  DWORD kind_;
};

}  // namespace platform::gdi
