// The container of the control tree: an ordered list of children placed by a layout. It
// passes window attachment, visibility and enabling on to its children, measures itself from
// them when auto-sized, lays them out when its rectangle is set, paints them after itself,
// searches them in hit tests and lets its "bubbled" handlers see its descendants' events.
// Removed children are destroyed, by default later through the host window. UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "ui/controls/control.h"
#include "ui/controls/layout.h"

namespace ui {

class Box : public Control {
 public:
  // A box with the base layout (every child placed against the whole content rectangle).
  Box();
  explicit Box(std::unique_ptr<Layout> layout);
  // Deletes the children at once (never delayed), then the layout.
  ~Box() override;

  // The children first, then the box itself.
  void SetWindow(Window* window, Box* parent, bool init) override;
  // The fixed size, or what the layout fits around the children for an auto dimension.
  SIZE MeasureSize(SIZE available) override;
  // Places the box, then its children inside the padding.
  void SetPos(RECT rect) override;
  void SetInheritedVisible(bool visible) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  bool IsTabStop() const override;
  Control* FindControl(FindControlProc visitor, LPVOID data, UINT flags, POINT offset) override;
  // The box's own handlers for its own events, then the bubbled handlers for every event.
  void DispatchEvent(EventArgs& event) override;
  // Layout attributes first, then `mousechild`, then the control's attributes.
  void SetAttribute(const std::wstring& name, const std::wstring& value) override;
  // Every visible child in list order, later ones on top.
  void PaintChildren(IRenderContext* context, const RECT& dirty) override;
  void LoadImageCaches() override;
  void UnloadImageCaches() override;
  void ClearImageCaches() override;

  // The nearest visible, enabled list item from the index (clamped to the children) in the
  // direction; -1 when there is none. A backward search that finds none searches forward from 0.
  virtual int FindSelectable(int index, bool forward) const;
  virtual Control* GetItemAt(size_t index) const;
  // -1 when the control is not a child.
  virtual int GetItemIndex(Control* control) const;
  // Moves a child to the index; false when it is not a child or the index is not below count.
  virtual bool SetItemIndex(Control* control, size_t index);
  virtual size_t GetCount() const;
  // Appends a child and attaches it to the box's window; false for null.
  virtual bool Add(Control* control);
  // False for null or an index above the count.
  virtual bool AddAt(Control* control, size_t index);
  // Takes a child out and, with auto destroy, destroys it; false when it is not a child.
  virtual bool Remove(Control* control);
  virtual bool RemoveAt(size_t index);
  virtual void RemoveAll();
  virtual bool IsAutoDestroy() const;
  virtual void SetAutoDestroy(bool autoDestroy);
  virtual bool IsDelayedDestroy() const;
  virtual void SetDelayedDestroy(bool delayed);
  virtual bool IsMouseChildEnabled() const;
  virtual void SetMouseChildEnabled(bool enabled);
  virtual Layout* GetLayout() const;
  // Takes the new layout, which then belongs to this box, and deletes the old one.
  virtual void ReplaceLayout(std::unique_ptr<Layout> layout);
  // The raw rectangle less the layout's padding.
  virtual RECT GetContentRect() const;

  // Two children exchange places; nothing when either is not a child. No relayout.
  void SwapChild(Control* first, Control* second);

  // Handlers of descendants' events, added by the skin builder.
  EventHandlerMap& GetSkinBubbledHandlers() { return skinBubbledEvents_; }
  // Handlers of descendants' events, added by program code.
  EventHandlerMap& GetCodeBubbledHandlers() { return codeBubbledEvents_; }

 protected:
  // The children in list order, for derived boxes that lay them out themselves.
  const std::vector<Control*>& GetChildren() const { return children_; }

 private:
  // Destroys a child that left the list: through the window's delayed-destroy list when
  // delayed destroy is set and there is a window, else at once.
  void DestroyChild(Control* child);
  RECT ShrinkByPadding(RECT rect) const;

  EventHandlerMap skinBubbledEvents_;
  std::unique_ptr<Layout> layout_;
  bool autoDestroy_ = true;
  bool delayedDestroy_ = true;
  bool mouseChild_ = true;
  std::vector<Control*> children_;  // owned while auto destroy is set
  EventHandlerMap codeBubbledEvents_;
};

}  // namespace ui
