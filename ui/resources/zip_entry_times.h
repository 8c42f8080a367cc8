// The times of an archive entry: its DOS date and time, replaced where the entry carries an
// extended-timestamp block in its extra field.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ui {

struct ZipEntryInfo;

class ZipEntryTimes {
 public:
  // Sets all three times of info from a DOS date (high word) and time (low word), taken as
  // local time.
  static void FromDosDateTime(uint32_t dosDateTime, ZipEntryInfo& info);
  // Applies the first extended-timestamp block ("UT") of an extra field. Every read stays
  // inside the field and inside the block's own size; a block that is cut short gives only the
  // times it holds whole.
  static void ApplyExtraField(const unsigned char* extra, size_t size, ZipEntryInfo& info);
  // Seconds since 1970-01-01 UTC as 100-nanosecond units since 1601-01-01 UTC.
  static uint64_t UnixToFileTime(int64_t seconds);
};

}  // namespace ui
