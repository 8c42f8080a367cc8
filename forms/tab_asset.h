// The pages of the main window's asset panel. The base is the empty page; each page finds its
// controls once its skin is built, drops them before it goes away, and rewrites its texts when
// it is selected or the language changes. UI thread only.
#pragma once

#include <string>

#include "ui/controls/vbox.h"

namespace MainComponents {

class TabAsset : public ui::VBox {
 public:
  virtual void BindControls() {}
  virtual void ForgetControls() {}
  virtual void RefreshTexts() {}

 protected:
  // The page's own control of that name and class (pages share names such as "progress"),
  // or null.
  template <typename T>
  T* FindPageControl(const std::wstring& name) {
    return dynamic_cast<T*>(FindNamed(name));
  }

 private:
  ui::Control* FindNamed(const std::wstring& name);
};

}  // namespace MainComponents
