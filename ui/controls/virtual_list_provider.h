// The data behind a virtual list, implemented by the list's owner: it makes the few element
// controls the list re-uses and writes one data item into an element when the list asks.
// Called on the UI thread.
#pragma once

namespace ui {

class Control;

class VirtualListProvider {
 public:
  virtual ~VirtualListProvider() = default;

  // A new, empty element; the list takes ownership.
  virtual Control* CreateElement() = 0;
  // Writes data item `index` into the element.
  virtual void FillElement(Control* control, int index) = 0;
  virtual int GetElementCount() = 0;
};

}  // namespace ui
