// The unit of posted work: a callable without arguments or result. An empty closure is
// allowed and does nothing when run.
#pragma once

#include <functional>

namespace base {

using TaskClosure = std::function<void()>;

}  // namespace base
