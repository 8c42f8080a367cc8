// Every run of the platform tests gets its own per-user runtime folder, so that its windows
// and named objects never meet those of a real session or of tests running in parallel.
// Helper processes inherit the folder through the environment.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

class IsolatedSession {
 public:
  IsolatedSession() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "platform-session-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
      folder_ = pattern;
      setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    }
    setenv("LAUNCHER_DISPLAY_BACKEND", "headless", 1);
  }
  ~IsolatedSession() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::string folder_;
};

const IsolatedSession session;

}  // namespace
