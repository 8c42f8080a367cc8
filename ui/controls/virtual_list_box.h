// A list for long data sets: it creates at most a budget of element controls, asks a data
// provider for the number of data items and for each element's contents, and while the user
// scrolls moves the same elements to the rows in view and refills them. Its layout reports the
// height of all rows. Arrow keys neither select nor scroll. UI thread only.
#pragma once

#include <memory>

#include "ui/controls/list_box.h"

namespace ui {

class VirtualListProvider;

class VirtualListBox : public ListBox {
 public:
  // A list over a virtual layout.
  VirtualListBox();
  explicit VirtualListBox(std::unique_ptr<Layout> layout);

  // Re-arranges the elements when the rectangle changed while they do not cover the data.
  void SetPos(RECT rect) override;
  // Clears the selection, the elements and the scroll position; the next layout arranges anew.
  void RemoveAll() override;
  // Remembers the position it leaves, then moves the elements that scrolled out of view.
  void SetScrollPos(SIZE size) override;

  // Not owned; it must outlive the list. Without one the list has no data items.
  virtual void SetDataProvider(VirtualListProvider* provider);
  virtual void SetElementHeight(int height);
  // Creates up to `budget` elements and fills them with the first data items.
  virtual void InitElement(int budget);
  // Brings the elements in line with the data after it changed.
  virtual void Refresh();
  // Hooks for arrow keys; nothing here.
  virtual void OnArrowKeyDown(int key);
  virtual void OnArrowKeyUp(int key);

  // The provider's item count, 0 without a provider.
  int GetItemCount() const;
  int GetElementHeight() const { return elementHeight_; }
  // Whether the elements are fewer than the data items, so that they are re-used.
  bool IsVirtual() const;
  // Places the elements on the rows around the view and refills them; without force only when
  // the view moved past the rows they cover. Called by the virtual layout and when scrolling.
  void ArrangeElements(bool force);

 protected:
  void HandleMessage(EventArgs& event) override;

 private:
  // Puts an element on the row starting at `top` (content coordinates) and fills it with the
  // data item when that exists; an element past the data keeps its contents.
  void PlaceElement(size_t element, LONG top, int item);

  VirtualListProvider* provider_ = nullptr;  // borrowed
  int elementHeight_ = 0;
  int budget_ = 0;
  int previousScrollPos_ = 0;
  bool arrangedOnce_ = false;
};

}  // namespace ui
