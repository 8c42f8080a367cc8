// Text helpers shared by every module: conversions between UTF-8, wide text and code pages,
// printf-style wide formatting, trimming, splitting and replacing.
//
// Wide strings hold one code point per wchar_t (UTF-32 on Linux); a UTF-16 surrogate pair
// that arrives split over two units is joined. Narrow strings are UTF-8, which is also the
// ANSI code page of this platform. Invalid input converts to U+FFFD.
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

namespace ui {

class StringUtil {
 public:
  // Code pages understood by the code-page conversions. The ANSI and thread code pages are
  // UTF-8 here; any other code page counts as unconvertible.
  static constexpr unsigned kCodePageAnsi = 0;
  static constexpr unsigned kCodePageThreadAnsi = 3;
  static constexpr unsigned kCodePageUtf8 = 65001;

  // Converts NUL-terminated text; false (and an empty output) only for a null text.
  static bool Utf8ToWide(const char* text, std::wstring& out);
  static bool WideToUtf8(const wchar_t* text, std::string& out);

  // Convert exactly the string's length, NULs included. An empty or unconvertible input gives
  // an empty output; the result is always true.
  static bool MbcsToWide(const std::string& text, std::wstring& out, unsigned code_page);
  static bool WideToMbcs(const std::wstring& text, std::string& out, unsigned code_page);
  static std::wstring MbcsToWide(const std::string& text, unsigned code_page);
  static std::string WideToMbcs(const std::wstring& text, unsigned code_page);

  // printf-style formatting of any length (wide strings as arguments take "%ls"). Output that
  // cannot be produced leaves the target unchanged. Never pass text from outside the program
  // as the format; use SubstitutePlaceholder for that.
  static std::wstring Printf(const wchar_t* format, ...);
  static void AppendFormatV(const wchar_t* format, va_list args, std::wstring& target);

  // Fills the one expected placeholder of a format text that comes from outside (language
  // files, skins, servers): the first "%ls", "%s" or "%d" is replaced by the value. Every other
  // '%' sequence, "%%" included, stays as it is, so the text can never act as a printf format.
  static std::wstring SubstitutePlaceholder(const std::wstring& format, const std::wstring& value);

  // Removes trailing spaces and control characters up to 29; 30 and 31 stop the trimming.
  static std::wstring& TrimRight(std::wstring& text);

  // Cuts at any of the delimiter characters; runs of delimiters count as one and no empty
  // piece is returned.
  static std::vector<std::wstring> Split(const std::wstring& text, const std::wstring& delimiters);

  // Replaces every non-overlapping occurrence, left to right, in place; returns how many.
  // An empty search text changes nothing. The string is resized at most once.
  static int ReplaceAll(const std::wstring& search, const std::wstring& replacement,
                        std::wstring& text);
  static int ReplaceAllNarrow(const std::string& search, const std::string& replacement,
                              std::string& text);

  // Every "/" becomes "\", then each pair of backslashes (left to right) becomes one.
  static std::wstring NormalizeFilePath(const std::wstring& path);
};

}  // namespace ui
