// The item of a list: an option container that knows its position and its list, hands its
// selection to the list and raises the item events (double click, return, menu). The list sets
// the index and the owner. UI thread only.
#pragma once

#include "ui/controls/option.h"

namespace ui {

class IListOwner;

class ListContainerElement : public OptionTemplate<Box> {
 public:
  // Vertically centred single-line text with an end ellipsis; pointer messages are not taken.
  ListContainerElement();

  // After the show or hide, a hidden item that was selected clears the list's selection; a hide
  // that animates does so when it ends.
  void SetVisibleAnimated(bool visible) override;
  void SetVisible(bool visible) override;
  // Selecting goes through the list (enabled items with a list only); an item cannot unselect
  // itself.
  void Selected(bool select, bool trigger) override;

  int GetIndex() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  IListOwner* GetOwner() const { return owner_; }
  void SetOwner(IListOwner* owner) { owner_ = owner; }
  // Drops the selected state without the option's group step or events; the list sends the
  // item's unselect itself.
  void ClearSelectedState() { this->selected_ = false; }

 protected:
  void HandleMessage(EventArgs& event) override;

 private:
  // A hidden item gives up its selected flag and the list's selection.
  void ReleaseSelectionIfHidden();

  int index_ = -1;
  bool hidePending_ = false;     // an animated hide has not yet hidden the item
  IListOwner* owner_ = nullptr;  // borrowed: the list that holds the item
};

}  // namespace ui
