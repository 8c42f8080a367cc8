#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace patch_writer {

// Writes patches that turn an old file into a new one, in the launcher's ".patch" container.
class PatchWriter {
 public:
  // The inflated patch; false when the new file is too large for the format.
  [[nodiscard]] static bool MakePatch(const std::uint8_t* old_data, std::int64_t old_size,
                                      const std::uint8_t* new_data, std::int64_t new_size,
                                      std::vector<std::uint8_t>* patch);

  // The container around an inflated patch; false when the patch is too large for it.
  [[nodiscard]] static bool Pack(const std::vector<std::uint8_t>& patch,
                                 std::vector<std::uint8_t>* container);

  // Reads both files and writes the container; returns an error text, empty on success.
  [[nodiscard]] static std::string WritePatchFile(const std::string& old_path,
                                                  const std::string& new_path,
                                                  const std::string& patch_path);
};

}  // namespace patch_writer
