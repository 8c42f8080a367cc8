// One tab of the main window's news, built from "main/tab_label.xml": the title `tab_name`,
// lit while the pointer is over the tab, and the bar `tab_line` under the current tab.
// UI thread only.
#pragma once

#include "ui/controls/label.h"
#include "ui/controls/list_container_element.h"

namespace MainComponents {

class TabLabel : public ui::ListContainerElement {
 public:
  // Finds the title and the bar and follows the pointer entering and leaving the tab.
  void Bind();
  void Forget();
  // Null when the skin lacks them.
  ui::Label* name() const { return name_; }
  ui::Control* line() const { return line_; }

 private:
  bool OnMouseEnter();
  bool OnMouseLeave();

  ui::Label* name_ = nullptr;    // borrowed from the element's children
  ui::Control* line_ = nullptr;  // borrowed from the element's children
};

}  // namespace MainComponents
