// Parses arbitrary bytes as a skin document, both as UTF-8 and as wide text, and walks every
// element and attribute of what parses.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>

#include "ui/window/markup_node.h"
#include "ui/window/markup_parser.h"

namespace {

void Walk(ui::MarkupNode node, int depth) {
  for (; node.IsValid() && depth < 200; node = node.GetSibling()) {
    const int count = node.GetAttributeCount();
    for (int i = 0; i <= count; ++i) {
      (void)std::wcslen(node.GetAttributeName(i));
      (void)std::wcslen(node.GetAttributeValue(i));
    }
    (void)std::wcslen(node.GetName());
    Walk(node.GetChild(), depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ui::MarkupParser parser;
  if (parser.LoadFromMemory(reinterpret_cast<const char*>(data), size)) {
    Walk(ui::MarkupNode(&parser, 1), 0);
  }
  std::wstring wide(size / sizeof(wchar_t), L'\0');
  std::memcpy(wide.data(), data, wide.size() * sizeof(wchar_t));
  for (wchar_t& c : wide) c &= 0x1FFFFF;
  if (parser.LoadFromString(wide)) Walk(ui::MarkupNode(&parser, 1), 0);
  return 0;
}
