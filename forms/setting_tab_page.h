// The base of the settings window's pages: an item of the window's page list that knows its
// window and finds its own controls once its skin is built. UI thread only.
#pragma once

#include <string>

#include "ui/controls/list_container_element.h"

class SettingForm;

namespace SettingComponents {

class TabPage : public ui::ListContainerElement {
 public:
  virtual void InitPage(std::wstring name, SettingForm* form);
  virtual void ForgetControls();
  // Follows the update engine's published state (the version information changed).
  virtual void RefreshState() {}
  // The page list scrolls: drop-downs of the page close.
  virtual void CloseDropDowns() {}

 protected:
  // The page's own control of that name and class, or null.
  template <typename T>
  T* FindPageControl(const std::wstring& name) {
    return dynamic_cast<T*>(FindNamed(name));
  }

  SettingForm* form = nullptr;  // borrowed: the window that holds the page

 private:
  ui::Control* FindNamed(const std::wstring& name);
};

}  // namespace SettingComponents
