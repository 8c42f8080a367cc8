// A member object whose weak callbacks can be cancelled together without destroying the
// object that embeds it (for example one animation's step timer).
#pragma once

#include "base/support_weak_callback.h"

namespace base {

class WeakCallbackFlag : public SupportWeakCallback {
 public:
  // Callbacks made before are dead from now on; callbacks made afterwards get a fresh flag.
  void Revoke() { ReleaseWeakFlag(); }
};

}  // namespace base
