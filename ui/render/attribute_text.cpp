#include "ui/render/attribute_text.h"

namespace ui {

bool IsTrueAttribute(const std::wstring& value) { return value == L"true"; }

std::wstring SkipLeadingBlanks(const std::wstring& value) {
  size_t start = 0;
  while (start < value.size() && value[start] >= 1 && value[start] <= 32) ++start;
  return value.substr(start);
}

}  // namespace ui
