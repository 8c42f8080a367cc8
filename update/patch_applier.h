#pragma once

#include <cstdint>
#include <string>

// Turns an old file and its ".patch" container into the new file. The narrow twins take
// UTF-8 paths, the wide twins wide paths; either may use '\' as separator.

// New files larger than this are not built in memory: a small patch may declare any size up
// to 2 GiB, and the in-memory way would allocate all of it before reading a byte of data.
inline constexpr std::int64_t kMaxInMemoryNewSize = std::int64_t{64} << 20;

// Old file, patch and new file wholly in memory, the new file written at once; a new file above
// kMaxInMemoryNewSize is made the streamed way instead (and removed when that fails). Returns
// 0, or -1 with why in `reason` when one is given.
[[nodiscard]] int ApplyPatchInMemoryA(const std::string& old_path, const std::string& new_path,
                                      const std::string& patch_path, std::string* reason = nullptr);
[[nodiscard]] int ApplyPatchInMemoryW(const std::wstring& old_path, const std::wstring& new_path,
                                      const std::wstring& patch_path,
                                      std::string* reason = nullptr);

// The outcomes of the streamed way, by their result codes.
enum PatchStreamResult : int {
  kPatchStreamDone = 0,
  kPatchStreamUnreadable = -1,  // `status` = the system error when it cannot be opened
  kPatchStreamBadHeader = -2,
  kPatchStreamNoOldFile = -3,
  kPatchStreamNoNewFile = -4,
  // PatchStreamCore::Run's, which sets `status`:
  kPatchStreamCoreBadHeader = -6,
  kPatchStreamDiffBeyondPatch = -8,
  kPatchStreamExtraBeyondPatch = -9,
  kPatchStreamNoDiffBuffer = -10,
  kPatchStreamNoExtraBuffer = -11,
  kPatchStreamStepFailed = -12,
};

// The new file written in pieces while the patch is inflated as it is read; stops when
// PatchCancelRequested is set, leaving a partly written new file. `status` is 0 unless the
// result says otherwise.
[[nodiscard]] PatchStreamResult ApplyPatchStreamedA(const std::string& old_path,
                                                    const std::string& new_path,
                                                    const std::string& patch_path, int& status);
[[nodiscard]] PatchStreamResult ApplyPatchStreamedW(const std::wstring& old_path,
                                                    const std::wstring& new_path,
                                                    const std::wstring& patch_path, int& status);
