/*
 * Turns an image text of name='value' pairs into drawing settings. A single scan cuts out one pair
 * at a time and hands it to Apply, which picks the field by name and ignores names it doesn't
 * know. The scan keeps the destination scaling flag between pairs, so their order matters.
 */
#include "ui/render/image_attribute.h"

#include <cwchar>

#include "ui/render/attribute_numbers.h"
#include "ui/render/render_resources.h"

namespace ui {

namespace {

bool IsBlank(wchar_t c) { return c <= 32; }

}  // namespace

void ImageAttribute::Init() {
  text.clear();
  file.clear();
  dest = {-1, -1, -1, -1};
  source = {-1, -1, -1, -1};
  corner = {0, 0, 0, 0};
  fade = 255;
  xtiled = false;
  ytiled = false;
  playCount = -1;
}

void ImageAttribute::Apply(const std::wstring& name, const std::wstring& value, bool& destScale) {
  // An empty value leaves the field as it was, so fade='' keeps 255 after Init.
  if (value.empty()) return;
  if (name == L"file" || name == L"res") {
    file = value;
  } else if (name == L"destscale") {
    destScale = value == L"true";
  } else if (name == L"dest") {
    dest = ReadAttributeRect(value);
    IRenderResources* resources = GetRenderResources();
    // Scaling happens as the pair is read, so a destscale that comes after dest no longer changes
    // it.
    if (destScale && resources) dest = resources->ScaleRect(dest);
  } else if (name == L"source") {
    source = ReadAttributeRect(value);
  } else if (name == L"corner") {
    corner = ReadAttributeRect(value);
  } else if (name == L"fade") {
    fade = static_cast<uint8_t>(std::wcstoul(value.c_str(), nullptr, 10));
  } else if (name == L"xtiled") {
    xtiled = value == L"true";
  } else if (name == L"ytiled") {
    ytiled = value == L"true";
  } else if (name == L"playcount") {
    playCount = ReadAttributeInt(value);
  }
}

void ImageAttribute::ApplyAttributeString(const std::wstring& attributes) {
  bool destScale = true;
  const size_t n = attributes.size();
  size_t at = 0;
  auto skipBlanks = [&] {
    while (at < n && IsBlank(attributes[at])) ++at;
  };
  while (at < n) {
    skipBlanks();
    const size_t nameStart = at;
    while (at < n && attributes[at] != L'=' && !IsBlank(attributes[at])) ++at;
    const std::wstring name = attributes.substr(nameStart, at - nameStart);
    skipBlanks();
    // A plain file name such as bg.png ends here: the name scan reaches the end without meeting an
    // equals sign, so no field changes.
    if (at >= n || attributes[at] != L'=') return;
    ++at;
    skipBlanks();
    if (at >= n || attributes[at] != L'\'') return;
    ++at;
    const size_t close = attributes.find(L'\'', at);
    if (close == std::wstring::npos) return;
    Apply(name, attributes.substr(at, close - at), destScale);
    at = close + 1;
    // Pairs are separated by blanks, the first right after the closing quote.
    if (at >= n || !IsBlank(attributes[at])) return;
    ++at;
    if (at >= n) return;
  }
}

}  // namespace ui
