#include "forms/options_box.h"

#include <string>

#include "forms/form_text.h"
#include "platform/windows.h"
#include "ui/controls/box.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/option.h"
#include "ui/window/event_args.h"

void OptionsBox::InitWindow() {
  if (auto* root = dynamic_cast<ui::Box*>(GetRoot())) {
    root->GetCodeBubbledHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnClick(event); }));
  }
  if (auto* label = dynamic_cast<ui::Label*>(FindControlByName(L"content"))) {
    SetFormText(*label, content.isId, content.text);
  }
  AddOptions();
  if (auto* ok = dynamic_cast<ui::Button*>(FindControlByName(L"btn_ok"))) {
    SetFormText(*ok, okCaption.isId, okCaption.text);
    ok->SetFocus();
  }
}

void OptionsBox::AddOptions() {
  auto* list = dynamic_cast<ui::Box*>(FindControlByName(L"option_vlist"));
  if (list == nullptr) return;
  for (size_t i = 0; i < options.size(); ++i) {
    auto* option = new ui::Option();
    option->SetClass(L"btn_radio");
    option->SetGroup(boxName);
    SetFormText(*option, optionsAreIds, options[i]);
    if (!list->AddAt(option, i)) {
      delete option;
      continue;
    }
    if (static_cast<int>(i) == selectedIndex) option->Selected(true, false);
    option->SetUTF8DataID(std::to_string(i));
    option->GetCodeEventHandlers()[ui::kEventSelect].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnOptionSelected(event); }));
  }
}

bool OptionsBox::OnOptionSelected(ui::EventArgs* event) {
  // The data id is always the decimal index this dialog gave the option.
  selectedIndex = std::stoi(event->sender->GetUTF8DataID());
  return true;
}

bool OptionsBox::OnClick(ui::EventArgs* event) {
  const std::wstring& name = event->sender->GetName();
  if (name == L"btn_ok") {
    Confirm();
  } else if (name == L"btn_close") {
    (void)Dismiss();
  }
  return true;
}

LRESULT OptionsBox::OnKeyDown(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  // A key that answered is consumed, so it does not also press the focused button.
  handled = wParam == VK_ESCAPE && Dismiss();
  return 0;
}
