// A window station of the test process's own, shared by every test of the process: the
// station's folder is chosen once per process, so all tests (and the helper programs they
// start, which inherit the environment) must use the same one.
#pragma once

#include <stdlib.h>

#include <filesystem>

#include "tests/launcher/temp_dir.h"

inline void UsePrivateWindowStation() {
  static TempDir dir;  // removed at exit
  static const bool ready = [] {
    const std::filesystem::path runtime = dir.path() / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("LAUNCHER_DISPLAY_BACKEND", "headless", 1);
    return true;
  }();
  (void)ready;
}
