// Reads the skin's zip archive: opened from a file name, a file descriptor or a memory block,
// entries found by name without regard to case, their information reported and their data
// unzipped into a caller's buffer. The unzip library parses the directory, inflates and
// decrypts; this layer supplies the byte source, the name lookup, the name checks and the
// result codes. One thread at a time.
#pragma once

#include <minizip/unzip.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/resources/zip_entry_info.h"

namespace ui {

class ZipSource;

class ZipReader {
 public:
  // password: null for none; otherwise the text that decrypts encrypted entries.
  explicit ZipReader(const char* password);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  [[nodiscard]] ZipResult Open(const void* source, uint64_t length, ZipSourceKind kind);
  // Closes the open entry, the archive and an owned file.
  void Close();

  // Index -1 reports the number of entries as the index, with everything else empty.
  [[nodiscard]] ZipResult GetEntryInfo(int index, ZipEntryInfo& info);
  // Unzips into buffer: kOk when the whole entry (checked against its size and CRC) has been
  // delivered, kMore when the buffer filled first; the next call with the same index goes on
  // where this one stopped.
  [[nodiscard]] ZipResult UnzipEntry(int index, void* buffer, uint64_t size);
  // Finds an entry by its stored name without regard to case. index becomes the entry's number,
  // or -1 when there is none; info, when given, receives the entry's information.
  [[nodiscard]] ZipResult FindEntry(const std::wstring& name, int& index, ZipEntryInfo* info);

  int GetEntryCount() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    unz64_file_pos position;
    bool encrypted;
  };

  ZipResult IndexEntries();
  ZipResult GoToEntry(int index);
  ZipResult ReadEntryInfo(int index, ZipEntryInfo& info);
  ZipResult OpenEntryForReading(int index);
  void CloseOpenEntry();

  std::optional<std::string> password_;
  std::unique_ptr<ZipSource> source_;
  unzFile archive_ = nullptr;
  std::vector<Entry> entries_;
  // Entry numbers by case-folded stored name; the first of equal names wins.
  std::map<std::wstring, int> entriesByName_;
  int openIndex_ = -1;  // the entry open for reading
  std::optional<ZipEntryInfo> cachedInfo_;
};

// Opens a reader over an archive, or returns null when Open fails.
std::unique_ptr<ZipReader> OpenZipReader(const void* source, uint64_t length, ZipSourceKind kind,
                                         const char* password);

// Looks a name up in the global resource archive; kBadArgument when there is none.
[[nodiscard]] ZipResult FindResourceZipEntry(ZipReader* archive, const std::wstring& name,
                                             int& index, ZipEntryInfo* info);

}  // namespace ui
