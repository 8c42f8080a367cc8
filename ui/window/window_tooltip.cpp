// The window's tooltip: one tool, the window itself, whose text and rectangle are those of the
// control the mouse rests on.
#include "platform/win_commctrl.h"
#include "platform/win_process.h"
#include "platform/win_window.h"
#include "ui/controls/control.h"
#include "ui/window/window.h"

namespace ui {

namespace {

constexpr WORD kInitialTooltipDelay = 200;

}  // namespace

TOOLINFOW Window::ToolInfo() const {
  TOOLINFOW info{};
  info.cbSize = sizeof(TOOLINFOW);
  info.uFlags = TTF_IDISHWND;
  info.hwnd = hwnd_;
  info.uId = reinterpret_cast<UINT_PTR>(hwnd_);
  info.hinst = GetModuleHandleW(nullptr);
  return info;
}

void Window::ShowToolTip(Control* control) {
  std::wstring text = control->GetToolTipText();
  TOOLINFOW info = ToolInfo();
  info.rect = control->GetPos(true);
  info.lpszText = text.data();
  const auto record = reinterpret_cast<LPARAM>(&info);
  if (tooltip_ == nullptr) {
    tooltip_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_,
                               nullptr, info.hinst, nullptr);
    if (tooltip_ == nullptr) return;
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, record);
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELONG(kInitialTooltipDelay, 0));
  }
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, control->GetToolTipWidth());
  SendMessageW(tooltip_, TTM_SETTOOLINFOW, 0, record);
  SendMessageW(tooltip_, TTM_TRACKACTIVATE, TRUE, record);
}

void Window::HideToolTip() {
  if (tooltip_ == nullptr) return;
  TOOLINFOW info = ToolInfo();
  SendMessageW(tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&info));
}

}  // namespace ui
