#include "base/text_util.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cwchar>

namespace {

template <typename Text>
int SplitString(const Text& text, const Text& separator, std::vector<Text>& pieces) {
  pieces.clear();
  if (text.empty() || separator.empty()) return 0;
  size_t start = 0;
  for (size_t found = text.find(separator); found != Text::npos;
       found = text.find(separator, start)) {
    pieces.push_back(text.substr(start, found - start));
    start = found + separator.size();
  }
  if (start < text.size()) pieces.push_back(text.substr(start));
  return static_cast<int>(pieces.size());
}

// strtol's reading of one piece; false when it holds no number or one outside int.
bool ParseVersionPiece(const std::string& piece, int& value) {
  const char* begin = piece.c_str();
  char* end = nullptr;
  errno = 0;
  const long number = std::strtol(begin, &end, 10);
  if (end == begin || errno == ERANGE || number < INT_MIN || number > INT_MAX) return false;
  value = static_cast<int>(number);
  return true;
}

}  // namespace

int SplitStringA(const std::string& text, const std::string& separator,
                 std::vector<std::string>& pieces) {
  return SplitString(text, separator, pieces);
}

int SplitStringW(const std::wstring& text, const std::wstring& separator,
                 std::vector<std::wstring>& pieces) {
  return SplitString(text, separator, pieces);
}

int FormatDuration(unsigned seconds, wchar_t* buffer, size_t bufferLength) {
  const unsigned hours = seconds / 3600;
  const unsigned rest = seconds % 3600;
  return std::swprintf(buffer, bufferLength, L"%02u:%02u:%02u", hours, rest / 60, rest % 60);
}

bool ParseVersionTriple(const std::string& text, int& first, int& second, int& third) {
  first = second = third = 0;
  std::vector<std::string> pieces;
  if (SplitStringA(text, "_", pieces) != 3) return false;
  int values[3];
  for (int i = 0; i < 3; ++i) {
    if (!ParseVersionPiece(pieces[i], values[i])) return false;
  }
  first = values[0];
  third = values[1];
  second = values[2];
  return true;
}
