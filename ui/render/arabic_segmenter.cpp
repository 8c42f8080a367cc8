#include "ui/render/arabic_segmenter.h"

namespace ui {

namespace {

// Joining of the letters U+0621..U+064A by their presentation forms: 'D' dual (isolated,
// final, initial, medial), 'R' right (isolated, final), 'U' isolated only, '-' not a letter.
constexpr char kJoining[] =
    "URRRRDRDRDDDDDRRRRDDDDDDDD"  // U+0621..U+063A
    "-----"                       // U+063B..U+063F
    "UDDDDDDDRRD";                // U+0640..U+064A

char JoiningOf(wchar_t c) {
  if (c < 0x0621 || c > 0x064A) return '-';
  return kJoining[c - 0x0621];
}

bool IsLamAlef(wchar_t lam, wchar_t alef) {
  return lam == 0x0644 && (alef == 0x0622 || alef == 0x0623 || alef == 0x0625 || alef == 0x0627);
}

}  // namespace

bool ArabicSegmenter::InArabicBlocks(wchar_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F);
}

bool ArabicSegmenter::IsCombiningMark(wchar_t c) {
  return c == 0x0610 || (c >= 0x0612 && c <= 0x0615) || (c >= 0x064B && c <= 0x0658) ||
         c == 0x0670 || (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) ||
         c == 0x06E7 || c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED);
}

bool ArabicSegmenter::JoinsNext(wchar_t c) { return JoiningOf(c) == 'D'; }

bool ArabicSegmenter::JoinsPrevious(wchar_t c) {
  const char joining = JoiningOf(c);
  return joining == 'D' || joining == 'R' || c == 0x0640;
}

std::vector<std::wstring> ArabicSegmenter::Segment(const std::wstring& line) {
  std::vector<std::wstring> units;
  size_t i = 0;
  while (i < line.size()) {
    std::wstring unit(1, line[i]);
    wchar_t last = line[i];
    ++i;
    for (;;) {
      // Marks belong to the letter before them.
      while (i < line.size() && IsCombiningMark(line[i])) unit += line[i++];
      if (i >= line.size()) break;
      const wchar_t next = line[i];
      if (!(IsLamAlef(last, next) || (JoinsNext(last) && JoinsPrevious(next)))) break;
      unit += next;
      last = next;
      ++i;
    }
    units.push_back(std::move(unit));
  }
  return units;
}

}  // namespace ui
