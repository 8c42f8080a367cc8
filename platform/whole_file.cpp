#include "platform/whole_file.h"

#include <fstream>

namespace platform {

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  // The stream's read, unlike a buffer iterator, turns a failed read into the bad state.
  std::string read;
  char chunk[64 * 1024];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) read.append(chunk, file.gcount());
  if (file.bad()) return false;
  bytes = std::move(read);
  return true;
}

}  // namespace platform
