// Shows the dialogs that the launcher core and the update engine ask for: a message box over
// the given window or the main window, an options box over the main window. Registered with
// the LauncherContext at start-up; UI thread only.
#pragma once

#include "launcher/dialog_presenter.h"

namespace ui {
class Window;
}

class FormDialogPresenter : public DialogPresenter {
 public:
  void ShowMsgBox(const MsgBoxRequest& request) override;
  void ShowOptionsBox(const OptionsBoxRequest& request) override;

 private:
  // The framework window of `owner`, else of the context's main window; null when none.
  static ui::Window* FindOwner(HWND owner);
};
