// What shows the launcher's dialogs: the forms implement it and register it with the
// LauncherContext at start-up, so the launcher core and the update engine can ask for dialogs
// without seeing the forms. Called on the UI thread.
#pragma once

#include "launcher/options_box_request.h"
#include "update/msg_box_request.h"

class DialogPresenter {
 public:
  virtual ~DialogPresenter() = default;
  // Each shows nothing, dropping the callback, when no owner window is found.
  virtual void ShowMsgBox(const MsgBoxRequest& request) = 0;
  virtual void ShowOptionsBox(const OptionsBoxRequest& request) = 0;
};
