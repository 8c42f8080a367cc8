// One tab of the settings window's tab list: a list item with its caption label.
#pragma once

#include "ui/controls/label.h"
#include "ui/controls/list_container_element.h"

namespace SettingComponents {

class TabLabel : public ui::ListContainerElement {
 public:
  ui::Label* nameLabel = nullptr;  // borrowed: "tab_name" inside this item
};

}  // namespace SettingComponents
