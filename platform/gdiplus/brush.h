// Base of the GDI+ brushes: each one knows how to become a cairo source pattern.
#pragma once

#include <cairo.h>

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class Brush {
 public:
  virtual ~Brush() = default;
  virtual Brush* Clone() const = 0;
  // A new pattern in user space (caller destroys), or null when the brush cannot paint.
  virtual cairo_pattern_t* CreatePattern() const = 0;
  Status GetLastStatus() const;

 protected:
  Brush() = default;
  Brush(const Brush&) = default;
  Status Fail(Status status) const { return lastStatus_ = status; }

 private:
  mutable Status lastStatus_ = Ok;
};

}  // namespace Gdiplus
