#include "forms/tray_icon.h"

#include "forms/program_icon.h"
#include "update/update_messages.h"

TrayIcon::~TrayIcon() {
  if (data_ != nullptr) Remove();
}

void TrayIcon::Add(HWND owner) {
  owner_ = owner;
  data_ = std::make_unique<NOTIFYICONDATAW>();
  data_->cbSize = sizeof(NOTIFYICONDATAW);
  data_->hWnd = owner;
  data_->uID = 0;
  data_->uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO;
  data_->uCallbackMessage = kNotifyMessage;
  // Null without the icon resource: the back end shows its own icon.
  data_->hIcon = LoadProgramIcon(SM_CXICON, SM_CYICON);
  (void)Shell_NotifyIconW(NIM_ADD, data_.get());
}

void TrayIcon::BuildMenu(const std::vector<std::pair<UINT, std::wstring>>& items) {
  if (menuBar_ != nullptr || popup_ != nullptr) Clear();
  menuBar_ = CreateMenu();
  popup_ = CreatePopupMenu();
  for (const auto& [id, caption] : items) AddItem(id, caption);
  (void)AppendMenuW(menuBar_, MF_POPUP, reinterpret_cast<UINT_PTR>(popup_), L"PopMenu");
}

void TrayIcon::AddItem(UINT id, const std::wstring& caption) {
  if (AppendMenuW(popup_, MF_STRING, id, caption.c_str())) captions_.emplace(id, caption);
}

void TrayIcon::Clear() {
  captions_.clear();
  if (popup_ != nullptr) DestroyMenu(popup_);
  if (menuBar_ != nullptr) DestroyMenu(menuBar_);
  popup_ = nullptr;
  menuBar_ = nullptr;
}

void TrayIcon::Remove() {
  Clear();
  if (data_ != nullptr) (void)Shell_NotifyIconW(NIM_DELETE, data_.get());
  data_.reset();
  owner_ = nullptr;
}

void TrayIcon::OnNotify(LPARAM lParam) {
  switch (LOWORD(lParam)) {
    case WM_LBUTTONDBLCLK:
      SendMessageW(owner_, kShowMainWindowMessage, 0, 0);
      break;
    case WM_RBUTTONDOWN: {
      if (popup_ == nullptr) break;
      POINT cursor{};
      GetCursorPos(&cursor);
      SetForegroundWindow(owner_);
      TrackPopupMenuEx(popup_, TPM_BOTTOMALIGN, cursor.x, cursor.y, owner_, nullptr);
      SendMessageW(owner_, WM_NULL, 0, 0);
      break;
    }
    default:
      break;
  }
}

bool TrayIcon::OnCommand(WPARAM wParam) {
  const UINT id = LOWORD(wParam);
  if (captions_.count(id) == 0) return false;
  SendMessageW(owner_, id, 0, 0);
  return true;
}
