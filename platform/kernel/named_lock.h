// A named kernel object of the user's session: an open-file-description lock on a file in
// the per-user runtime folder. The first holder of a name holds the lock until it closes it
// or dies; probing a name never takes the lock, so it cannot disturb a concurrent creator.
#pragma once

#include <memory>
#include <string>

namespace platform {

class NamedLock {
 public:
  enum class Result { kAcquired, kHeldElsewhere, kFailed };

  // Opens (creating) the name's file and tries to take the lock.
  static std::unique_ptr<NamedLock> Create(const std::wstring& name, Result* result);
  // True when some open file description (any process, this one included) holds the name.
  static bool IsHeld(const std::wstring& name);

  ~NamedLock();
  NamedLock(const NamedLock&) = delete;
  NamedLock& operator=(const NamedLock&) = delete;

  bool holds() const { return holds_; }

 private:
  NamedLock(int fd, bool holds) : fd_(fd), holds_(holds) {}
  // The lock file of a name; empty when the runtime folder is unusable.
  static std::string PathFor(const std::wstring& name);

  int fd_;
  bool holds_;
};

}  // namespace platform
