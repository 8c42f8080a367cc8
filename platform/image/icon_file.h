// The images of an icon file (.ico) in memory, and the choice of the one that serves a size
// best. Every offset and length of the directory is checked against the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::image {

class IconFile {
 public:
  struct Entry {
    int width = 0;
    int height = 0;
    const uint8_t* data = nullptr;  // inside the file's bytes
    size_t size = 0;
  };

  // False with a reason when the data is no icon file or an entry lies outside it.
  [[nodiscard]] static bool Read(const uint8_t* data, size_t size, std::vector<Entry>* entries,
                                 std::string* error);
  // The entry of exactly cx x cy, else the smallest one that covers it (drawn smaller looks
  // better than drawn larger), else the largest; null for no entries.
  static const Entry* BestFor(const std::vector<Entry>& entries, int cx, int cy);
};

}  // namespace platform::image
