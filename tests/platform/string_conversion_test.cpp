// Narrow/wide conversions: UTF-8 both for CP_UTF8 and CP_ACP, U+FFFD for invalid input.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/windows.h"

namespace {

// Calls MultiByteToWideChar twice: a null buffer asks for the length, then the sized string is
// filled. The byte count is passed explicitly, so no terminator is counted and an embedded NUL is
// converted like other characters.
std::wstring ToWide(const std::string& text, UINT codePage = CP_UTF8, DWORD flags = 0) {
  const int size =
      MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(size), L'\0');
  // An output size of 0 would turn the second call into another length query, so empty or refused
  // input simply yields an empty string.
  if (size > 0) {
    MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), out.data(),
                        size);
  }
  return out;
}

// Encodes through CP_ACP, while ToWide decodes as CP_UTF8 by default; the round trip below
// therefore holds only if both mean the same encoding.
std::string ToNarrow(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

TEST(StringConversion, DecodesUtf8AndReplacesInvalidSequences) {
  struct Case {
    const char* name;
    std::string input;
    std::wstring expected;
  };
  // The number of U+FFFD depends on the damage: E4 B8 lacks its third byte and gives one, C0 AF
  // gives one per byte, and the complete but forbidden ED A0 80 and F4 90 80 80 give one each. The
  // literal after \x80 is split because the hex escape would otherwise swallow the b.
  const Case cases[] = {
      {"ascii", "abc", L"abc"},
      {"two, three and four bytes", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80",
       L"\u00e9\u4e2d\U0001F600"},
      {"lone continuation",
       "a\x80"
       "b",
       L"a\uFFFDb"},
      {"truncated sequence at end", "a\xE4\xB8", L"a\uFFFD"},
      {"truncated sequence before ascii", "\xE4z", L"\uFFFDz"},
      {"overlong slash", "\xC0\xAF", L"\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", L"\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", L"\uFFFD"},
      {"embedded NUL kept", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToWide(c.input), c.expected) << c.name;
    EXPECT_EQ(ToWide(c.input, CP_ACP), c.expected) << c.name << " (CP_ACP)";
  }
}

TEST(StringConversion, EncodesAndRoundTrips) {
  const std::wstring text = L"Zh\u4e2d\u6587 \U0001F600 \u00e9";
  EXPECT_EQ(ToWide(ToNarrow(text)), text);
  // Values that are no code point become U+FFFD (EF BF BD).
  EXPECT_EQ(ToNarrow(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
  // 0x110000 is one above the last code point, so this case needs a wchar_t wider than 16 bits.
  EXPECT_EQ(ToNarrow(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xEF\xBF\xBD");
}

TEST(StringConversion, SizesTerminatorsAndErrorsFollowWindows) {
  // -1 converts up to and including the terminator.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "ab", -1, nullptr, 0), 3);
  // U+00E9 takes two bytes in UTF-8, and the terminator makes three.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"\u00e9", -1, nullptr, 0, nullptr, nullptr), 3);
  wchar_t small[2];
  // Three characters do not fit in two, and the result is 0 rather than a partial count.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 3, small, 2), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // The flag turns what would be a replacement character into a failure.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "\xFF", 1, nullptr, 0), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "a", 1, nullptr, 0), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, nullptr, 1, nullptr, 0), 0);
  char defaultChar = '?';
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"a", 1, nullptr, 0, &defaultChar, nullptr), 0);
}

TEST(LastError, IsPerThread) {
  SetLastError(ERROR_ACCESS_DENIED);
  // Starts at 1 so that reading ERROR_SUCCESS proves the new thread stored its own value.
  DWORD other = 1;
  std::thread([&] { other = GetLastError(); }).join();
  EXPECT_EQ(other, static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

}  // namespace
