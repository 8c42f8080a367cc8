// Turns an entry's stored name into the name the reader reports, and checks that it is safe
// to use as a relative path.
#pragma once

#include <string>

namespace ui {

class ZipEntryName {
 public:
  // The longest reported name, in characters.
  static constexpr size_t kMaxLength = 259;

  // Drops leading drives ("x:") and separators, and everything up to the last "\..\"-like
  // sequence, so that only the part below the archive's root remains; cut to kMaxLength.
  static std::wstring Clean(const std::wstring& stored);
  // True when the cleaned name is a safe relative path; a directory's trailing separator is
  // allowed.
  static bool IsSafe(const std::wstring& cleaned);
};

}  // namespace ui
