// The pre-download progress popup: a borderless window above the pre-download panel, shown
// while the mouse rests on the download page's hint, with the size progress, the time left and
// the speed. Never modal; its owner keeps working. UI thread only.
#pragma once

#include <string>

#include "ui/controls/label.h"
#include "ui/window/window_impl_base.h"

class PreDlcPopupForm : public ui::WindowImplBase {
 public:
  std::wstring GetWindowClassName() const override { return L"PreDlcPopupForm"; }
  std::wstring GetSkinFolder() override { return L"predlc"; }
  std::wstring GetSkinFile() override { return L"popup_skin.xml"; }
  void InitWindow() override;
  // Gives the focus back to the owner, then closes as every window does.
  void Close(UINT code = 0) override;

  // Opens a popup over `main` with its bottom right corner a small margin inside the main
  // window's right edge and above `anchor` (in the main window's coordinates), never at a
  // negative position. Null when the window could not be made.
  static PreDlcPopupForm* ShowAt(ui::Window& main, const RECT& anchor, const std::wstring& size,
                                 const std::wstring& time, const std::wstring& speed);

  void SetSize(const std::wstring& size);
  void SetTimeAndSpeed(const std::wstring& time, const std::wstring& speed);

 private:
  ui::Label* sizeLabel_ = nullptr;   // borrowed: "text_dlc_size"
  ui::Label* timeLabel_ = nullptr;   // borrowed: "text_dlc_time"
  ui::Label* speedLabel_ = nullptr;  // borrowed: "text_dlc_speed"
};
