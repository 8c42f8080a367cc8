#include "ui/window/skin_builder.h"

#include <cwchar>
#include <sstream>
#include <vector>

#include "ui/controls/apply_attributes_to_receiver.h"
#include "ui/controls/box.h"
#include "ui/controls/control.h"
#include "ui/window/event_type_name.h"
#include "ui/window/global_resources.h"
#include "ui/window/global_skin_loader.h"
#include "ui/window/markup_node.h"
#include "ui/window/skin_file_loader.h"
#include "ui/window/window.h"
#include "ui/window/window_skin_settings.h"

namespace ui {

namespace {

bool Is(const wchar_t* name, const wchar_t* expected) { return std::wcscmp(name, expected) == 0; }

// The value of a named attribute; empty when the element has none.
std::wstring AttributeValue(MarkupNode& node, const wchar_t* name) {
  for (int i = 0; i < node.GetAttributeCount(); ++i) {
    if (Is(node.GetAttributeName(i), name)) return node.GetAttributeValue(i);
  }
  return std::wstring();
}

// The pieces of a text between blanks; empty pieces are dropped.
std::vector<std::wstring> SplitAtBlanks(const std::wstring& text) {
  std::vector<std::wstring> pieces;
  std::wistringstream stream(text);
  for (std::wstring piece; std::getline(stream, piece, L' ');) {
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace

Control* SkinBuilder::Create(const std::wstring& xml, CreateControlCallback callback,
                             Window* window, Control* parent, Box* box) {
  if (!xml.empty()) {
    parser_.Release();
    if (!SkinFileLoader::Load(xml, parser_)) {
      callback_ = nullptr;
      return nullptr;
    }
  }
  return Build(std::move(callback), window, parent, box);
}

Control* SkinBuilder::Build(CreateControlCallback callback, Window* window, Control* parent,
                            Box* box) {
  callback_ = std::move(callback);
  if (!parser_.IsLoaded()) return nullptr;
  MarkupNode root(&parser_, 1);
  if (window != nullptr) EnterDocumentSettings(root, *window);
  MarkupNode first = root.GetChild();
  while (first.IsValid() && IsResourceElement(first.GetName())) first = first.GetSibling();
  if (!first.IsValid()) return nullptr;
  if (box == nullptr) return ParseChildren(root, parent, window);
  for (int i = 0; i < first.GetAttributeCount(); ++i) {
    box->SetAttribute(first.GetAttributeName(i), first.GetAttributeValue(i));
  }
  return ParseChildren(first, box, window);
}

void SkinBuilder::EnterDocumentSettings(MarkupNode& root, Window& window) {
  if (Is(root.GetName(), L"Global")) {
    GlobalSkinLoader::EnterGlobalResources(root);
    return;
  }
  if (!Is(root.GetName(), L"Window")) return;
  if (window.GetHWND() != nullptr) WindowSkinSettings::Apply(root, window);
  for (MarkupNode child = root.GetChild(); child.IsValid(); child = child.GetSibling()) {
    if (!Is(child.GetName(), L"Class")) continue;
    const std::wstring name = GlobalSkinLoader::ClassName(child);
    if (!name.empty()) window.AddClass(name, GlobalSkinLoader::ClassText(child));
  }
}

Control* SkinBuilder::ParseChildren(MarkupNode& element, Control* parent, Window* window) {
  Control* first = nullptr;
  for (MarkupNode child = element.GetChild(); child.IsValid(); child = child.GetSibling()) {
    const wchar_t* tag = child.GetName();
    if (IsResourceElement(tag)) continue;
    if (Is(tag, L"Include")) {
      Include(child, parent, window);
      continue;
    }
    std::unique_ptr<Control> control = CreateControlByTag(tag);
    if (control == nullptr && (Is(tag, L"Event") || Is(tag, L"BubbledEvent"))) {
      AttachSkinEvent(Is(tag, L"BubbledEvent"), child, parent);
      continue;
    }
    if (control == nullptr) control = CreateFromCallbacks(tag);
    if (control == nullptr) continue;
    // Class and colour lookups during the attributes need the window.
    control->SetWindowOnly(window);
    for (int i = 0; i < child.GetAttributeCount(); ++i) {
      control->SetAttribute(child.GetAttributeName(i), child.GetAttributeValue(i));
    }
    if (child.HasChildren()) ParseChildren(child, control.get(), window);
    if (parent != nullptr) {
      Box* container = dynamic_cast<Box*>(parent);
      if (container == nullptr) return nullptr;
      if (!container->Add(control.get())) continue;
      Control* added = control.release();  // handed to the box
      if (first == nullptr) first = added;
    } else if (first == nullptr) {
      // Handed out; the controls after it are attached nowhere and go at the end of the loop.
      first = control.release();
    }
  }
  return first;
}

void SkinBuilder::Include(MarkupNode& element, Control* parent, Window* window) {
  if (includeDepth_ >= kMaxIncludeDepth) return;
  const std::wstring source = AttributeValue(element, L"source").substr(0, kMaxIncludeSourceLength);
  if (source.empty()) return;
  const std::wstring countText = AttributeValue(element, L"count");
  const int count =
      countText.empty() ? 1 : static_cast<int>(std::wcstol(countText.c_str(), nullptr, 10));
  for (int i = 0; i < count; ++i) {
    SkinBuilder included(includeDepth_ + 1);
    Control* made = included.Create(source, callback_, window, parent, nullptr);
    if (parent == nullptr) delete made;  // attached nowhere
  }
}

std::unique_ptr<Control> SkinBuilder::CreateFromCallbacks(const std::wstring& tag) const {
  if (const CreateControlCallback& global = GlobalResources::GetCreateControlCallback()) {
    if (Control* control = global(tag)) return std::unique_ptr<Control>(control);
  }
  return std::unique_ptr<Control>(callback_ ? callback_(tag) : nullptr);
}

void SkinBuilder::AttachSkinEvent(bool bubbled, MarkupNode& element, Control* parent) {
  if (parent == nullptr) return;
  Box* container = dynamic_cast<Box*>(parent);
  if (bubbled && container == nullptr) return;
  const std::wstring attributes = AttributeValue(element, L"applyattribute");
  for (const std::wstring& typeName : SplitAtBlanks(AttributeValue(element, L"type"))) {
    const int type = EventTypeFromName(typeName);
    EventHandlerList& handlers =
        bubbled ? container->GetSkinBubbledHandlers()[type] : parent->GetSkinEventHandlers()[type];
    for (const std::wstring& receiver : SplitAtBlanks(AttributeValue(element, L"receiver"))) {
      handlers.push_back(parent->MakeWeakCallback([parent, receiver, attributes](EventArgs*) {
        return ApplyAttributesToReceiver(parent, receiver, attributes);
      }));
    }
  }
}

bool SkinBuilder::IsResourceElement(const wchar_t* name) {
  return Is(name, L"Font") || Is(name, L"TextColor") || Is(name, L"Class") || Is(name, L"Image");
}

}  // namespace ui
