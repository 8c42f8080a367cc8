// The command line the file-set benchmarks share:
//   [--set files|one|four] [--mib N] [--rounds R] [--folder F]
// with at most one more option of a benchmark's own that takes no value.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/common/file_set.h"

namespace bench {

struct FileSetOptions {
  FileSetKind kind = FileSetKind::kManyFiles;
  std::string kindText = "files";
  int64_t mib = 1024;
  int rounds = 3;
  std::filesystem::path work;  // absolute once read
  bool flag = false;           // the benchmark's own option was given

  // Reads the options; the work folder is `defaultFolder` in the current folder unless given.
  // `flag` names the benchmark's own option (none when empty). Prints the usage and returns
  // false for anything else or a value out of range.
  bool Read(int argc, char** argv, const std::string& defaultFolder,
            const std::string& flagName = "");
  // The folder of the generated set: `prefix`_KIND_MIB in the work folder.
  std::filesystem::path SetFolder(const std::string& prefix) const;
};

}  // namespace bench
