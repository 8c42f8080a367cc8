// A drop-down list: a box that shows the text of its selected item and, when activated, opens
// a popup window below (or above) itself holding its own list. Items given to the combo go
// into that list, which owns them as a box owns its children; picking one closes the popup,
// updates the selection and raises select (42) on the combo. UI thread only.
#pragma once

#include <memory>
#include <string>

#include "ui/controls/box.h"

namespace ui {

class CComboWnd;
class ListBox;

class Combo : public Box {
 public:
  Combo();
  // Closes an open popup first; the list goes with its items.
  ~Combo() override;

  // Opens the popup and sends click (41) to itself.
  void Activate() override;
  // Closes an open popup.
  void Deactivate() override;
  // The items are the list's.
  size_t GetCount() const override;
  // The item goes into the list and takes pointer messages; always true.
  bool Add(Control* control) override;
  // The item leaves the list and is destroyed, as a box destroys a removed child.
  bool Remove(Control* control) override;
  bool RemoveAt(size_t index) override;
  void RemoveAll() override;
  void SetAttribute(const std::wstring& name, const std::wstring& value) override;

  // The select handler of the list: closes the popup and takes over the list's selection.
  virtual bool OnDropListSelect(EventArgs& event);

  ListBox* GetListBox() const { return dropList_.get(); }
  int GetCurSel() const { return currentSelection_; }
  void SetCurSel(int index) { currentSelection_ = index; }
  // The open popup, or null.
  CComboWnd* GetComboWnd() const { return popup_; }
  // Called by the popup when its native window is gone.
  void OnPopupGone();
  // Pixels; a width of 0 means the combo's width, the height is the popup's maximum.
  SIZE GetDropBoxSize() const { return dropBoxSize_; }
  void SetDropBoxSize(SIZE size) { dropBoxSize_ = size; }
  // Applies the attribute list to the list.
  void SetDropBoxAttributeList(const std::wstring& attributes);
  bool IsPopupTop() const { return popupTop_; }
  void SetPopupTop(bool top) { popupTop_ = top; }

 protected:
  // The selected item's text, with that item's font, padding and normal text colour.
  void PaintText(IRenderContext* context) override;

 private:
  CComboWnd* popup_ = nullptr;  // not owned: it deletes itself when its window is gone
  std::unique_ptr<ListBox> dropList_;
  int currentSelection_ = -1;
  SIZE dropBoxSize_{0, 150};
  std::wstring dropBoxAttributes_;
  bool popupTop_ = false;
};

}  // namespace ui
