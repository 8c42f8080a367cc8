// A box that shows one of its children, the pages, at a time: selecting a page shows it and
// hides the others, optionally sliding the old page out and the new one in (fade switch), and
// raises select (42) with the new and the previous index. With the fade switch hidden pages
// stay visible, only transparent and deaf to the mouse. UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/controls/box.h"

namespace ui {

class TabBox : public Box {
 public:
  explicit TabBox(std::unique_ptr<Layout> layout);

  // `selectedid` (the current index, set without showing or hiding) and `fadeswitch`.
  void SetAttribute(const std::wstring& name, const std::wstring& value) override;
  // The first visible page added becomes the current one; every other page is hidden.
  bool Add(Control* control) override;
  bool AddAt(Control* control, size_t index) override;
  // Removing the current page makes page 0 current.
  bool Remove(Control* control) override;
  bool RemoveAt(size_t index) override;
  void RemoveAll() override;

  // False for an index out of range; true without change for the current page.
  bool SelectItem(int index);
  // The current page index, -1 for none.
  int GetCurSel() const { return currentIndex_; }

 private:
  // Transparent and deaf to the mouse, and without the fade switch also hidden (animated).
  void HidePageOf(Control* page);
  // Opaque and reachable, and without the fade switch also shown (animated).
  void ShowPageOf(Control* page);
  // The end of the old page's slide: transparent and deaf to the mouse; nothing for an index
  // out of range (the page has left the tab box).
  void HidePage(int index);
  // Starts the page's horizontal slide between the two offsets; the completion is optional.
  void Slide(Control* page, int from, int to, std::function<void()> complete);

  int currentIndex_ = -1;
  bool fadeSwitch_ = false;
};

}  // namespace ui
