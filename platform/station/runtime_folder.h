// The per-user folder that the window station's sockets and the named kernel objects' lock
// files live in: $XDG_RUNTIME_DIR/launcher-platform, else /tmp/launcher-platform-<uid>. Every
// folder is made with mode 0700 and must be a real folder owned by the user with no group or
// other access; anything else is refused.
#pragma once

#include <string>

namespace platform {

class RuntimeFolder {
 public:
  // The folder "<root>/<name>", made on first use; empty (with *error set) when the root or
  // the folder is unsafe or cannot be made. The root is decided once per process.
  static std::string Sub(const char* name, std::string* error = nullptr);

 private:
  static bool MakePrivateFolder(const std::string& path, std::string* error);
};

}  // namespace platform
