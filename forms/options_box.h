// The options dialog: a content text, one radio button per option in `option_vlist` and a
// confirming `btn_ok`. OK and the system close report the option selected at that moment;
// Esc and a control named `btn_close` close without a result. UI thread only.
#pragma once

#include <string>
#include <vector>

#include "forms/modal_dialog.h"

class OptionsBox : public ModalDialog {
 public:
  struct Text {
    bool isId = false;
    std::wstring text;
  };

  OptionsBox() = default;

  std::wstring GetWindowClassName() const override { return L"OptionsBox"; }
  void InitWindow() override;
  LRESULT OnKeyDown(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
  std::wstring GetSkinFolder() override { return L"optionsbox"; }
  std::wstring GetSkinFile() override { return L"skin.xml"; }

  // Ends the dialog with the current choice.
  void Confirm() { (void)Answer(selectedIndex); }

  // Set before the window is made.
  Text content;
  std::wstring boxName;  // also the options' radio group
  bool optionsAreIds = false;
  std::vector<std::wstring> options;
  int selectedIndex = 0;
  Text okCaption;

 private:
  // Closing the box takes the current choice.
  void AnswerClose() override { Confirm(); }
  bool OnClick(ui::EventArgs* event);
  bool OnOptionSelected(ui::EventArgs* event);
  void AddOptions();
};
