// Builds small zip archives for the reader's tests with the unzip library's own writer, and
// finds the fields in them that crafted-archive tests change.
#pragma once

#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct ZipFixtureEntry {
  std::string name;
  std::string data;
  int method = Z_DEFLATED;
  std::string localExtra;
  uint16_t versionMadeBy = 0;  // host system in the high byte
  uint32_t externalAttributes = 0;
  uint32_t dosDateTime = 0x58A16000;  // 2024-05-01 12:00:00
  const char* password = nullptr;
};

class ZipFixture {
 public:
  // Writes the archive to path and returns its bytes.
  static std::string Write(const std::string& path, const std::vector<ZipFixtureEntry>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    EXPECT_NE(zip, nullptr);
    if (!zip) return {};
    for (const ZipFixtureEntry& entry : entries) {
      zip_fileinfo info{};
      info.dosDate = entry.dosDateTime;
      info.external_fa = entry.externalAttributes;
      const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()),
                              static_cast<uInt>(entry.data.size()));
      EXPECT_EQ(zipOpenNewFileInZip4_64(
                    zip, entry.name.c_str(), &info,
                    entry.localExtra.empty() ? nullptr : entry.localExtra.data(),
                    static_cast<uInt>(entry.localExtra.size()), nullptr, 0, nullptr, entry.method,
                    entry.method == 0 ? 0 : Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                    Z_DEFAULT_STRATEGY, entry.password, crc, entry.versionMadeBy, 0, 0),
                ZIP_OK);
      EXPECT_EQ(
          zipWriteInFileInZip(zip, entry.data.data(), static_cast<unsigned>(entry.data.size())),
          ZIP_OK);
      EXPECT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    EXPECT_EQ(zipClose(zip, nullptr), ZIP_OK);
    return ReadFile(path);
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }

  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // Offsets of the first entry's local header and of its directory record.
  static size_t LocalHeader(const std::string& zip) { return zip.find("PK\x03\x04"); }
  static size_t DirectoryRecord(const std::string& zip) { return zip.find("PK\x01\x02"); }
  // Where the first entry's data begins, after its local header, name and extra field.
  static size_t FirstData(const std::string& zip) {
    const size_t header = LocalHeader(zip);
    return header + 30 + Le16(zip, header + 26) + Le16(zip, header + 28);
  }

  static uint32_t Le16(const std::string& bytes, size_t offset) {
    return static_cast<unsigned char>(bytes[offset]) |
           (static_cast<unsigned char>(bytes[offset + 1]) << 8);
  }
  static uint32_t Le32(const std::string& bytes, size_t offset) {
    return Le16(bytes, offset) | (Le16(bytes, offset + 2) << 16);
  }
  static void SetLe16(std::string& bytes, size_t offset, uint32_t value) {
    bytes[offset] = static_cast<char>(value & 0xff);
    bytes[offset + 1] = static_cast<char>((value >> 8) & 0xff);
  }
  static void SetLe32(std::string& bytes, size_t offset, uint32_t value) {
    SetLe16(bytes, offset, value & 0xffff);
    SetLe16(bytes, offset + 2, value >> 16);
  }
  // An extra-field block: id, 16-bit size, then the data.
  static std::string ExtraBlock(uint16_t id, const std::string& data) {
    std::string block(4, '\0');
    SetLe16(block, 0, id);
    SetLe16(block, 2, static_cast<uint32_t>(data.size()));
    return block + data;
  }
};
