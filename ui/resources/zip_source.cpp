#include "ui/resources/zip_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace ui {

namespace {

ZipSource* AsSource(voidpf stream) { return static_cast<ZipSource*>(stream); }

voidpf ZCALLBACK OpenSource(voidpf opaque, const void*, int) { return opaque; }

uLong ZCALLBACK ReadSource(voidpf, voidpf stream, void* buffer, uLong size) {
  return static_cast<uLong>(AsSource(stream)->Read(buffer, 1, size));
}

uLong ZCALLBACK WriteSource(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK TellSource(voidpf, voidpf stream) {
  return static_cast<ZPOS64_T>(AsSource(stream)->Tell());
}

long ZCALLBACK SeekSource(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  return AsSource(stream)->Seek(offset, origin) ? 0 : -1;
}

// The reader owns the source and frees it after closing the archive.
int ZCALLBACK CloseSource(voidpf, voidpf) { return 0; }

int ZCALLBACK TestSourceError(voidpf, voidpf stream) {
  return AsSource(stream)->HasReadError() ? 1 : 0;
}

}  // namespace

std::unique_ptr<ZipSource> ZipSource::FromDescriptor(int fd) {
  const off_t start = ::lseek(fd, 0, SEEK_CUR);
  if (start < 0) return nullptr;
  std::unique_ptr<ZipSource> source(new ZipSource());
  source->fd_ = fd;
  source->startOffset_ = start;
  return source;
}

std::unique_ptr<ZipSource> ZipSource::FromPath(const std::string& nativePath) {
  // Non-blocking, so that a FIFO in the way does not hang the open; only regular files count.
  const int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat status {};
  std::unique_ptr<ZipSource> source;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) source = FromDescriptor(fd);
  if (!source) {
    ::close(fd);
    return nullptr;
  }
  source->ownsFd_ = true;
  return source;
}

std::unique_ptr<ZipSource> ZipSource::FromMemory(const void* data, uint64_t length) {
  std::unique_ptr<ZipSource> source(new ZipSource());
  source->data_ = static_cast<const unsigned char*>(data);
  source->length_ = data ? length : 0;
  return source;
}

ZipSource::~ZipSource() {
  if (ownsFd_) ::close(fd_);
}

size_t ZipSource::Read(void* buffer, size_t itemSize, size_t count) {
  if (itemSize == 0 || count == 0) return 0;
  size_t wanted = itemSize * count;
  if (wanted / itemSize != count) return 0;
  if (fd_ < 0) {
    wanted = static_cast<size_t>(std::min<uint64_t>(wanted, length_ - position_));
    if (wanted > 0) std::memcpy(buffer, data_ + position_, wanted);
    position_ += wanted;
    return wanted / itemSize;
  }
  size_t done = 0;
  while (done < wanted) {
    const ssize_t got = ::read(fd_, static_cast<char*>(buffer) + done, wanted - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) readError_ = true;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done / itemSize;
}

bool ZipSource::Seek(uint64_t offset, int origin) {
  if (fd_ < 0) {
    uint64_t base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = position_;
    if (origin == ZLIB_FILEFUNC_SEEK_END) base = length_;
    if (offset > length_ || base > length_ - offset) return false;
    position_ = base + offset;
    return true;
  }
  if (offset > static_cast<uint64_t>(INT64_MAX - startOffset_)) return false;
  off_t result = -1;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
      result = ::lseek(fd_, static_cast<off_t>(startOffset_ + offset), SEEK_SET);
      break;
    case ZLIB_FILEFUNC_SEEK_CUR:
      result = ::lseek(fd_, static_cast<off_t>(offset), SEEK_CUR);
      break;
    case ZLIB_FILEFUNC_SEEK_END:
      result = ::lseek(fd_, static_cast<off_t>(offset), SEEK_END);
      break;
    default:
      return false;
  }
  return result >= 0;
}

int64_t ZipSource::Tell() const {
  if (fd_ < 0) return static_cast<int64_t>(position_);
  const off_t position = ::lseek(fd_, 0, SEEK_CUR);
  return position < 0 ? -1 : position - startOffset_;
}

zlib_filefunc64_def ZipSource::Callbacks() {
  zlib_filefunc64_def callbacks{};
  callbacks.zopen64_file = &OpenSource;
  callbacks.zread_file = &ReadSource;
  callbacks.zwrite_file = &WriteSource;
  callbacks.ztell64_file = &TellSource;
  callbacks.zseek64_file = &SeekSource;
  callbacks.zclose_file = &CloseSource;
  callbacks.zerror_file = &TestSourceError;
  callbacks.opaque = this;
  return callbacks;
}

}  // namespace ui
