/*
 * Fills the two value labels of the pre-download dialog and turns button clicks into its answer.
 * InitWindow hooks the clicks, finds and empties the labels, adapts the rows for Arabic and then
 * calls RefreshValues, which can run again later to show newer numbers. OnClick tells the buttons
 * apart by control name.
 */
#include "forms/predlc_form.h"

#include "base/folder_util.h"
#include "base/launcher_dirs.h"
#include "forms/asset_text_format.h"
#include "launcher/launcher_context.h"
#include "platform/windows.h"
#include "ui/controls/box.h"
#include "ui/window/event_args.h"

namespace {

// The settings' language index of Arabic, whose values stand before their titles.
constexpr int kArabicLanguageType = 13;

}  // namespace

void PreDlcForm::InitWindow() {
  if (auto* root = dynamic_cast<ui::Box*>(GetRoot())) {
    root->GetCodeBubbledHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnClick(event); }));
  }
  sizeValue = dynamic_cast<ui::Label*>(FindControlByName(L"text_size_value"));
  spaceValue = dynamic_cast<ui::Label*>(FindControlByName(L"text_space_value"));
  // Emptied first because RefreshValues leaves the space label alone when the disk query fails;
  // the skin's own text would remain otherwise.
  for (ui::Label* label : {sizeValue, spaceValue}) {
    if (label != nullptr) label->SetText(L"");
  }
  if (LauncherContext::GetInstance().GetEnvConfig().languageType == kArabicLanguageType) {
    const wchar_t* const rows[][3] = {{L"size_box", L"text_size_title", L"text_size_value"},
                                      {L"space_box", L"text_space_title", L"text_space_value"}};
    for (const auto& [rowName, titleName, valueName] : rows) {
      auto* row = dynamic_cast<ui::Box*>(FindControlByName(rowName));
      ui::Control* title = FindControlByName(titleName);
      ui::Control* value = FindControlByName(valueName);
      // A row that lacks one of its three controls keeps the skin's order, and the other row is
      // still handled.
      if (row == nullptr || title == nullptr || value == nullptr) continue;
      row->SetAttribute(L"halign", L"right");
      row->SwapChild(title, value);
    }
  }
  RefreshValues();
}

void PreDlcForm::RefreshValues() {
  if (sizeValue != nullptr) {
    const int64_t size = LauncherContext::GetInstance().preDownloadSize.load();
    // A negative size would turn into a huge number in the unsigned cast, so it is shown as 0.
    sizeValue->SetText(FormatSizeText(size > 0 ? static_cast<uint64_t>(size) : 0));
  }
  uint64_t totalBytes = 0;
  uint64_t freeBytes = 0;
  // Without the label the disk is not queried at all.
  if (spaceValue != nullptr && GetDiskSpaceA(GetPreDownloadDirA(), totalBytes, freeBytes)) {
    spaceValue->SetText(FormatSizeText(freeBytes));
  }
}

// Hooked on the root for bubbled clicks, so one handler serves all three buttons; clicks from
// other controls match no name and do nothing.
bool PreDlcForm::OnClick(ui::EventArgs* event) {
  const std::wstring& name = event->sender->GetName();
  if (name == L"btn_confirm") {
    OnConfirm();
  } else if (name == L"btn_cancel" || name == L"btn_close") {
    OnCancel();
  }
  return true;
}
