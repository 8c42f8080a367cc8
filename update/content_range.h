// The value of a Content-Range answer header: "bytes FIRST-LAST/SIZE", "bytes FIRST-LAST/*" or
// "bytes */SIZE". It comes from the server, so every number is read with bounds.
#pragma once

#include <cstdint>

struct ContentRange {
  int64_t first = -1;     // the first byte of the range; -1 when the value names none
  int64_t last = -1;      // the last byte; -1 with first
  int64_t fileSize = -1;  // the size of the whole file; -1 when unknown ("*") or unreadable
};

// Reads a header value; a part that is not of the form above, or a number beyond 64 bits,
// reads -1.
[[nodiscard]] ContentRange ParseContentRange(const char* value);
