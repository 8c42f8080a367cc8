// What the resource archive reader reports: result codes and the information of one entry.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

// Result codes of the archive reader. New codes are added, never renumbered.
enum class ZipResult : uint32_t {
  kOk = 0,
  kCannotOpen = 0x200,       // no such file, or not readable as a zip archive
  kNotFound = 0x500,         // no entry of that name
  kMore = 0x600,             // the buffer is full and the entry has more data
  kHeaderMismatch = 0x700,   // the entry's local header does not match the directory
  kBadExtraField = 0x800,    // the entry's extra field cannot be read
  kBadEntryName = 0x900,     // the entry's name is no safe relative path
  kBadPassword = 0x1000,     // the password does not fit an encrypted entry
  kBadArgument = 0x10000,    // no archive, an index out of range, or an unknown source kind
  kAlreadyOpen = 0x1000000,  // the reader already has an archive
  kCannotSeek = 0x2000000,   // the given descriptor cannot be positioned
  kCorrupt = 0x5000000,      // the entry cannot be decompressed, fails its CRC or is short
};

// How an archive is given to the reader.
enum class ZipSourceKind : int {
  kFileHandle = 1,  // source points to an int file descriptor, borrowed
  kFileName = 2,    // source is a NUL-terminated wide path
  kMemory = 3,      // source is a block of `length` bytes that outlives the reader
};

// File attribute bits of an entry.
constexpr uint32_t kZipAttributeReadOnly = 0x1;
constexpr uint32_t kZipAttributeHidden = 0x2;
constexpr uint32_t kZipAttributeSystem = 0x4;
constexpr uint32_t kZipAttributeDirectory = 0x10;
constexpr uint32_t kZipAttributeArchive = 0x20;

struct ZipEntryInfo {
  int index = -1;
  // The stored name, cleaned of drives, leading separators and "..": at most 259 characters.
  std::wstring name;
  uint32_t attributes = 0;
  // Times in 100-nanosecond units since 1601-01-01 UTC (FILETIME).
  uint64_t accessTime = 0;
  uint64_t creationTime = 0;
  uint64_t modificationTime = 0;
  uint64_t compressedSize = 0;
  uint64_t uncompressedSize = 0;
};

}  // namespace ui
