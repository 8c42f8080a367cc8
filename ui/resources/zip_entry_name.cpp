/*
 * Reduces a stored archive name to a relative one and tests the result. Clean only cuts from the
 * front and limits the length; IsSafe is the separate check that its result still needs.
 */
#include "ui/resources/zip_entry_name.h"

#include "base/relative_path.h"
#include "base/string_util.h"

namespace ui {

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

}  // namespace

std::wstring ZipEntryName::Clean(const std::wstring& stored) {
  size_t start = 0;
  for (;;) {
    // Drives and separators may alternate, so "C:\/D:x" comes down to "x".
    if (stored.size() - start >= 2 && stored[start + 1] == L':') {
      start += 2;
    } else if (start < stored.size() && IsSeparator(stored[start])) {
      ++start;
    } else {
      break;
    }
  }
  static const wchar_t* const kParentSequences[] = {L"\\..\\", L"\\../", L"/../", L"/..\\"};
  for (bool skipped = true; skipped;) {
    skipped = false;
    for (const wchar_t* sequence : kParentSequences) {
      const size_t found = stored.find(sequence, start);
      if (found != std::wstring::npos) {
        // Everything up to and including the sequence goes: "a/../b/c" has it at 1, so start
        // becomes 5 and "b/c" is left. The search repeats until none remains.
        start = found + 4;
        skipped = true;
        break;
      }
    }
  }
  return stored.substr(start, kMaxLength);
}

bool ZipEntryName::IsSafe(const std::wstring& cleaned) {
  size_t end = cleaned.size();
  // One trailing separator, as directory entries have, is left out of the check.
  if (end > 0 && IsSeparator(cleaned[end - 1])) --end;
  return IsSafeRelativePath(
      StringUtil::WideToMbcs(cleaned.substr(0, end), StringUtil::kCodePageUtf8));
}

}  // namespace ui
