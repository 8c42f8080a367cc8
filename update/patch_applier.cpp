/*
 * Builds a new file from an old file and a patch, in one of two ways. The in-memory way loads the
 * patch and the old file, makes the new content in a buffer and creates the new file only once
 * that has succeeded. The streamed way inflates the patch while it writes, so its new file exists
 * before the outcome is known. The in-memory way switches to the streamed one when the header
 * declares a new size above the limit.
 */
#include "update/patch_applier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "base/path_util.h"
#include "update/patch_buffer_core.h"
#include "update/patch_container.h"
#include "update/patch_file_io.h"
#include "update/patch_header.h"
#include "update/patch_stream_core.h"

namespace {

// Closes the descriptor it holds when it goes, so no failure leaves a file open.
class FileDescriptor {
 public:
  // Takes over `fd`, which may be the -1 of a failed open; valid() then says false and nothing is
  // closed.
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  [[nodiscard]] int get() const { return fd_; }
  [[nodiscard]] bool valid() const { return fd_ >= 0; }

 private:
  int fd_;
};

int OpenForReading(const std::string& path) { return open(path.c_str(), O_RDONLY | O_CLOEXEC); }

int CreateReplacing(const std::string& path) {
  return open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

std::int64_t FileSize(int fd) {
  struct stat info;
  return fstat(fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
}

// Reads the whole file behind `fd`; false on any read error or allocation failure.
bool ReadWhole(int fd, std::vector<std::uint8_t>* data) {
  const std::int64_t size = FileSize(fd);
  if (size < 0) return false;
  try {
    data->resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return false;
  }
  // A file that shrinks after its size was taken gives a short read and counts as a failure.
  return PatchFileIo::ReadAt(fd, data->data(), size, 0) == size;
}

// Gives each refusal the same code, so only the text tells them apart; `reason` may be null.
int Refuse(std::string* reason, std::string text) {
  if (reason) *reason = std::move(text);
  return -1;
}

// Returns the kind of failure. `status` is errno when the patch cannot be opened, 0 for any other
// unreadable patch, and otherwise whatever the core stored, or 0 if it never ran.
PatchStreamResult ApplyStreamed(const std::string& old_path, const std::string& new_path,
                                const std::string& patch_path, int& status) {
  status = 0;
  const FileDescriptor patch_file(OpenForReading(base::NativePath(patch_path)));
  if (!patch_file.valid()) {
    status = errno;
    return kPatchStreamUnreadable;
  }
  PatchContainer container;
  if (container.Open(patch_file.get()) != 0 || !container.RawSizeIsPlausible()) {
    return kPatchStreamUnreadable;
  }
  // The patch is checked whole while it is applied. Only a failure inflates it a second time,
  // to tell an unreadable patch (-1, which comes before every other failure) from the rest.
  auto unless_unreadable = [&container, &status](int code) {
    std::uint8_t ignored[PatchHeader::kSize];
    if (container.Verify(ignored, PatchHeader::kSize)) return static_cast<PatchStreamResult>(code);
    status = 0;
    return kPatchStreamUnreadable;
  };
  std::uint8_t head[PatchHeader::kSize];
  // A patch shorter than a header is read only as far as it goes; Parse is given the real length
  // to judge it by.
  const std::int64_t head_length = std::min(PatchHeader::kSize, container.raw_size());
  if (container.OpenCursor(0)->Read(head, head_length) != head_length) {
    return kPatchStreamUnreadable;
  }
  PatchHeader header;
  if (!header.Parse(head, container.raw_size())) return unless_unreadable(kPatchStreamBadHeader);
  const FileDescriptor old_file(OpenForReading(base::NativePath(old_path)));
  // -1 stands both for a file that did not open and for one whose size is unknown. An empty old
  // file has size 0 and goes on.
  const std::int64_t old_size = old_file.valid() ? FileSize(old_file.get()) : -1;
  if (old_size < 0) return unless_unreadable(kPatchStreamNoOldFile);
  // Opened after the header and the old file have passed, so those failures leave the new path
  // untouched. Opening empties an existing file before the core reads the old one, so the two
  // paths must not name the same file.
  const FileDescriptor new_file(CreateReplacing(base::NativePath(new_path)));
  if (!new_file.valid()) return unless_unreadable(kPatchStreamNoNewFile);
  PatchStreamCore core;
  const int core_result =
      core.Run(old_file.get(), old_size, new_file.get(), header.new_size, container, &status);
  PatchStreamResult result = kPatchStreamDone;
  // This code already settles that the patch is unreadable, so the second inflation is spared.
  if (core_result == -7) {  // the stream ended early or its checksum is wrong
    status = 0;
    result = kPatchStreamUnreadable;
  } else if (core_result != 0) {
    result = unless_unreadable(core_result);
  }
  // What an unreadable patch made is no file at all, as when it is found before the new file
  // is created.
  if (result == kPatchStreamUnreadable) unlink(base::NativePath(new_path).c_str());
  // After other core failures the partly written file stays; ApplyLargeStreamed removes it for its
  // own callers.
  return result;
}

// A new file above the in-memory limit is written as it is made, and removed again when that
// fails, as the in-memory way leaves no new file behind.
int ApplyLargeStreamed(const std::string& old_path, const std::string& new_path,
                       const std::string& patch_path, std::string* reason) {
  int status = 0;
  const int result = ApplyStreamed(old_path, new_path, patch_path, status);
  if (result == 0) return 0;
  unlink(base::NativePath(new_path).c_str());
  return Refuse(reason, "streamed apply failed: " + std::to_string(result) + ", status " +
                            std::to_string(status));
}

int ApplyInMemory(const std::string& old_path, const std::string& new_path,
                  const std::string& patch_path, std::string* reason) {
  std::vector<std::uint8_t> patch;
  std::int64_t length = 0;
  {
    const FileDescriptor patch_file(OpenForReading(base::NativePath(patch_path)));
    if (!patch_file.valid() || ReadPatchContainer(patch_file.get(), patch, length) <= 0) {
      // The only failure that leaves `reason` as the caller passed it.
      return -1;
    }
  }
  if (length < PatchHeader::kSize) return Refuse(reason, "fread(" + patch_path + ")");
  PatchHeader header;
  if (!header.Parse(patch.data(), length)) return Refuse(reason, "Corrupt patch\n");
  // Decided before the old file is loaded, so a large update does not hold it in memory. A size
  // equal to the limit is still built in memory.
  if (header.new_size > kMaxInMemoryNewSize)
    return ApplyLargeStreamed(old_path, new_path, patch_path, reason);
  std::vector<std::uint8_t> old_data;
  {
    const FileDescriptor old_file(OpenForReading(base::NativePath(old_path)));
    if (!old_file.valid() || !ReadWhole(old_file.get(), &old_data)) {
      return Refuse(reason, "old file: " + old_path);
    }
  }
  // The extra byte keeps the request above zero when the new file is empty. The nothrow form gives
  // null on failure, which becomes a refusal instead of an exception.
  const std::unique_ptr<std::uint8_t[]> new_data(
      new (std::nothrow) std::uint8_t[static_cast<std::size_t>(header.new_size) + 1]);
  if (!new_data) return Refuse(reason, "Failed to allocate memory for new");
  std::string why;
  if (const int result =
          PatchBufferCore(old_data.data(), static_cast<std::int64_t>(old_data.size()),
                          new_data.get(), header.new_size, patch.data(), length, &why);
      result != 0) {
    if (reason) *reason = why + "bapatch failed:";
    // The core's own code goes back, not always -1, and the new path has not been touched yet.
    return result;
  }
  const FileDescriptor new_file(CreateReplacing(base::NativePath(new_path)));
  if (!new_file.valid()) return Refuse(reason, "failed to write new file: " + new_path);
  const std::int64_t written =
      PatchFileIo::WriteAt(new_file.get(), new_data.get(), header.new_size, 0);
  if (written < 0) return Refuse(reason, "failed to write to new file: " + new_path);
  if (written != header.new_size) {
    return Refuse(reason, "failed to write to new file: " + new_path + ", diff size(" +
                              std::to_string(static_cast<unsigned>(written)) + ":" +
                              std::to_string(static_cast<unsigned>(header.new_size)) + ")");
  }
  return 0;
}

}  // namespace

int ApplyPatchInMemoryA(const std::string& old_path, const std::string& new_path,
                        const std::string& patch_path, std::string* reason) {
  return ApplyInMemory(old_path, new_path, patch_path, reason);
}

int ApplyPatchInMemoryW(const std::wstring& old_path, const std::wstring& new_path,
                        const std::wstring& patch_path, std::string* reason) {
  // ApplyInMemory passes these results through NativePath again, so a path already converted must
  // come out unchanged.
  return ApplyInMemory(base::NativePath(old_path), base::NativePath(new_path),
                       base::NativePath(patch_path), reason);
}

PatchStreamResult ApplyPatchStreamedA(const std::string& old_path, const std::string& new_path,
                                      const std::string& patch_path, int& status) {
  return ApplyStreamed(old_path, new_path, patch_path, status);
}

PatchStreamResult ApplyPatchStreamedW(const std::wstring& old_path, const std::wstring& new_path,
                                      const std::wstring& patch_path, int& status) {
  return ApplyStreamed(base::NativePath(old_path), base::NativePath(new_path),
                       base::NativePath(patch_path), status);
}
