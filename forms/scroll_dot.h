// One page dot of the main window's poster pager, built from "main/scroll_dot.xml": the pager
// disables the current page's dot so that it shows the filled image. UI thread only.
#pragma once

#include "ui/controls/list_container_element.h"

namespace MainComponents {

class ScrollDot : public ui::ListContainerElement {
 public:
  // Finds `btn_dot` in the built skin.
  void Bind();
  // Null when the skin lacks it.
  ui::Control* dot() const { return dot_; }

 private:
  ui::Control* dot_ = nullptr;  // borrowed from the element's children
};

}  // namespace MainComponents
