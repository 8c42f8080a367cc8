// Turns a skin file into a tree of controls: applies the skin's window settings, enters its
// fonts, colours and style classes, makes one control per element (the built-in tag table
// first, then the global and the builder's create-control callbacks), applies each attribute,
// nests the controls, expands Include elements and attaches the skin's event handlers. The
// parsed document is kept, so the same skin can be built again without parsing. UI thread only.
#pragma once

#include <memory>
#include <string>

#include "ui/window/create_control_callback.h"
#include "ui/window/markup_parser.h"

namespace ui {

class Box;
class Control;
class MarkupNode;
class Window;

class SkinBuilder {
 public:
  // Includes nested deeper than this are not followed, so a skin that includes itself ends.
  static constexpr int kMaxIncludeDepth = 16;
  // Include reads at most this many characters of its "source".
  static constexpr size_t kMaxIncludeSourceLength = 499;

  SkinBuilder() = default;
  SkinBuilder(const SkinBuilder&) = delete;
  SkinBuilder& operator=(const SkinBuilder&) = delete;

  // xml is literal XML text (it starts with "<") or a skin file name below the resource path;
  // an empty xml builds the document already loaded. window, parent and box may be null; with
  // a box, the first control element's attributes go to the box and its children fill it.
  // Returns the first control made (added to parent when one is given), or null when the skin
  // cannot be loaded or has no control element.
  Control* Create(const std::wstring& xml, CreateControlCallback callback, Window* window,
                  Control* parent, Box* box);
  // Create on the document already loaded.
  Control* Build(CreateControlCallback callback, Window* window, Control* parent, Box* box);
  // Makes the controls of the element's children and adds them to parent (a box) when given;
  // the first control made, or null. A parent that is not a box ends the walk with null.
  Control* ParseChildren(MarkupNode& element, Control* parent, Window* window);
  // A new control of a built-in tag, or null.
  static std::unique_ptr<Control> CreateControlByTag(const std::wstring& tag);
  // Attaches the handlers of an Event (or BubbledEvent) element to parent: for every event
  // type and every receiver named, one that applies the attribute list to the receiver.
  static void AttachSkinEvent(bool bubbled, MarkupNode& element, Control* parent);

 private:
  explicit SkinBuilder(int includeDepth) : includeDepth_(includeDepth) {}

  // Font, TextColor, Class and Image: entered by Build, skipped among the controls.
  static bool IsResourceElement(const wchar_t* name);
  // The settings and resources of the document element, for the window given.
  void EnterDocumentSettings(MarkupNode& root, Window& window);
  // Builds the "source" skin "count" times into parent, one level deeper.
  void Include(MarkupNode& element, Control* parent, Window* window);
  // The control for an element the tag table does not know, from the callbacks; null when
  // neither makes one.
  std::unique_ptr<Control> CreateFromCallbacks(const std::wstring& tag) const;

  MarkupParser parser_;
  CreateControlCallback callback_;
  int includeDepth_ = 0;  // how many Include elements led to this builder
};

}  // namespace ui
