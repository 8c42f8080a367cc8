/*
 * Creates, places and fills the small progress window that belongs to the main window. ShowAt
 * creates it hidden, measures it, moves it into place and only then shows it and sets the real
 * texts. The caller keeps the returned pointer to update the texts through SetSize and
 * SetTimeAndSpeed.
 */
#include "forms/predlc_popup_form.h"

#include <algorithm>

#include "platform/windows.h"
#include "ui/window/dpi_scale.h"

namespace {

// Before DPI scaling; ShowAt scales it.
constexpr int kMargin = 5;

// The window's rectangle without its shadow ring.
RECT BareRect(const ui::Window& window) {
  RECT rect{};
  GetWindowRect(window.GetHWND(), &rect);
  // With an inset of 10 on each side, a window from 0 to 320 counts as 10 to 310.
  if (window.GetShadow().IsAttached()) {
    const RECT& inset = window.GetShadow().GetShadowCorner();
    rect.left += inset.left;
    rect.top += inset.top;
    rect.right -= inset.right;
    rect.bottom -= inset.bottom;
  }
  return rect;
}

void SetLabel(ui::Label* label, const std::wstring& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

void PreDlcPopupForm::InitWindow() {
  sizeLabel_ = dynamic_cast<ui::Label*>(FindControlByName(L"text_dlc_size"));
  timeLabel_ = dynamic_cast<ui::Label*>(FindControlByName(L"text_dlc_time"));
  speedLabel_ = dynamic_cast<ui::Label*>(FindControlByName(L"text_dlc_speed"));
  // Placeholders until the caller's values arrive.
  SetSize(L"(0.00GB/0.00GB)");
  SetTimeAndSpeed(L"00:00:00", L"0.00MB/S");
}

void PreDlcPopupForm::Close(UINT code) {
  // Done before the base class closes the window, because the owner is looked up through the
  // popup's own handle.
  if (const HWND owner = GetWindow(GetHWND(), GW_OWNER)) SetFocus(owner);
  ui::WindowImplBase::Close(code);
}

PreDlcPopupForm* PreDlcPopupForm::ShowAt(ui::Window& main, const RECT& anchor,
                                         const std::wstring& size, const std::wstring& time,
                                         const std::wstring& speed) {
  auto* popup = new PreDlcPopupForm();
  if (popup->Create(main.GetHWND(), L"PreDlcPopupForm", WS_POPUP, 0, true, RECT{}) == nullptr) {
    return nullptr;
  }
  SetFocus(popup->GetHWND());
  const RECT own = BareRect(*popup);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  const int margin = ui::DpiScale::GetInstance().ScaleInt(kMargin);
  const RECT frame = BareRect(main);
  // With a right edge at 1200, a width of 300 and a margin of 5, x is 895. With the frame's top at
  // 100, the anchor at 600 and a height of 120, y is 700 - 5 - 120 = 575.
  const int x = std::max(0, static_cast<int>(frame.right) - width - margin);
  const int y = std::max(0, static_cast<int>(frame.top + anchor.top) - margin - height);
  MoveWindow(popup->GetHWND(), x, y, width, height, FALSE);
  popup->ShowWindow(true, true);
  // The labels are null until InitWindow has found them, so the texts cannot be set before Create.
  popup->SetSize(size);
  popup->SetTimeAndSpeed(time, speed);
  return popup;
}

void PreDlcPopupForm::SetSize(const std::wstring& size) { SetLabel(sizeLabel_, size); }

void PreDlcPopupForm::SetTimeAndSpeed(const std::wstring& time, const std::wstring& speed) {
  SetLabel(timeLabel_, time);
  SetLabel(speedLabel_, speed);
}
