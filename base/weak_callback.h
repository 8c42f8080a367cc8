// A callable bound to the lifetime of an object: it does nothing once the object's weak flag
// has expired, wherever the callable is queued at that moment.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace base {

// The marker whose shared owner is the object; only its reference counts carry meaning, and
// those are atomic, so weak callbacks may be copied, queued and dropped on any thread.
struct WeakFlag {};

template <typename F>
class WeakCallback {
 public:
  WeakCallback() = default;
  WeakCallback(std::weak_ptr<WeakFlag> flag, F callable)
      : flag_(std::move(flag)), callable_(std::move(callable)) {}
  // Rewraps another weak callback's callable (a lambda into a TaskClosure, for example) under
  // the same flag.
  template <typename G>
  requires(!std::is_same_v<G, F> && std::is_constructible_v<F, const G&>)
      WeakCallback(const WeakCallback<G>& other)
      : flag_(other.flag()), callable_(other.callable()) {}

  // Calls the callable while the flag lives; otherwise returns the result type's default
  // (false for bool, nothing for void). The check is not atomic with the owner's destruction:
  // the owner is destroyed on the thread that runs its callbacks.
  template <typename... Args>
  auto operator()(Args&&... args) const -> std::invoke_result_t<const F&, Args&&...> {
    using Result = std::invoke_result_t<const F&, Args&&...>;
    if (Expired()) {
      if constexpr (std::is_void_v<Result>) {
        return;
      } else {
        return Result();
      }
    }
    return std::invoke(callable_, std::forward<Args>(args)...);
  }

  // True when the callback never referred to a flag or the flag's owner is gone.
  bool Expired() const { return flag_.expired(); }

  const std::weak_ptr<WeakFlag>& flag() const { return flag_; }
  const F& callable() const { return callable_; }

 private:
  std::weak_ptr<WeakFlag> flag_;
  F callable_;
};

}  // namespace base
