#include "platform/kernel/utf_convert.h"

#include <cstdint>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one sequence at text[pos]; advances pos past it (past the maximal invalid prefix,
// one byte at least, when the sequence is invalid).
char32_t DecodeOne(std::string_view text, size_t& pos, bool& bad) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    bad = true;
    return kReplacement;
  }
  size_t next = pos + 1;
  for (int i = 1; i < length; ++i, ++next) {
    if (next >= text.size() || !IsContinuation(static_cast<unsigned char>(text[next]))) {
      pos = next;
      bad = true;
      return kReplacement;
    }
    value = (value << 6) | (static_cast<unsigned char>(text[next]) & 0x3F);
  }
  pos = next;
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    bad = true;
    return kReplacement;
  }
  return value;
}

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void EncodeOne(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

std::wstring Utf8ToWide(std::string_view text, bool* invalid) {
  std::wstring out;
  out.reserve(text.size());
  bool bad = false;
  for (size_t pos = 0; pos < text.size();) {
    out.push_back(static_cast<wchar_t>(DecodeOne(text, pos, bad)));
  }
  if (invalid) *invalid = bad;
  return out;
}

std::string WideToUtf8(std::wstring_view text, bool* invalid) {
  std::string out;
  out.reserve(text.size());
  bool bad = false;
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<char32_t>(static_cast<uint32_t>(text[i]));
    const char32_t next =
        i + 1 < text.size() ? static_cast<char32_t>(static_cast<uint32_t>(text[i + 1])) : 0;
    if (IsHighSurrogate(c) && IsLowSurrogate(next)) {
      c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
      ++i;
    } else if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      c = kReplacement;
      bad = true;
    }
    EncodeOne(c, out);
  }
  if (invalid) *invalid = bad;
  return out;
}

}  // namespace platform
