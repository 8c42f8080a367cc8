// A forms test over the program's own skin archive, with the presenter that shows the context's
// message boxes registered, and waits for the folder picker's runner thread.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "forms/form_dialog_presenter.h"
#include "launcher/launcher_context.h"
#include "platform/backend/headless/headless_backend.h"
#include "tests/forms/forms_fixture.h"
#include "ui/resources/zip_reader.h"
#include "ui/window/global_resources.h"

class InstallFixture : public FormsFixture {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.path() / "launcher" / "save");
    OnUi([this] {
      auto archive = ui::OpenZipReader(L"" SKIN_ARCHIVE_PATH, 0, ui::ZipSourceKind::kFileName, "");
      ASSERT_NE(archive, nullptr);
      ui::GlobalResources::SetResourceZip(std::move(archive));
      ui::GlobalResources::Startup(L"resources\\", L"themes\\default", L"en");
      owner_ = new OwnerWindow();
      ASSERT_TRUE(owner_->Open());
      LauncherContext::GetInstance().SetDialogPresenter(&presenter_);
      LauncherContext::GetInstance().SetMainWindow(owner_->GetHWND());
    });
  }
  void TearDown() override {
    OnUi([] {
      LauncherContext::GetInstance().SetDialogPresenter(nullptr);
      LauncherContext::GetInstance().SetMainWindow(nullptr);
    });
    FormsFixture::TearDown();
  }

  static platform::HeadlessDesktop& Desktop() {
    return platform::HeadlessBackend::Active()->desktop();
  }
  void SetGameFolder(const std::wstring& folder) {
    LauncherContext& context = LauncherContext::GetInstance();
    EnvConfig config = context.GetEnvConfig();
    config.gamePath = folder;
    context.SetEnvConfig(config);
  }
  // Serves the UI thread until `done` holds there; false when it never does. The picker's
  // thread answers at once on the headless display; the limit only ends a broken run.
  bool SettleUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      Settle();
      bool met = false;
      OnUi([&] { met = done(); });
      if (met) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // The framework window of the open window of the class; null when none is open.
  ui::Window* OpenWindowOfClass(const wchar_t* className) {
    ui::Window* found = nullptr;
    OnUi([&] {
      if (const HWND hwnd = FindWindowW(className, nullptr);
          hwnd != nullptr && IsWindowVisible(hwnd)) {
        found = ui::GlobalResources::FindWindowByHandle(hwnd);
      }
    });
    return found;
  }

  FormDialogPresenter presenter_;
};
