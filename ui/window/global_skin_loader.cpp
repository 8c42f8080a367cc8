#include "ui/window/global_skin_loader.h"

#include <cwchar>

#include "ui/render/attribute_numbers.h"
#include "ui/window/global_resources.h"
#include "ui/window/markup_node.h"
#include "ui/window/markup_parser.h"
#include "ui/window/skin_file_loader.h"

namespace ui {

namespace {

bool IsOn(const wchar_t* value) { return std::wcscmp(value, L"true") == 0; }

bool Is(const wchar_t* name, const wchar_t* expected) { return std::wcscmp(name, expected) == 0; }

}  // namespace

bool GlobalSkinLoader::Load(const std::wstring& xml) {
  MarkupParser parser;
  if (!SkinFileLoader::Load(xml, parser)) return false;
  MarkupNode root(&parser, 1);
  if (Is(root.GetName(), L"Global")) EnterGlobalResources(root);
  return true;
}

void GlobalSkinLoader::EnterGlobalResources(MarkupNode& root) {
  ApplyGlobalAttributes(root);
  for (MarkupNode child = root.GetChild(); child.IsValid(); child = child.GetSibling()) {
    const wchar_t* name = child.GetName();
    if (Is(name, L"Font")) {
      AddFont(child);
    } else if (Is(name, L"TextColor")) {
      AddTextColor(child);
    } else if (Is(name, L"Class")) {
      AddClass(child);
    }
  }
}

void GlobalSkinLoader::ApplyGlobalAttributes(MarkupNode& node) {
  for (int i = 0; i < node.GetAttributeCount(); ++i) {
    const wchar_t* name = node.GetAttributeName(i);
    const std::wstring value = node.GetAttributeValue(i);
    if (Is(name, L"defaultfontcolor")) {
      GlobalResources::SetDefaultTextColorName(value);
    } else if (Is(name, L"disabledfontcolor")) {
      GlobalResources::SetDefaultDisabledTextColorName(value);
    } else if (Is(name, L"linkfontcolor") || Is(name, L"linkhoverfontcolor") ||
               Is(name, L"selectedcolor")) {
      GlobalResources::GetTextColor(value);  // enters the name with 0 when it is new
    }
  }
}

void GlobalSkinLoader::AddFont(MarkupNode& node) {
  std::wstring id;
  std::wstring face;
  int size = 12;
  bool bold = false;
  bool underline = false;
  bool italic = false;
  bool isDefault = false;
  for (int i = 0; i < node.GetAttributeCount(); ++i) {
    const wchar_t* name = node.GetAttributeName(i);
    const wchar_t* value = node.GetAttributeValue(i);
    if (Is(name, L"id")) {
      id = value;
    } else if (Is(name, L"name")) {
      face = value;
    } else if (Is(name, L"size")) {
      size = ReadAttributeInt(value);
    } else if (Is(name, L"bold")) {
      bold = IsOn(value);
    } else if (Is(name, L"underline")) {
      underline = IsOn(value);
    } else if (Is(name, L"italic")) {
      italic = IsOn(value);
    } else if (Is(name, L"default")) {
      isDefault = IsOn(value);
    }
  }
  if (!face.empty()) GlobalResources::AddFont(id, face, size, bold, underline, italic, isDefault);
}

void GlobalSkinLoader::AddTextColor(MarkupNode& node) {
  std::wstring name;
  std::wstring value;
  for (int i = 0; i < node.GetAttributeCount(); ++i) {
    if (Is(node.GetAttributeName(i), L"name")) name = node.GetAttributeValue(i);
    if (Is(node.GetAttributeName(i), L"value")) value = node.GetAttributeValue(i);
  }
  if (name.empty() || value.empty()) return;
  // The value is "#" followed by AARRGGBB in hexadecimal.
  GlobalResources::SetTextColor(name,
                                static_cast<DWORD>(std::wcstoul(value.c_str() + 1, nullptr, 16)));
}

std::wstring GlobalSkinLoader::ClassText(MarkupNode& node) {
  std::wstring text;
  for (int i = 0; i < node.GetAttributeCount(); ++i) {
    const wchar_t* name = node.GetAttributeName(i);
    const wchar_t* value = node.GetAttributeValue(i);
    if (Is(name, L"name")) continue;
    if (Is(name, L"value")) {
      text += value;
    } else {
      text += L' ';
      text += Is(name, L"_value") ? L"value" : name;
      text += L"=\"";
      text += value;
      text += L'"';
    }
  }
  size_t begin = 0;
  while (begin < text.size() && (text[begin] == L' ' || text[begin] <= 29)) ++begin;
  return text.substr(begin);
}

std::wstring GlobalSkinLoader::ClassName(MarkupNode& node) {
  std::wstring name;
  for (int i = 0; i < node.GetAttributeCount(); ++i) {
    if (Is(node.GetAttributeName(i), L"name")) name = node.GetAttributeValue(i);
  }
  return name;
}

void GlobalSkinLoader::AddClass(MarkupNode& node) {
  const std::wstring name = ClassName(node);
  if (!name.empty()) GlobalResources::SetClass(name, ClassText(node));
}

}  // namespace ui
