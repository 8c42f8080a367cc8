// The main window as the launcher opens it, over the real Chromium runtime: the activity page,
// served on loopback, drawn inside the window's browser view; closing the window leaving no
// browser process; and without the browser program, the placeholder in a working window.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "browser/cef_control.h"
#include "browser/cef_manager.h"
#include "forms/cef_dummy_control.h"
#include "platform/browser/browser_runtime.h"
#include "platform/browser/cef_runtime_api.h"
#include "platform/browser/chromium/chromium_process.h"
#include "platform/browser/chromium/chromium_runtime.h"
#include "platform/kernel/utf_convert.h"
#include "tests/browser_chromium/process_group.h"
#include "tests/forms/main_form_fixture.h"

namespace {

// A white page with a block of a known colour at a known place of the page.
constexpr char kBlockPage[] = R"PAGE(<html><body style="margin:0;background:#fff">
<div style="position:absolute;left:40px;top:30px;width:100px;height:60px;background:rgb(200,30,60)"></div>
</body></html>)PAGE";

class MainFormChromiumTest : public MainFormFixture {
 protected:
  void SetUp() override {
    if (!platform::ChromiumProcess::FindProgram(platform::ChromiumProcess::kProgramName))
      GTEST_SKIP() << "chromium-headless-shell is not installed (tools/setup.sh)";
    StartServerAndWindow();
    CefSettings settings;
    ASSERT_TRUE(comp::CefManager::GetInstance().Initialize(
        platform::Utf8ToWide(dir_.Sub("cef_temp/")), settings));
    LauncherContext::GetInstance().activityAddr =
        "http://127.0.0.1:" + std::to_string(port_) + "/block.html?from=launcher";
  }
  void StartServerAndWindow() {
    server_.Get("/block.html", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(kBlockPage, "text/html");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    serving_ = std::thread([this] { server_.listen_after_bind(); });
    MainFormFixture::SetUp();
  }
  void TearDown() override {
    if (!serving_.joinable()) return;
    MainFormFixture::TearDown();
    if (comp::CefManager::GetInstance().initialized()) {
      cef_shutdown();
      comp::CefManager::GetInstance().ClearInitialized();
    }
    server_.stop();
    serving_.join();
  }

  // The browser view's place once the page's load showed it; empty after a minute without.
  RECT ShownView() {
    RECT view{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (view.right - view.left == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      RunTimers();
      OnUi([&] {
        ui::Control* webview = form_->FindControlByName(L"webview");
        if (webview->IsVisible()) view = webview->GetPos(true);
      });
    }
    return view;
  }
  // Closes the main window of an idle launcher, whose close exits, and lets the UI loop end;
  // false after a minute without. The driven clock goes no faster than the real one, so the
  // bounded wait for the browsers to close is not cut short.
  bool CloseAndWaitForExit() {
    SetCloseToHide(false);
    PostTo(Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!ui_->ended()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ui_->RunOn([this] { timers_.PollAt(timers_.NowMs() + 50); });
      Settle();
    }
    return true;
  }
  // The window's pixel (RGBA in memory order) at a point of its client area, as drawn now.
  uint32_t WindowPixel(POINT at) {
    png_uint_32 width = 0;
    const std::vector<uint32_t> pixels = Snapshot(Main(), "main.png", &width);
    const size_t index = static_cast<size_t>(at.y) * width + at.x;
    return index < pixels.size() ? pixels[index] : 0;
  }
  // Waits until the window shows `wanted` at `at`, each channel within 2 (the view is drawn
  // at alpha 254 over the window).
  bool WaitForWindowPixel(POINT at, uint32_t wanted) {
    const auto close = [](uint32_t a, uint32_t b) {
      for (int shift = 0; shift < 32; shift += 8) {
        const int delta =
            static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(delta) > 2) return false;
      }
      return true;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!close(WindowPixel(at), wanted)) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      Settle();
    }
    return true;
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread serving_;
};

TEST_F(MainFormChromiumTest, ActivityPagePixelsShowInTheBrowserView) {
  ASSERT_TRUE(OpenMain());
  const RECT view = ShownView();
  ASSERT_EQ(view.right - view.left, 490);
  // Red 200, green 30, blue 60 inside the block; the page's white beside it.
  EXPECT_TRUE(WaitForWindowPixel(POINT{view.left + 60, view.top + 50}, 0xFF3C1EC8u));
  EXPECT_TRUE(WaitForWindowPixel(POINT{view.left + 139, view.top + 89}, 0xFF3C1EC8u));
  EXPECT_TRUE(WaitForWindowPixel(POINT{view.left + 20, view.top + 10}, 0xFFFFFFFFu));
  EXPECT_TRUE(WaitForWindowPixel(POINT{view.left + 141, view.top + 91}, 0xFFFFFFFFu));
  // Outside the view the window's own background stays.
  EXPECT_EQ(WindowPixel(POINT{700, 600}), fixture_skins::kPaper);
}

TEST_F(MainFormChromiumTest, ClosingTheMainWindowLeavesNoBrowserProcess) {
  auto* runtime = dynamic_cast<platform::ChromiumRuntime*>(&platform::ActiveBrowserRuntime());
  ASSERT_NE(runtime, nullptr);
  const pid_t browser = runtime->BrowserProcessId();
  ASSERT_GT(browser, 0);
  ASSERT_TRUE(OpenMain());
  ASSERT_NE(ShownView().right, 0);
  // The close of a later run of an idle launcher exits: the loop ends once the view's browser
  // closed, and the runtime's shutdown ends the browser with every process of its group.
  const HWND main = Main();
  ASSERT_TRUE(CloseAndWaitForExit());
  EXPECT_FALSE(IsWindow(main));
  EXPECT_EQ(comp::CefManager::GetInstance().browser_count(), 0);
  cef_shutdown();
  comp::CefManager::GetInstance().ClearInitialized();
  EXPECT_TRUE(platform::GroupEnds(browser));
}

// The browser program is looked for along PATH (the runtime folder first): here it is nowhere.
class MainFormWithoutBrowserProgramTest : public MainFormChromiumTest {
 protected:
  void SetUp() override {
    setenv("PATH", dir_.Sub("no-programs-here").c_str(), 1);
    StartServerAndWindow();
    CefSettings settings;
    EXPECT_FALSE(comp::CefManager::GetInstance().Initialize(
        platform::Utf8ToWide(dir_.Sub("cef_temp/")), settings));
    LauncherContext::GetInstance().activityAddr =
        "http://127.0.0.1:" + std::to_string(port_) + "/block.html?from=launcher";
  }
};

TEST_F(MainFormWithoutBrowserProgramTest, TheViewIsAPlaceholderInAWorkingWindow) {
  EXPECT_STREQ(platform::ActiveBrowserRuntimeName(), "none");
  ASSERT_TRUE(OpenMain());
  ui::Control* webview = Named<ui::Control>(L"webview");
  EXPECT_NE(dynamic_cast<MainComponents::CefDummyControl*>(webview), nullptr);
  EXPECT_EQ(dynamic_cast<comp::CefControl*>(webview), nullptr);
  // The window is drawn and works: its close ends the run at once, with no browser to wait for.
  EXPECT_TRUE(IsWindowVisible(Main()));
  png_uint_32 width = 0;
  const std::vector<uint32_t> pixels = Snapshot(Main(), "placeholder.png", &width);
  ASSERT_EQ(pixels.size(), 1340u * 750u);
  EXPECT_EQ(pixels[700 + 600 * width], fixture_skins::kPaper);
  const HWND main = Main();
  ASSERT_TRUE(CloseAndWaitForExit());
  EXPECT_FALSE(IsWindow(main));
}

}  // namespace
