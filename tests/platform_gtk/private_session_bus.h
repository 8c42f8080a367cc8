// A session bus of the test's own, named by DBUS_SESSION_BUS_ADDRESS while it lives.
#pragma once

#include <gio/gio.h>

#include <string>

#include "tests/platform/child_process.h"

namespace platform_test {

class PrivateSessionBus {
 public:
  PrivateSessionBus();
  ~PrivateSessionBus();
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  bool ok() const { return !address_.empty(); }
  // Takes a well-known name on the bus, as a panel's watcher does.
  bool Own(const char* name);
  // The connection that Own opened, for asking other clients of the bus; null before.
  GDBusConnection* connection() const { return connection_; }

 private:
  ChildProcess daemon_;
  std::string address_;
  GDBusConnection* connection_ = nullptr;
};

}  // namespace platform_test
