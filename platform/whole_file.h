// Reads a whole file into memory without letting a read error escape as an exception: a path
// that names a folder opens as a stream on Linux, and reading it fails.
#pragma once

#include <string>

namespace platform {

// The bytes of the file at `path` (a native path); false when it cannot be opened or a read
// fails, as for a folder.
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace platform
