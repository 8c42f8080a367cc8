/*
 * Parses the directory of an icon held in memory and picks the image that suits a wanted size.
 * Read turns each directory record into an entry that points into the caller's bytes, so those
 * bytes must outlive the entries. BestFor searches such a list and returns a pointer into it,
 * which holds until the list changes.
 */
#include "platform/image/icon_file.h"

namespace platform::image {

namespace {

constexpr size_t kHeaderSize = 6;
constexpr size_t kEntrySize = 16;

// Runs from the last byte down, so the first ends up lowest: bytes 10 01 give 0x0110, which is
// 272.
uint32_t ReadLittleEndian(const uint8_t* p, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

}  // namespace

bool IconFile::Read(const uint8_t* data, size_t size, std::vector<Entry>* entries,
                    std::string* error) {
  entries->clear();
  // Header: reserved 0, type 1 (icon), entry count.
  if (!data || size < kHeaderSize || ReadLittleEndian(data, 2) != 0 ||
      ReadLittleEndian(data + 2, 2) != 1) {
    *error = "no icon file";
    return false;
  }
  const size_t count = ReadLittleEndian(data + 4, 2);
  if (count == 0 || size - kHeaderSize < count * kEntrySize) {
    *error = "icon directory outside the file";
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    // Width and height bytes (0 means 256), colours, reserved, planes, bits, length, offset.
    const uint8_t* p = data + kHeaderSize + i * kEntrySize;
    Entry entry;
    entry.width = p[0] == 0 ? 256 : p[0];
    entry.height = p[1] == 0 ? 256 : p[1];
    const size_t length = ReadLittleEndian(p + 8, 4);
    const size_t offset = ReadLittleEndian(p + 12, 4);
    // The offset is tested first because size - offset would wrap around if the offset lay past
    // the end.
    if (length == 0 || offset > size || length > size - offset) {
      *error = "icon image outside the file";
      entries->clear();
      return false;
    }
    entry.data = data + offset;
    entry.size = length;
    entries->push_back(entry);
  }
  return true;
}

const IconFile::Entry* IconFile::BestFor(const std::vector<Entry>& entries, int cx, int cy) {
  const Entry* covering = nullptr;
  const Entry* largest = nullptr;
  // For 24 x 24 among squares of 16, 32 and 48, 32 is the smallest cover; for 64 x 64 nothing
  // covers, so 48 is returned. The strict comparisons keep the earlier of two equal areas.
  for (const auto& entry : entries) {
    if (entry.width == cx && entry.height == cy) return &entry;
    const long long area = static_cast<long long>(entry.width) * entry.height;
    if (entry.width >= cx && entry.height >= cy &&
        (!covering || area < static_cast<long long>(covering->width) * covering->height)) {
      covering = &entry;
    }
    if (!largest || area > static_cast<long long>(largest->width) * largest->height) {
      largest = &entry;
    }
  }
  return covering ? covering : largest;
}

}  // namespace platform::image
