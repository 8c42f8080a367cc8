// The storage behind an HGLOBAL, with the set of live blocks so that a stale handle is refused.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win_types.h"

namespace platform::com {

class GlobalBlock {
 public:
  static HGLOBAL Create(size_t bytes);
  // The live block behind a handle, or null.
  static GlobalBlock* Find(HGLOBAL handle);
  static bool Free(HGLOBAL handle);

  std::vector<uint8_t>& bytes() { return bytes_; }
  int locks = 0;

 private:
  explicit GlobalBlock(size_t bytes) : bytes_(bytes, 0) {}
  std::vector<uint8_t> bytes_;
};

}  // namespace platform::com
