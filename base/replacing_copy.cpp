#include "base/replacing_copy.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "base/file_sync.h"
#include "base/fs_path.h"

namespace {

namespace fs = std::filesystem;

// Fills the temporary file with `fill` and renames it over the target. The temporary file
// never outlives a failure.
template <typename Fill>
bool ReplaceThroughTemporary(const std::string& target, const fs::path& temporary,
                             std::error_code& error, Fill fill) {
  const fs::path to = FsPath(target);
  error.clear();
  fill(temporary, error);
  if (!error) fs::rename(temporary, to, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
  }
  return true;
}

// A temporary beside the target that no other process uses, unique within the process too, as
// two threads may write the same file at once.
fs::path OwnTemporary(const std::string& target) {
  static std::atomic<unsigned> writes{0};
  fs::path temporary = FsPath(target);
  temporary += ".copy-" + std::to_string(getpid()) + "-" + std::to_string(++writes);
  return temporary;
}

void WriteBytes(const std::string& bytes, const fs::path& temporary, std::error_code& error) {
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) error = std::make_error_code(std::errc::io_error);
}

}  // namespace

bool CopyFileReplacing(const std::string& source, const std::string& target,
                       std::error_code& error) {
  const fs::path from = FsPath(source);
  error.clear();
  if (!fs::is_regular_file(from, error)) {
    if (!error) error = std::make_error_code(std::errc::no_such_file_or_directory);
    return false;
  }
  return ReplaceThroughTemporary(
      target, OwnTemporary(target), error, [&](const fs::path& temporary, std::error_code& e) {
        fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, e);
      });
}

bool WriteFileReplacing(const std::string& bytes, const std::string& target,
                        std::error_code& error) {
  return ReplaceThroughTemporary(
      target, OwnTemporary(target), error,
      [&](const fs::path& temporary, std::error_code& e) { WriteBytes(bytes, temporary, e); });
}

bool WriteFileReplacingThrough(const std::string& bytes, const std::string& target,
                               const std::string& temporary, std::error_code& error) {
  return ReplaceThroughTemporary(
      target, FsPath(temporary), error,
      [&](const fs::path& path, std::error_code& e) { WriteBytes(bytes, path, e); });
}

bool WriteFileReplacingThroughSynced(const std::string& bytes, const std::string& target,
                                     const std::string& temporary, std::error_code& error) {
  const bool replaced = ReplaceThroughTemporary(target, FsPath(temporary), error,
                                                [&](const fs::path& path, std::error_code& e) {
                                                  WriteBytes(bytes, path, e);
                                                  if (!e && !SyncFile(path.string()))
                                                    e = std::make_error_code(std::errc::io_error);
                                                });
  if (replaced && !SyncFolderOf(target)) error = std::make_error_code(std::errc::io_error);
  return replaced && !error;
}
