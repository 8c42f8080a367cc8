// Cuts one line of Arabic text into display units in logical order: letters that join their
// neighbours stay in one unit (so they are shaped together), lam followed by alef is one pair,
// combining marks stay with their letter and every other character is a unit of its own.
#pragma once

#include <string>
#include <vector>

namespace ui {

class ArabicSegmenter {
 public:
  static std::vector<std::wstring> Segment(const std::wstring& line);

  static bool InArabicBlocks(wchar_t c);
  static bool IsCombiningMark(wchar_t c);
  // Whether a letter has an initial or medial form (joins the letter after it).
  static bool JoinsNext(wchar_t c);
  // Whether a letter has a final or medial form (joins the letter before it); the tatweel
  // U+0640 counts as joining.
  static bool JoinsPrevious(wchar_t c);
};

}  // namespace ui
