// The install-path dialog: shows the game folder with the space the game needs and the space
// free there, lets the user pick another parent folder (saved at once) and answers 1 (install)
// or 0 (cancel) to its opener, which starts the installation. UI thread only.
#pragma once

#include <string>

#include "forms/modal_dialog.h"
#include "ui/controls/label.h"

class SetupPathForm : public ModalDialog {
 public:
  // The space the game needs, and the free space below which the free-space text turns red.
  static constexpr uint64_t kNeededBytes = uint64_t{8} << 30;

  std::wstring GetWindowClassName() const override { return L"SetupPathForm"; }
  std::wstring GetSkinFolder() override { return L"setup"; }
  std::wstring GetSkinFile() override { return L"skin.xml"; }
  void InitWindow() override;

  // Shows `path` (the game folder), or with `chosen` the game folder inside the picked parent
  // `path`, which then becomes the saved game folder. When the free space there cannot be
  // read, a notice over this dialog says so and nothing changes.
  void UpdatePath(const std::wstring& path, bool chosen);
  // The free-space text, red below what the game needs.
  void ShowFreeSpace(uint64_t freeBytes);
  void OnConfirm() { (void)Answer(1); }
  void OnCancel() { (void)Answer(0); }
  // Opens the folder picker over this dialog.
  void OnChangePath();

 private:
  bool OnClick(ui::EventArgs* event);

  ui::Label* pathLabel = nullptr;       // borrowed from the window's tree
  ui::Label* needSpaceLabel = nullptr;  // borrowed from the window's tree
  ui::Label* freeSpaceLabel = nullptr;  // borrowed from the window's tree
};
