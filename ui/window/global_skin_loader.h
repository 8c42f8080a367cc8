// Reads the shared resources of a skin file whose document element is "Global" (global.xml):
// its default text colour names, and its Font, TextColor and Class children, entered into the
// global resources. Other document elements enter nothing.
#pragma once

#include <string>

namespace ui {

class MarkupNode;

class GlobalSkinLoader {
 public:
  // xml is a skin file name below the resource path or literal XML text. False when it cannot
  // be loaded or parsed.
  static bool Load(const std::wstring& xml);
  // Enters the attributes and the Font, TextColor and Class children of a Global element.
  static void EnterGlobalResources(MarkupNode& root);

  // The attribute list of a Class element, built from its attributes other than "name" in
  // document order: "value" as it stands, "_value" as value="...", any other as name="...";
  // leading blanks and control characters removed.
  static std::wstring ClassText(MarkupNode& node);
  // The "name" attribute of a Class element; empty when it has none.
  static std::wstring ClassName(MarkupNode& node);

 private:
  static void ApplyGlobalAttributes(MarkupNode& node);
  static void AddFont(MarkupNode& node);
  static void AddTextColor(MarkupNode& node);
  static void AddClass(MarkupNode& node);
};

}  // namespace ui
