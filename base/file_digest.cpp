#include "base/file_digest.h"

#include <memory>

#include "base/fs_path.h"
#include "base/md5_context.h"

namespace {

// Large pieces go straight from the file into this buffer, past the stream's own buffer.
constexpr size_t kReadPieceSize = 1 << 20;

}  // namespace

bool Md5OfStream(std::ifstream& stream, std::string& digest, int64_t& byteCount) {
  digest.clear();
  byteCount = 0;
  Md5Context md5;
  const auto piece = std::make_unique_for_overwrite<char[]>(kReadPieceSize);
  while (stream.read(piece.get(), static_cast<std::streamsize>(kReadPieceSize)) ||
         stream.gcount() > 0) {
    md5.Update(piece.get(), static_cast<size_t>(stream.gcount()));
    byteCount += stream.gcount();
  }
  const bool complete = !stream.bad();
  stream.close();
  if (!complete) return false;
  md5.Finish();
  digest = md5.HexDigest();
  return true;
}

bool Md5OfFile(const std::string& path, std::string& digest, int64_t& byteCount) {
  digest.clear();
  byteCount = 0;
  std::ifstream stream(FsPath(path), std::ios::in | std::ios::binary);
  if (!stream.is_open()) return false;
  return Md5OfStream(stream, digest, byteCount);
}

bool CheckFileMd5(const std::string& path, const std::string& expected, std::string& digest,
                  int64_t& byteCount) {
  return Md5OfFile(path, digest, byteCount) && digest == expected;
}
