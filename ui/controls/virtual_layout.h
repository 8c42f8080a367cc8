// The column layout of a virtual list: while the list has fewer elements than data items it
// reports the height of all data rows, so that the scroll range covers the whole data set, and
// lets the list place its re-used elements; otherwise it is a plain column. UI thread only.
#pragma once

#include "ui/controls/vlayout.h"

namespace ui {

class VirtualLayout : public VLayout {
 public:
  SIZE LayoutChildren(const std::vector<Control*>& children, RECT rect) override;
};

}  // namespace ui
