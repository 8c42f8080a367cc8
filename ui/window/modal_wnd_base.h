// A dialog with a modal loop of its own, which an asynchronous modal runner hosts on a thread
// of its own so that the UI thread keeps running while the dialog is open.
#pragma once

class ModalWndBase {
 public:
  virtual ~ModalWndBase() = default;
  // Runs the dialog's modal loop on the calling thread and returns when the dialog closes.
  // A WM_QUIT posted to that thread ends the loop as well. The dialog hands its result to the
  // UI thread itself.
  virtual void RunModal() = 0;
};
