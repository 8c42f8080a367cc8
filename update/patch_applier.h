#pragma once

#include <string>

// Turns an old file and its ".patch" container into the new file. The narrow twins take
// UTF-8 paths, the wide twins wide paths; either may use '\' as separator.

// Old file, patch and new file wholly in memory, the new file written at once. Returns 0, or
// -1 after printing why to standard output.
[[nodiscard]] int ApplyPatchInMemoryA(const std::string& old_path, const std::string& new_path,
                                      const std::string& patch_path);
[[nodiscard]] int ApplyPatchInMemoryW(const std::wstring& old_path, const std::wstring& new_path,
                                      const std::wstring& patch_path);

// The new file written in pieces while the patch is inflated as it is read; stops when
// PatchCancelRequested is set, leaving a partly written new file. Returns 0; -1 the patch
// cannot be opened or read (`status` = the system error when it cannot be opened); -2 bad
// patch header; -3 old file cannot be opened; -4 new file cannot be created; -6, -8 to -12 as
// PatchStreamCore::Run, which sets `status`. Otherwise `status` is 0.
[[nodiscard]] int ApplyPatchStreamedA(const std::string& old_path, const std::string& new_path,
                                      const std::string& patch_path, int& status);
[[nodiscard]] int ApplyPatchStreamedW(const std::wstring& old_path, const std::wstring& new_path,
                                      const std::wstring& patch_path, int& status);
