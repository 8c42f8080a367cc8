#include "ui/render/attribute_numbers.h"

#include <algorithm>
#include <cwchar>

namespace ui {

namespace {

LONG ClampToLimit(long value) {
  return static_cast<LONG>(std::clamp<long>(value, -kAttributeNumberLimit, kAttributeNumberLimit));
}

}  // namespace

void ReadAttributeNumbers(const std::wstring& value, LONG* numbers, size_t count) {
  const wchar_t* at = value.c_str();
  const wchar_t* end = at + value.size();
  for (size_t i = 0; i < count; ++i) {
    numbers[i] = 0;
    if (at >= end) continue;
    wchar_t* next = nullptr;
    numbers[i] = ClampToLimit(std::wcstol(at, &next, 10));
    at = next;
    if (at < end) ++at;
  }
}

RECT ReadAttributeRect(const std::wstring& value) {
  LONG numbers[4];
  ReadAttributeNumbers(value, numbers, 4);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

int ReadAttributeInt(const std::wstring& value) {
  return ClampToLimit(std::wcstol(value.c_str(), nullptr, 10));
}

}  // namespace ui
