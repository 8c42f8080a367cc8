// The short-lived thread that hosts one modal dialog.
#pragma once

#include <memory>

#include "base/thread.h"
#include "base/waitable_event.h"
#include "ui/window/modal_wnd_base.h"

namespace comp {

class AsyncModalRunner : public base::Thread {
 public:
  class Delegate {
   public:
    virtual ~Delegate() = default;
    // On the runner's thread, after the dialog's modal call returned, just before the thread
    // ends.
    virtual void OnRunnerExit(AsyncModalRunner* runner) = 0;
  };

  explicit AsyncModalRunner(Delegate* delegate);
  // Ends a dialog that is still open (WM_QUIT to the thread), waits for the thread and then
  // deletes the dialog.
  ~AsyncModalRunner() override;

  // Takes the dialog to host; a dialog held before is deleted. Before StartAndWait only.
  void SetDialog(std::unique_ptr<ModalWndBase> dialog);

  // Starts the thread and waits until it runs; true when it does.
  bool StartAndWait();

  // Posts WM_QUIT to a started thread, once.
  void PostQuit();

 protected:
  void Run() override;

 private:
  bool started_ = false;     // owner's thread only
  bool quitPosted_ = false;  // owner's thread only
  Delegate* delegate_;       // borrowed: the manager outlives its runners
  base::WaitableEvent startEvent_;
  std::unique_ptr<ModalWndBase> dialog_;  // set before the thread starts, deleted after it ended
};

}  // namespace comp
