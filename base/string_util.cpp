#include "base/string_util.h"

#include <algorithm>
#include <cwchar>

#include "base/formatted_append.h"
#include "platform/kernel/utf_convert.h"

namespace ui {
namespace {

bool IsUtf8CodePage(unsigned code_page) {
  return code_page == StringUtil::kCodePageAnsi || code_page == StringUtil::kCodePageThreadAnsi ||
         code_page == StringUtil::kCodePageUtf8;
}

// Replaces in place with at most one resize: a longer replacement first grows the string by
// the total growth and moves the text to its end, then both cases rebuild front to back with
// the write position never ahead of the read position.
template <typename CharT>
int ReplaceAllIn(const std::basic_string<CharT>& search,
                 const std::basic_string<CharT>& replacement, std::basic_string<CharT>& text) {
  using String = std::basic_string<CharT>;
  if (search.empty()) return 0;
  const size_t original_length = text.size();
  size_t read = 0;
  size_t count = 0;
  if (replacement.size() > search.size()) {
    for (size_t pos = text.find(search); pos != String::npos;
         pos = text.find(search, pos + search.size())) {
      ++count;
    }
    if (count == 0) return 0;
    read = count * (replacement.size() - search.size());
    text.resize(original_length + read);
    std::copy_backward(text.begin(), text.begin() + original_length, text.end());
  }
  const size_t end = text.size();
  size_t write = 0;
  count = 0;
  while (read < end) {
    size_t found = text.find(search, read);
    if (found == String::npos) found = end;
    size_t chunk = found - read;
    if (write != read) std::copy(text.begin() + read, text.begin() + found, text.begin() + write);
    write += chunk;
    read = found;
    if (found == end) break;
    std::copy(replacement.begin(), replacement.end(), text.begin() + write);
    write += replacement.size();
    read += search.size();
    ++count;
  }
  text.resize(write);
  return static_cast<int>(count);
}

}  // namespace

bool StringUtil::Utf8ToWide(const char* text, std::wstring& out) {
  out.clear();
  if (text == nullptr) return false;
  out = platform::Utf8ToWide(text);
  return true;
}

bool StringUtil::WideToUtf8(const wchar_t* text, std::string& out) {
  out.clear();
  if (text == nullptr) return false;
  out = platform::WideToUtf8(text);
  return true;
}

bool StringUtil::MbcsToWide(const std::string& text, std::wstring& out, unsigned code_page) {
  out.clear();
  if (IsUtf8CodePage(code_page)) out = platform::Utf8ToWide(text);
  return true;
}

bool StringUtil::WideToMbcs(const std::wstring& text, std::string& out, unsigned code_page) {
  out.clear();
  if (IsUtf8CodePage(code_page)) out = platform::WideToUtf8(text);
  return true;
}

std::wstring StringUtil::MbcsToWide(const std::string& text, unsigned code_page) {
  std::wstring out;
  MbcsToWide(text, out, code_page);
  return out;
}

std::string StringUtil::WideToMbcs(const std::wstring& text, unsigned code_page) {
  std::string out;
  WideToMbcs(text, out, code_page);
  return out;
}

std::wstring StringUtil::Printf(const wchar_t* format, ...) {
  std::wstring result;
  va_list args;
  va_start(args, format);
  AppendFormatV(format, args, result);
  va_end(args);
  return result;
}

void StringUtil::AppendFormatV(const wchar_t* format, va_list args, std::wstring& target) {
  base::AppendFormatted(format, args, target,
                        [](wchar_t* buffer, size_t size, const wchar_t* fmt, va_list a) {
                          return std::vswprintf(buffer, size, fmt, a);
                        });
}

std::wstring StringUtil::SubstitutePlaceholder(const std::wstring& format,
                                               const std::wstring& value) {
  for (size_t i = 0; i + 1 < format.size(); ++i) {
    if (format[i] != L'%') continue;
    size_t length = 0;
    if (format.compare(i + 1, 2, L"ls") == 0) {
      length = 3;
    } else if (format[i + 1] == L's' || format[i + 1] == L'd') {
      length = 2;
    } else if (format[i + 1] == L'%') {
      ++i;  // "%%" is literal text, not the start of a placeholder
      continue;
    } else {
      continue;
    }
    return format.substr(0, i) + value + format.substr(i + length);
  }
  return format;
}

std::wstring& StringUtil::TrimRight(std::wstring& text) {
  size_t length = text.size();
  while (length > 0) {
    auto last = static_cast<unsigned long>(text[length - 1]);
    if (last != 32 && last > 29) break;
    --length;
  }
  text.resize(length);
  return text;
}

std::vector<std::wstring> StringUtil::Split(const std::wstring& text,
                                            const std::wstring& delimiters) {
  std::vector<std::wstring> pieces;
  size_t start = text.find_first_not_of(delimiters);
  while (start != std::wstring::npos) {
    size_t end = text.find_first_of(delimiters, start);
    pieces.push_back(text.substr(start, end == std::wstring::npos ? end : end - start));
    start = text.find_first_not_of(delimiters, end);
  }
  return pieces;
}

int StringUtil::ReplaceAll(const std::wstring& search, const std::wstring& replacement,
                           std::wstring& text) {
  return ReplaceAllIn(search, replacement, text);
}

int StringUtil::ReplaceAllNarrow(const std::string& search, const std::string& replacement,
                                 std::string& text) {
  return ReplaceAllIn(search, replacement, text);
}

std::wstring StringUtil::NormalizeFilePath(const std::wstring& path) {
  std::wstring result = path;
  for (wchar_t& c : result) {
    if (c == L'/') c = L'\\';
  }
  ReplaceAll(L"\\\\", L"\\", result);
  return result;
}

}  // namespace ui
