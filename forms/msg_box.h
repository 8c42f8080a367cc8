// The launcher's message box: a title, a content and a detail text (language ids or literal
// texts) and up to two buttons, `btn_yes` answering 1 and `btn_no` answering 0. An empty
// caption hides its button. Esc, the system close and a control named `btn_close` answer 0.
// UI thread only.
#pragma once

#include <string>

#include "forms/modal_dialog.h"
#include "ui/controls/button.h"
#include "update/msg_box_request.h"

class MsgBox : public ModalDialog {
 public:
  MsgBox() = default;

  std::wstring GetWindowClassName() const override { return L"MsgBox"; }
  void InitWindow() override;
  LRESULT OnKeyDown(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
  std::wstring GetSkinFolder() override { return L"msgbox"; }
  std::wstring GetSkinFile() override { return L"skin.xml"; }

  // Captions as literal texts, or as language-string ids.
  void SetButtonTexts(const std::wstring& noText, const std::wstring& yesText);
  void SetButtonTextIds(const std::wstring& noId, const std::wstring& yesId);
  // The modal recipe; with swap the two buttons exchange their looks, keeping their roles.
  bool ShowModal(ui::Window* owner, ResultCallback callback, bool swap);

  void OnYes() { (void)Answer(1); }
  void OnNo() { (void)Answer(0); }

  MsgBoxText title;
  MsgBoxText content;
  MsgBoxText detail;

 private:
  bool OnClick(ui::EventArgs* event);
  void SwapButtonLooks();

  bool captionsAreIds_ = false;
  std::wstring noCaption_;
  std::wstring yesCaption_;
  ui::Button* btnNo_ = nullptr;   // borrowed from the window's tree
  ui::Button* btnYes_ = nullptr;  // borrowed from the window's tree
};
