// The real main window over the program's skin, with a worker thread, the game folder set to
// games/Morvandel Game of the test's folder and no game installed, and helpers that read its
// game button and asset pages.
#pragma once

#include <filesystem>
#include <string>

#include "forms/asset_panel.h"
#include "forms/find_named_control.h"
#include "forms/main_form.h"
#include "tests/forms/install_fixture.h"
#include "tests/forms/main_form_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/tab_box.h"

class MainFormAssetsTest : public InstallFixture {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.path() / "launcher" / "save");
    PrepareLauncherFolder();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(worker_.Start());
    RunOn(base::kThreadWorker, [] { LauncherContext::GetInstance().StartWorker(); });
    InstallFixture::SetUp();
    gameFolder_ = Wide(dir_.Sub("games/Morvandel Game"));
    SetGameFolder(gameFolder_);
    OnUi([this] {
      LauncherContext::GetInstance().SetMainWindow(nullptr);
      form_ = MainForm::Open(nullptr);
    });
    ASSERT_NE(form_, nullptr);
    RunTimers();
  }
  void TearDown() override {
    RunOn(base::kThreadWorker, [] {
      LauncherContext::GetInstance().SetState(nullptr);
      LauncherContext::GetInstance().StopWorker();
    });
    OnUi([] {
      const HWND main = LauncherContext::GetInstance().GetMainWindow();
      if (main != nullptr) DestroyWindow(main);
    });
    InstallFixture::TearDown();
  }
  // Before the worker starts: the launcher folder's files that its start reads.
  virtual void PrepareLauncherFolder() {}
  static std::wstring Wide(const std::string& text) { return {text.begin(), text.end()}; }

  template <typename T>
  T* Named(ui::Window* window, const wchar_t* name) {
    return dynamic_cast<T*>(window->FindControlByName(name));
  }
  int Page() {
    int page = -1;
    OnUi([&] { page = Named<ui::TabBox>(form_, L"tab_assets")->GetCurSel(); });
    return page;
  }
  std::wstring GameCaption() {
    std::wstring id;
    OnUi([&] { id = Named<ui::Button>(form_, L"btn_game")->GetTextId(); });
    return id;
  }
  // The text of the named control of the current asset page.
  std::wstring PageText(const wchar_t* name) {
    std::wstring text;
    OnUi([&] {
      auto* tabs = Named<ui::TabBox>(form_, L"tab_assets");
      auto* page = dynamic_cast<ui::Box*>(tabs->GetItemAt(tabs->GetCurSel()));
      const auto matches = [](ui::Control* c, LPVOID data) -> ui::Control* {
        return c->GetName() == static_cast<const wchar_t*>(data) ? c : nullptr;
      };
      if (auto* label = dynamic_cast<ui::Label*>(
              page->FindControl(matches, const_cast<wchar_t*>(name), 0, POINT{}))) {
        text = label->GetText();
      }
    });
    return text;
  }
  // The download page's button (the pre-download pages have controls of that name too); UI
  // thread.
  ui::Button* AssetButton() {
    auto* tabs = Named<ui::TabBox>(form_, L"tab_assets");
    return dynamic_cast<ui::Button*>(
        FindNamedControl(*tabs->GetItemAt(AssetPanel::kPageDownload), L"btn_download_ctrl"));
  }
  void ClickAssetButton() {
    ui::Button* button = nullptr;
    OnUi([&] { button = AssetButton(); });
    ClickControl(form_, button);
  }
  void Snap(const std::string& name) {
    png_uint_32 width = 0;
    EXPECT_FALSE(Snapshot(form_->GetHWND(), name, &width).empty());
  }

  RegisteredThread worker_{"worker", base::kThreadWorker};
  std::wstring gameFolder_;
  MainForm* form_ = nullptr;  // deleted by the framework with its window
};
