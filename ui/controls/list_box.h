// A scrolling container with one selected item among its list items: keyboard and wheel
// navigation, scrolling an item into view or to the top, and the select event (42) with the new
// and the previous index. It keeps its items' indices in step with the child order, and the
// selection on the same item through insertions, removals and moves. UI thread only.
#pragma once

#include <memory>
#include <string>

#include "ui/controls/i_list_owner.h"
#include "ui/controls/scrollable_box.h"

namespace ui {

class ListBox : public ScrollableBox, public IListOwner {
 public:
  explicit ListBox(std::unique_ptr<Layout> layout);

  // `scrollselect`, then the scrolling container's attributes.
  void SetAttribute(const std::wstring& name, const std::wstring& value) override;
  // False when the control is not a child or the index is not below the count.
  bool SetItemIndex(Control* control, size_t index) override;
  // The item gets this list and its index; later items are renumbered.
  bool AddAt(Control* control, size_t index) override;
  bool Remove(Control* control) override;
  // Removing the selected item selects the one now at its place, or the nearest earlier one.
  bool RemoveAt(size_t index) override;
  void RemoveAll() override;

  int GetSelectedIndex() const override;
  bool SelectItem(int index, bool takeFocus, bool trigger) override;
  void HandleItemEvent(EventArgs& event) override;
  void EnsureVisible(RECT itemRect) override;
  void StopScroll() override;

  // Scrolls so that the child's top meets the top of the content; false when it is no child,
  // the list cannot scroll or the child lies above the content top.
  virtual bool ScrollItemToTop(Control* control);
  // The same for the first child of exactly that name.
  virtual bool ScrollItemToTopByName(const std::wstring& name);
  // The first visible, non-floating child that reaches the top of the view, or null.
  virtual Control* GetTopItem();

  bool IsScrollSelect() const { return scrollSelect_; }
  void SetScrollSelect(bool scrollSelect) { scrollSelect_ = scrollSelect; }

 protected:
  void HandleMessage(EventArgs& event) override;
  bool ButtonDown(EventArgs& event) override;

  // Selects the item the search from `from` finds, taking the focus and raising events.
  void SelectFound(int from, bool forward);
  // Gives the list items among the children from `first` to `last` their positions.
  void RenumberItems(size_t first, size_t last);

  int currentSelection_ = -1;

 private:
  bool scrollSelect_ = false;
};

}  // namespace ui
