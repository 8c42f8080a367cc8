// Base of every object that hands out callbacks which may come due after it is gone.
#pragma once

#include <memory>
#include <utility>

#include "base/weak_callback.h"

namespace base {

// Destroying the object expires every weak callback made from it. Classes may derive from it
// virtually and then hold one flag however often it occurs in their hierarchy. GetWeakFlag
// and the destructor run on the thread that runs the object's callbacks.
class SupportWeakCallback {
 public:
  SupportWeakCallback() = default;
  // A copy is a new object: it gets a flag of its own, never the original's.
  SupportWeakCallback(const SupportWeakCallback&) {}
  SupportWeakCallback& operator=(const SupportWeakCallback&) { return *this; }
  virtual ~SupportWeakCallback() = default;

  // A weak reference to the object's flag, made first when the object holds none.
  std::weak_ptr<WeakFlag> GetWeakFlag();

  template <typename F>
  WeakCallback<std::decay_t<F>> MakeWeakCallback(F&& callable) {
    return WeakCallback<std::decay_t<F>>(GetWeakFlag(), std::forward<F>(callable));
  }

 protected:
  // Expires every weak reference handed out so far; the next GetWeakFlag makes a fresh flag.
  void ReleaseWeakFlag() { flag_.reset(); }

 private:
  std::shared_ptr<WeakFlag> flag_;
};

}  // namespace base
