// Feeds arbitrary text as a Content-Range header value. What is read is a well-formed range
// inside 64 bits, and writing it out again reads back the same numbers.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "update/content_range.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const ContentRange range = ParseContentRange(text.c_str());
  if ((range.first < 0) != (range.last < 0) || range.last < range.first) std::abort();
  if (range.fileSize < -1) std::abort();
  if (range.first < 0) return 0;
  const std::string again = "bytes " + std::to_string(range.first) + "-" +
                            std::to_string(range.last) + "/" +
                            (range.fileSize < 0 ? "*" : std::to_string(range.fileSize));
  const ContentRange reread = ParseContentRange(again.c_str());
  if (reread.first != range.first || reread.last != range.last ||
      reread.fileSize != range.fileSize) {
    std::abort();
  }
  return 0;
}
