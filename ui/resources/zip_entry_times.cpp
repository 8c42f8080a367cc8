#include "ui/resources/zip_entry_times.h"

#include <algorithm>
#include <ctime>

#include "ui/resources/zip_entry_info.h"

namespace ui {

namespace {

constexpr int64_t kSecondsFrom1601To1970 = 11644473600;
constexpr uint64_t kTicksPerSecond = 10000000;
constexpr uint16_t kExtendedTimestampId = 0x5455;  // "UT"
constexpr size_t kBlockHeaderSize = 4;

uint16_t ReadLe16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t ReadLe32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

uint64_t ZipEntryTimes::UnixToFileTime(int64_t seconds) {
  const int64_t since1601 = seconds + kSecondsFrom1601To1970;
  return since1601 < 0 ? 0 : static_cast<uint64_t>(since1601) * kTicksPerSecond;
}

void ZipEntryTimes::FromDosDateTime(uint32_t dosDateTime, ZipEntryInfo& info) {
  std::tm local{};
  local.tm_year = static_cast<int>((dosDateTime >> 25) & 0x7f) + 80;
  local.tm_mon = static_cast<int>((dosDateTime >> 21) & 0x0f) - 1;
  local.tm_mday = static_cast<int>((dosDateTime >> 16) & 0x1f);
  local.tm_hour = static_cast<int>((dosDateTime >> 11) & 0x1f);
  local.tm_min = static_cast<int>((dosDateTime >> 5) & 0x3f);
  local.tm_sec = static_cast<int>(dosDateTime & 0x1f) * 2;
  local.tm_isdst = -1;
  const time_t seconds = std::mktime(&local);
  const uint64_t time = seconds == static_cast<time_t>(-1) ? 0 : UnixToFileTime(seconds);
  info.accessTime = info.creationTime = info.modificationTime = time;
}

void ZipEntryTimes::ApplyExtraField(const unsigned char* extra, size_t size, ZipEntryInfo& info) {
  size_t offset = 0;
  while (size - offset > kBlockHeaderSize) {
    const uint16_t id = ReadLe16(extra + offset);
    const size_t blockSize = ReadLe16(extra + offset + 2);
    const size_t dataStart = offset + kBlockHeaderSize;
    if (id != kExtendedTimestampId) {
      if (blockSize > size - dataStart) return;
      offset = dataStart + blockSize;
      continue;
    }
    // Flags byte, then the modification, access and creation times that its bits 0 to 2
    // announce, each a 32-bit Unix time, as far as both the block and the field hold them.
    const size_t dataEnd = dataStart + std::min(blockSize, size - dataStart);
    if (dataEnd == dataStart) return;
    const unsigned char flags = extra[dataStart];
    uint64_t* const targets[] = {&info.modificationTime, &info.accessTime, &info.creationTime};
    size_t position = dataStart + 1;
    for (int bit = 0; bit < 3; ++bit) {
      if ((flags & (1 << bit)) == 0) continue;
      if (dataEnd - position < 4) return;
      *targets[bit] = UnixToFileTime(ReadLe32(extra + position));
      position += 4;
    }
    return;
  }
}

}  // namespace ui
