/*
 * Runs the install-path dialog: it shows a folder with its needed and free space, and takes
 * another one from the picker. Opening the dialog and picking a folder both go through UpdatePath,
 * but only a picked folder is saved. The space is read before anything else, so a failed read
 * leaves labels and settings as they were.
 */
#include "forms/setup_path_form.h"

#include "base/folder_util.h"
#include "forms/asset_text_format.h"
#include "forms/folder_dialog.h"
#include "forms/game_folder_change.h"
#include "forms/install_folder.h"
#include "launcher/launcher_context.h"
#include "ui/controls/box.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/event_args.h"

void SetupPathForm::InitWindow() {
  if (auto* root = dynamic_cast<ui::Box*>(GetRoot())) {
    // One handler on the root receives the clicks that bubble up from the buttons, and OnClick
    // sorts them by control name. Renaming a button in the skin therefore disconnects it.
    root->GetCodeBubbledHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnClick(event); }));
  }
  pathLabel = dynamic_cast<ui::Label*>(FindControlByName(L"text_set_path"));
  needSpaceLabel = dynamic_cast<ui::Label*>(FindControlByName(L"lable_need_space"));
  freeSpaceLabel = dynamic_cast<ui::Label*>(FindControlByName(L"lable_free_space"));
  // False: this folder is already the saved one, so it is shown as it stands.
  UpdatePath(LauncherContext::GetInstance().GetEnvConfig().gamePath, false);
}

bool SetupPathForm::OnClick(ui::EventArgs* event) {
  const std::wstring& name = event->sender->GetName();
  if (name == L"btn_ok") {
    OnConfirm();
  } else if (name == L"btn_change") {
    OnChangePath();
  } else if (name == L"btn_close") {
    OnCancel();
  }
  return true;
}

void SetupPathForm::UpdatePath(const std::wstring& path, bool chosen) {
  LauncherContext& context = LauncherContext::GetInstance();
  uint64_t totalBytes = 0;
  uint64_t freeBytes = 0;
  if (!GetDiskSpaceW(path, totalBytes, freeBytes)) {
    context.ShowMsgBox(GetHWND(), L"STRING_ERROR_NOTICE", L"STRING_ERROR_INVALID_DISKSPACE", L"",
                       L"STRING_CONFIRM", nullptr, false);
    return;
  }
  // A picked path is the parent, so the install folder is composed from it; the free space was
  // read for the picked path itself.
  const std::wstring folder = chosen ? ComposeInstallFolder(path) : path;
  if (chosen) ChangeGameFolder(folder);
  if (pathLabel != nullptr) pathLabel->SetText(folder);
  if (needSpaceLabel != nullptr) {
    needSpaceLabel->SetText(
        FormatLanguageText(L"STRING_INSTALL_NEED_SPACE", FormatSizeText(kNeededBytes)));
  }
  ShowFreeSpace(freeBytes);
}

void SetupPathForm::ShowFreeSpace(uint64_t freeBytes) {
  if (freeSpaceLabel == nullptr) return;
  freeSpaceLabel->SetText(
      FormatLanguageText(L"STRING_INSTALL_FREE_SPACE", FormatSizeText(freeBytes)));
  // Exactly 8 GiB (8589934592 bytes) free still gives the normal colour; one byte less gives red.
  // The colour only informs: btn_ok answers 1 either way.
  freeSpaceLabel->SetStateTextColor(ui::kControlStateNormal,
                                    freeBytes < kNeededBytes ? L"red" : L"graya2");
  freeSpaceLabel->Invalidate();
}

void SetupPathForm::OnChangePath() {
  auto onPicked = MakeWeakCallback([this](int ok, const std::wstring& picked) {
    // An empty path is no folder: the same as a cancel.
    if (ok != 0 && !picked.empty()) UpdatePath(picked, true);
  });
  FolderDialog::Open(GetHWND(), ui::LangStringTable::GetInstance().GetText(L"STRING_SELECT_PATH"),
                     onPicked);
}
