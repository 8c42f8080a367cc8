#include "ui/render/attribute_numbers.h"

#include <climits>
#include <cwchar>

namespace ui {

namespace {

LONG ClampToLong(long value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<LONG>(value);
}

}  // namespace

void ReadAttributeNumbers(const std::wstring& value, LONG* numbers, size_t count) {
  const wchar_t* at = value.c_str();
  const wchar_t* end = at + value.size();
  for (size_t i = 0; i < count; ++i) {
    numbers[i] = 0;
    if (at >= end) continue;
    wchar_t* next = nullptr;
    numbers[i] = ClampToLong(std::wcstol(at, &next, 10));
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
  return ClampToLong(std::wcstol(value.c_str(), nullptr, 10));
}

}  // namespace ui
