// The pre-download dialog: asks the user to confirm a pre-download of the next game version and
// shows its size and the space free where it goes. Answers 1 (confirm) or 0 (cancel) once.
// UI thread only.
#pragma once

#include <string>

#include "forms/modal_dialog.h"
#include "ui/controls/label.h"

class PreDlcForm : public ModalDialog {
 public:
  std::wstring GetWindowClassName() const override { return L"PreDlcForm"; }
  std::wstring GetSkinFolder() override { return L"predlc"; }
  std::wstring GetSkinFile() override { return L"skin.xml"; }
  void InitWindow() override;

  // The pre-download's size and the space free in the pre-download folder; a failed space
  // query leaves its label empty.
  void RefreshValues();
  void OnConfirm() { (void)Answer(1); }
  void OnCancel() { (void)Answer(0); }

 private:
  bool OnClick(ui::EventArgs* event);

  ui::Label* sizeValue = nullptr;   // borrowed: "text_size_value"
  ui::Label* spaceValue = nullptr;  // borrowed: "text_space_value"
};
