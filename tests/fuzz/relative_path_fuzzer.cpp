// Joins relative paths made from the input under a real base folder that holds a sub-folder, a
// link to it, a link out of the base, a link to itself and a dangling link. A join that succeeds
// must spell base, separator and relative path, and the joined path with every link resolved
// must lie inside the resolved base; a refused join leaves the output alone. The resolution is
// checked with realpath(3) of the longest prefix that exists, plus the rest, independently of
// the std::filesystem calls of the check. Nothing is ever created from the input.
//
// Input: byte 0 chooses the base's spelling; each further byte below 0x10 is a path piece
// (a name of the folder, a separator, "." or ".."), any other byte is itself.
#include <limits.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/relative_path.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPieces[] = {"sub",     "link", "out",  "self", "dangling", "file",
                                   "missing", "dir",  "/",    "\\",   ".",        "..",
                                   ":",       "//",   "\\\\", "x"};

// The folder made once:
//   base/sub/file, base/link -> sub, base/out -> ../outside, base/self -> self,
//   base/dangling -> missing, alias -> base, outside/dir/
const std::string& Root() {
  static const std::string root = [] {
    std::string path = (fs::temp_directory_path() / "relative_path_fuzz_XXXXXX").string();
    if (mkdtemp(path.data()) == nullptr) std::abort();
    const fs::path base = fs::path(path) / "base";
    fs::create_directories(base / "sub");
    fs::create_directories(fs::path(path) / "outside" / "dir");
    if (FILE* file = std::fopen((base / "sub" / "file").c_str(), "w")) std::fclose(file);
    fs::create_directory_symlink("sub", base / "link");
    fs::create_directory_symlink("../outside", base / "out");
    fs::create_symlink("self", base / "self");
    fs::create_symlink("missing", base / "dangling");
    fs::create_directory_symlink("base", fs::path(path) / "alias");
    return path;
  }();
  return root;
}

std::string Base(std::uint8_t choice) {
  const std::string& root = Root();
  const std::string bases[] = {root + "/base",   root + "/base/",     root + "/base\\sub",
                               root + "/alias",  root + "/base/link", root + "/base/out",
                               root + "\\base\\"};
  return bases[choice % std::size(bases)];
}

std::string WithSlashes(std::string path) {
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

// The path with its links resolved: realpath of the longest prefix that resolves, followed by
// the components after it as they are.
std::string Resolved(const std::string& path) {
  std::size_t end = path.size();
  for (;;) {
    const std::string prefix = path.substr(0, end);
    char resolved[PATH_MAX];
    if (realpath(prefix.empty() ? "/" : prefix.c_str(), resolved) != nullptr) {
      return std::string(resolved) + path.substr(end);
    }
    if (end == 0) std::abort();
    end = path.rfind('/', end - 1);
    if (end == std::string::npos) std::abort();
  }
}

bool Inside(const std::string& path, const std::string& folder) {
  return path == folder ||
         (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
          path[folder.size()] == '/');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string base = Base(data[0]);
  std::string relative;
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] < 0x10) {
      relative += kPieces[data[i]];
    } else {
      relative += static_cast<char>(data[i]);
    }
  }

  const std::string untouched = "untouched";
  std::string joined = untouched;
  if (!JoinRelativePath(base, relative, joined)) {
    if (joined != untouched) std::abort();
    return 0;
  }
  const bool separated = base.back() == '/' || base.back() == '\\';
  if (joined != base + (separated ? "" : "\\") + relative) std::abort();
  if (!Inside(Resolved(WithSlashes(joined)), Resolved(WithSlashes(base)))) std::abort();
  return 0;
}
