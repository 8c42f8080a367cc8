// Holds a critical section for the lifetime of a scope. Critical sections are re-entrant for
// their owning thread, hence the recursive mutex; a null section makes the guard do nothing.
#pragma once

#include <mutex>

namespace base {

using CriticalSection = std::recursive_mutex;

class ScopedCriticalSection {
 public:
  explicit ScopedCriticalSection(CriticalSection* section) : section_(section) {
    if (section_ != nullptr) section_->lock();
  }
  ~ScopedCriticalSection() {
    if (section_ != nullptr) section_->unlock();
  }
  ScopedCriticalSection(const ScopedCriticalSection&) = delete;
  ScopedCriticalSection& operator=(const ScopedCriticalSection&) = delete;

 private:
  CriticalSection* section_;
};

}  // namespace base
