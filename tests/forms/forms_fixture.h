// Surroundings of a forms test: a launcher folder made current with the skin files a test
// writes, a private window station, a UI thread registered as kThreadUI with its UI loop (the
// forms live there), the framework's timers driven by the test, and a framework owner window.
// Each test runs in its own process, so the context singleton is fresh too.
#pragma once

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/window_surface.h"
#include "platform/windows.h"
#include "tests/forms/forms_ui_thread.h"
#include "tests/launcher/temp_dir.h"
#include "tests/ui_window/driven_timers.h"
#include "tests/ui_window/png_fixture.h"
#include "ui/controls/control.h"
#include "ui/window/global_resources.h"
#include "ui/window/window.h"

// A plain framework window that stands for the main window a dialog is shown over.
class OwnerWindow : public ui::Window {
 public:
  std::wstring GetWindowClassName() const override { return L"FormsTestOwner"; }
  bool Open() {
    if (Create(nullptr, L"owner", WS_POPUP, 0, false, RECT{0, 0, 800, 600}) == nullptr) {
      return false;
    }
    Init(GetHWND());
    ::ShowWindow(GetHWND(), SW_SHOWNORMAL);
    return true;
  }
};

class FormsFixture : public ::testing::Test {
 protected:
  FormsFixture() {
    setenv("XDG_RUNTIME_DIR", dir_.Sub("runtime").c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir_.Sub("config").c_str(), 1);
    setenv("XDG_DATA_HOME", dir_.Sub("data").c_str(), 1);
    std::filesystem::create_directories(dir_.path() / "runtime");
    std::filesystem::permissions(dir_.path() / "runtime", std::filesystem::perms::owner_all);
    std::filesystem::create_directories(dir_.path() / "launcher");
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path() / "launcher");
    ui_ = std::make_unique<FormsUiThread>();
  }
  ~FormsFixture() override { std::filesystem::current_path(previousFolder_); }

  void TearDown() override {
    ui_->RunOn([this] {
      if (owner_ != nullptr && IsWindow(owner_->GetHWND())) DestroyWindow(owner_->GetHWND());
      delete owner_;
      owner_ = nullptr;
      ui::GlobalResources::Shutdown();
    });
  }

  // Writes a file below the launcher folder.
  void Write(const std::string& relative, const std::string& content) {
    dir_.WriteFile("launcher/" + relative, content);
  }
  // Starts the global resources over the files written so far, and opens the owner window
  // when asked to.
  void StartUi(bool withOwner = true) {
    ui_->RunOn([this, withOwner] {
      ui::GlobalResources::SetResourceZip(nullptr);
      ui::GlobalResources::Startup(L"resources\\", L"themes\\default", L"en");
      if (!withOwner) return;
      owner_ = new OwnerWindow();
      ASSERT_TRUE(owner_->Open());
    });
  }
  // A new UI thread, without an owner window, after a test ended the loop of the last one (as
  // the main window does when the launcher exits).
  void RestartUi() {
    ui_.reset();
    ui_ = std::make_unique<FormsUiThread>();
    OnUi([] { ui::GlobalResources::Shutdown(); });
    StartUi(false);
  }
  // Runs `work` on the UI thread; the tasks posted there before have run when it returns.
  void OnUi(std::function<void()> work) { ASSERT_TRUE(ui_->RunOn(std::move(work))); }
  // Dispatches, on the UI thread, every message waiting there, then runs the tasks those
  // messages posted (and the messages they posted in turn).
  void Settle() {
    for (int round = 0; round < 3 && !ui_->ended(); ++round) {
      ui_->RunOn([] {
        MSG msg;
        // A pending quit is left for the loop, which then ends.
        while (!PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) &&
               PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
          TranslateMessage(&msg);
          DispatchMessageW(&msg);
        }
      });
    }
  }
  // Lets the framework's timers run well past every fade, then the messages they posted.
  void RunTimers() {
    Settle();
    ui_->RunOn([this] { timers_.PollAt(timers_.NowMs() + 1000); });
    Settle();
  }
  // Posts a message to a window and waits until the UI thread has handled it and what it
  // posted to the UI thread in turn.
  void PostTo(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    PostMessageW(window, msg, wParam, lParam);
    Settle();
  }
  // A left click in the middle of the named control of a window.
  void Click(ui::Window* window, const wchar_t* name) {
    ui::Control* control = nullptr;
    OnUi([&] { control = window->FindControlByName(name); });
    ClickControl(window, control);
  }
  // A left click in the middle of a control of the window.
  void ClickControl(ui::Window* window, ui::Control* control) {
    ASSERT_NE(control, nullptr);
    POINT centre{};
    OnUi([&] {
      const RECT pos = control->GetPos(true);
      centre = POINT{(pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2};
    });
    PostMessageW(window->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    PostTo(window->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
  }
  // The window's current pixels as straight RGBA, through a PNG file written in the folder.
  // With FORMS_SNAPSHOT_DIR set, a copy of the file is kept there.
  std::vector<uint32_t> Snapshot(HWND window, const std::string& name, png_uint_32* width) {
    const std::string path = dir_.Sub(name);
    std::string error;
    bool written = false;
    OnUi([&] {
      InvalidateRect(window, nullptr, FALSE);
      UpdateWindow(window);
      written = platform::WriteWindowPng(window, path, &error);
    });
    EXPECT_TRUE(written) << error;
    if (const char* keep = getenv("FORMS_SNAPSHOT_DIR"); keep != nullptr && written) {
      std::error_code ignored;
      std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                 std::filesystem::copy_options::overwrite_existing, ignored);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint32_t> pixels(static_cast<size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    *width = image.width;
    return pixels;
  }

  TempDir dir_;
  InstalledDrivenTimers timers_;
  std::unique_ptr<FormsUiThread> ui_;
  OwnerWindow* owner_ = nullptr;  // UI thread

 private:
  std::filesystem::path previousFolder_;
};
