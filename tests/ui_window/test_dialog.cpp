#include "tests/ui_window/test_dialog.h"

#include "base/thread_registry.h"

namespace {
constexpr wchar_t kClass[] = L"ModalRunnerTestDialog";
}  // namespace

void TestDialog::RunModal() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = &Procedure;
  windowClass.lpszClassName = kClass;
  RegisterClassExW(&windowClass);
  const HWND window =
      CreateWindowExW(0, kClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  probe_->openedOn.set_value(GetCurrentThreadId());
  probe_->opened.set_value(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  if (IsWindow(window)) DestroyWindow(window);
  base::ThreadRegistry::Instance().PostTask(base::kThreadUI, [probe = probe_, value = picked_] {
    probe->result.set_value({value, GetCurrentThreadId()});
  });
}

LRESULT CALLBACK TestDialog::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TestDialog*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_APP && self != nullptr) {
    self->picked_ = static_cast<int>(wParam);
    DestroyWindow(hwnd);
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(hwnd, message, wParam, lParam);
}
