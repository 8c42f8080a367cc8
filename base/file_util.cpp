#include "base/file_util.h"

#include <unistd.h>

#include <cerrno>
#include <new>
#include <system_error>

#include "base/fs_path.h"
#include "base/replacing_copy.h"

bool ReadStreamToString(std::ifstream& stream, std::string& out) {
  out.clear();
  char piece[64 * 1024];
  while (stream.read(piece, sizeof piece) || stream.gcount() > 0) {
    out.append(piece, static_cast<size_t>(stream.gcount()));
  }
  const bool complete = !stream.bad();
  stream.close();
  if (!complete) out.clear();
  return complete;
}

bool ReadTextFileA(const std::string& path, std::string& out) {
  std::ifstream stream(FsPath(path), std::ios::in | std::ios::binary);
  if (!stream.is_open()) return false;
  return ReadStreamToString(stream, out);
}

bool ReadTextFileW(const std::wstring& path, std::string& out) {
  return ReadTextFileA(NarrowPath(path), out);
}

bool WriteTextFileA(const std::string& path, const std::string& content) {
  std::error_code ignored;
  return WriteFileReplacing(content, path, ignored);
}

bool WriteTextFileW(const std::wstring& path, const std::string& content) {
  return WriteTextFileA(NarrowPath(path), content);
}

std::unique_ptr<uint8_t[]> ReadFileToBuffer(int fd, int64_t count, int64_t* length) {
  std::unique_ptr<uint8_t[]> buffer;
  if (count >= 0) buffer.reset(new (std::nothrow) uint8_t[static_cast<size_t>(count) + 1]);
  int64_t done = 0;
  while (buffer && done < count) {
    const ssize_t got = read(fd, buffer.get() + done, static_cast<size_t>(count - done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0)
      buffer.reset();
    else
      done += got;
  }
  close(fd);
  if (buffer && length != nullptr) *length = count;
  return buffer;
}
