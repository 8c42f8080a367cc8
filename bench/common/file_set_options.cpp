/*
 * Turns the command line into range-checked settings and derives from them the folder a generated
 * set lives in. SetFolder builds on what Read stored, so Read has to succeed first.
 */
#include "bench/common/file_set_options.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

bool FileSetOptions::Read(int argc, char** argv, const std::string& defaultFolder,
                          const std::string& flagName) {
  work = defaultFolder;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    // An unknown set name fails this condition and ends in the usage branch.
    if (arg == "--set" && hasValue && ParseFileSetKind(argv[i + 1], kind)) {
      kindText = argv[++i];
    } else if (arg == "--mib" && hasValue) {
      mib = std::atoll(argv[++i]);
    } else if (arg == "--rounds" && hasValue) {
      rounds = std::atoi(argv[++i]);
    } else if (arg == "--folder" && hasValue) {
      work = argv[++i];
    } else if (!flagName.empty() && arg == flagName) {
      flag = true;
    } else {
      const std::string own = flagName.empty() ? "" : " [" + flagName + "]";
      std::fprintf(stderr,
                   "usage: %s [--set files|one|four] [--mib N] [--rounds R] [--folder F]%s\n",
                   argv[0], own.c_str());
      return false;
    }
  }
  // Text that is no number reads as 0 and is refused here.
  if (mib <= 0 || mib > 4096 || rounds <= 0) {
    std::fprintf(stderr, "--mib takes 1 to 4096, --rounds at least 1\n");
    return false;
  }
  work = std::filesystem::absolute(work);
  return true;
}

std::filesystem::path FileSetOptions::SetFolder(const std::string& prefix) const {
  // Kind and size are in the name, so "served" with one file of 512 MiB gives served_one_512.
  return work / (prefix + "_" + kindText + "_" + std::to_string(mib));
}

}  // namespace bench
