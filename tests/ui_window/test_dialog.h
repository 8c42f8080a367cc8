// A dialog for the modal runner tests: a message-only window with a modal loop of its own on
// the runner's thread. WM_APP with a wParam picks that value and closes the dialog; the loop
// also ends on a WM_QUIT from outside. The dialog then hands its result (the picked value, or
// -1 when it was told to quit) to the UI thread as a task, as a real dialog does.
#pragma once

#include <future>
#include <memory>

#include "platform/windows.h"
#include "ui/window/modal_wnd_base.h"

struct TestDialogProbe {
  struct Result {
    int value;
    DWORD thread;  // the thread the result task ran on
  };
  std::promise<HWND> opened;  // set on the runner's thread once the window exists
  std::promise<DWORD> openedOn;
  std::promise<Result> result;
  std::promise<DWORD> deletedOn;

  std::future<HWND> openedFuture = opened.get_future();
  std::future<DWORD> openedOnFuture = openedOn.get_future();
  std::future<Result> resultFuture = result.get_future();
  std::future<DWORD> deletedOnFuture = deletedOn.get_future();
};

class TestDialog : public ModalWndBase {
 public:
  explicit TestDialog(std::shared_ptr<TestDialogProbe> probe) : probe_(std::move(probe)) {}
  ~TestDialog() override { probe_->deletedOn.set_value(GetCurrentThreadId()); }

  void RunModal() override;

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  std::shared_ptr<TestDialogProbe> probe_;
  int picked_ = -1;
};
