// The byte source under an open archive: a file (a descriptor, owned or borrowed) or a memory
// block that is not copied and must outlive the archive. The unzip library reads through it.
#pragma once

#include <minizip/ioapi.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace ui {

class ZipSource {
 public:
  // A borrowed descriptor; null when it cannot be positioned. Reading starts at its current
  // position, which becomes offset 0 of the archive.
  static std::unique_ptr<ZipSource> FromDescriptor(int fd);
  // Null when the file cannot be opened for reading.
  static std::unique_ptr<ZipSource> FromPath(const std::string& nativePath);
  static std::unique_ptr<ZipSource> FromMemory(const void* data, uint64_t length);

  ~ZipSource();
  ZipSource(const ZipSource&) = delete;
  ZipSource& operator=(const ZipSource&) = delete;

  // Reads up to itemSize * count bytes and returns the number of whole items read.
  size_t Read(void* buffer, size_t itemSize, size_t count);
  // origin is one of the ZLIB_FILEFUNC_SEEK_* values; false when the position is not reachable.
  bool Seek(uint64_t offset, int origin);
  // The position relative to the start of the archive, or -1.
  int64_t Tell() const;
  bool HasReadError() const { return readError_; }

  // The callbacks through which the unzip library reads this source; the source is the stream.
  zlib_filefunc64_def Callbacks();

 private:
  ZipSource() = default;

  // File source.
  int fd_ = -1;
  bool ownsFd_ = false;
  int64_t startOffset_ = 0;
  bool readError_ = false;
  // Memory source.
  const unsigned char* data_ = nullptr;
  uint64_t length_ = 0;
  uint64_t position_ = 0;
};

}  // namespace ui
