// The main window as the launcher opens it, over the test skins, with the forms' dialog
// presenter registered and a worker thread that sends the replies to the game. Update states
// are stood in for by states that do nothing, so a test can make the launcher busy.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/form_dialog_presenter.h"
#include "forms/main_form.h"
#include "launcher/launcher_context.h"
#include "platform/backend/headless/headless_backend.h"
#include "tests/forms/fixture_skins.h"
#include "tests/forms/forms_fixture.h"
#include "tests/forms/stand_in_state.h"
#include "tests/launcher/context_fixture.h"
#include "ui/window/global_resources.h"
#include "update/predownload_control.h"
#include "update/predownload_state.h"
#include "update/state.h"
#include "update/update_messages.h"

class MainFormFixture : public FormsFixture {
 protected:
  void SetUp() override {
    fixture_skins::WriteDialogSkins(
        [this](const std::string& path, const std::string& bytes) { Write(path, bytes); });
    std::filesystem::create_directories("save");
    if (withWorker_) {
      ASSERT_TRUE(worker_.Start());
    }
    StartUi(false);  // the main window is the owner of the dialogs
    RegisterPresenter();
  }
  void RegisterPresenter() {
    OnUi([this] { LauncherContext::GetInstance().SetDialogPresenter(&presenter_); });
  }
  // After the launcher exited: a new UI thread, ready to open the main window again.
  void RestartAfterExit() {
    RestartUi();
    RegisterPresenter();
    form_ = nullptr;
  }
  void TearDown() override {
    SetCurrentState(nullptr);
    SetPreDownload(false);
    if (!ui_->ended()) {
      OnUi([] {
        LauncherContext::GetInstance().SetDialogPresenter(nullptr);
        const HWND main = LauncherContext::GetInstance().GetMainWindow();
        if (main != nullptr) DestroyWindow(main);
        LauncherContext::GetInstance().SetMainWindow(nullptr);
      });
      FormsFixture::TearDown();
    }
  }

  // Opens the main window; false when it was not made.
  bool OpenMain() {
    OnUi([this] { form_ = MainForm::Open([this] { ++fontFaceApplications_; }); });
    if (form_ == nullptr) return false;
    RunTimers();  // the show fade
    return true;
  }
  HWND Main() const { return form_->GetHWND(); }
  template <typename T>
  T* Named(const wchar_t* name) {
    T* found = nullptr;
    OnUi([&] { found = dynamic_cast<T*>(form_->FindControlByName(name)); });
    return found;
  }
  // The window of the open dialog of the class, or null.
  ui::Window* OpenDialog(const wchar_t* className) {
    ui::Window* found = nullptr;
    OnUi([&] {
      if (const HWND hwnd = FindWindowW(className, nullptr)) {
        found = ui::GlobalResources::FindWindowByHandle(hwnd);
      }
    });
    return found;
  }
  platform::HeadlessDesktop& Desktop() { return platform::HeadlessBackend::Active()->desktop(); }
  // The update state and the pre-download machine change on the worker, as the engine changes
  // them (here, without a worker).
  void SetCurrentState(std::unique_ptr<State> state) {
    OnWorker([&] { LauncherContext::GetInstance().SetState(std::move(state)); });
  }
  void SetPreDownload(bool exists) {
    OnWorker([&] { HoldPreDownload(exists ? std::make_unique<PreDownloadState>() : nullptr); });
  }
  void OnWorker(const std::function<void()>& work) {
    if (withWorker_) {
      RunOn(base::kThreadWorker, work);
    } else {
      work();
    }
  }
  void SetCloseToHide(bool on) {
    EnvConfig config = LauncherContext::GetInstance().GetEnvConfig();
    config.closeToHide = on;
    LauncherContext::GetInstance().SetEnvConfig(config);
  }

  // Without a worker, the work the window hands to it is dropped.
  bool withWorker_ = true;
  RegisteredThread worker_{"worker", base::kThreadWorker};
  FormDialogPresenter presenter_;
  MainForm* form_ = nullptr;      // deleted by the framework with its window
  int fontFaceApplications_ = 0;  // UI thread
};
