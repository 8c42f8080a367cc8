// Browser view benchmark over the real browser program, in a headless window, with test pages
// from a loopback HTTP server:
// - LoadURL to the first frame of the new page in the view's bitmap: each round loads a page
//   whose block has a colour of its own and waits for that colour in the view; the first round
//   (the browser's first page) is reported apart from the median of the rest.
// - Frames per second that reach the view while a page runs a CSS animation.
//   browser_view_bench [--rounds N] [--seconds T]   (defaults: 15 rounds, 10 s of animation)
#include <httplib.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "base/framework_thread.h"
#include "base/thread_registry.h"
#include "bench/common/bench_ratio.h"
#include "browser/cef_control.h"
#include "browser/cef_manager.h"
#include "platform/browser/cef_runtime_api.h"
#include "platform/browser/cef_string_conversion.h"
#include "platform/browser/chromium/chromium_process.h"
#include "platform/kernel/utf_convert.h"
#include "platform/windows.h"
#include "ui/controls/box.h"
#include "ui/window/global_resources.h"
#include "ui/window/window.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr RECT kViewRect{0, 0, 490, 305};
// Where the block page's block is, in the view.
constexpr int kBlockX = 60;
constexpr int kBlockY = 50;

std::string BlockPage(int red, int green, int blue) {
  return "<html><body style=\"margin:0;background:#fff\"><div style=\"position:absolute;"
         "left:40px;top:30px;width:100px;height:60px;background:rgb(" +
         std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue) +
         ")\"></div></body></html>";
}

constexpr char kAnimatedPage[] = R"PAGE(<html><head><style>
@keyframes slide { from { transform: translateX(0); } to { transform: translateX(380px); } }
#box { position:absolute; left:0; top:100px; width:100px; height:100px; background:#c81e3c;
       animation: slide 2s linear infinite alternate; }
</style></head><body style="margin:0;background:#fff"><div id="box"></div></body></html>)PAGE";

// The UI thread of the views.
class UiThread : public base::FrameworkThread {
 public:
  UiThread() : base::FrameworkThread("ui") {
    std::future<void> ready = ready_.get_future();
    thread_ = std::thread([this] { RunOnCallingThread(kUILoop, nullptr); });
    ready.wait();
  }
  ~UiThread() override {
    Stop();
    thread_.join();
  }
  void RunOn(std::function<void()> work) {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    if (!base::ThreadRegistry::Instance().PostTask(base::kThreadUI, [&] {
          work();
          done.set_value();
        }))
      return;
    finished.wait();
  }

 protected:
  void Init() override {
    base::ThreadRegistry::Instance().RegisterThread(base::kThreadUI);
    ready_.set_value();
  }
  void Cleanup() override { base::ThreadRegistry::Instance().UnregisterThread(); }

 private:
  std::promise<void> ready_;
  std::thread thread_;
};

class BenchWindow : public ui::Window {
 public:
  std::wstring GetWindowClassName() const override { return L"BrowserViewBench"; }
  ~BenchWindow() override {
    if (IsWindow(GetHWND())) DestroyWindow(GetHWND());
  }
};

// A browser view that counts the frames reaching it and notes when the pixel it waits for
// first shows. The UI thread.
class TimedView : public comp::CefControl {
 public:
  void OnPaint(CefRefPtr<CefBrowser> browser, cef_paint_element_type_t type,
               const std::vector<CefRect>& dirtyRects,
               const std::shared_ptr<const comp::FrameBuffer>& frame) override {
    comp::CefControl::OnPaint(browser, type, dirtyRects, frame);
    if (type != PET_VIEW) return;
    ++frames;
    const auto& bitmap = view_dc();
    if (waitedPixel != 0 && bitmap.IsValid() && bitmap.info.bmBits != nullptr &&
        bitmap.width > kBlockX && bitmap.height > kBlockY &&
        static_cast<const uint32_t*>(bitmap.info.bmBits)[kBlockY * bitmap.width + kBlockX] ==
            waitedPixel) {
      waitedPixel = 0;
      shown.set_value(Clock::now());
    }
  }

  std::atomic<int> frames{0};
  uint32_t waitedPixel = 0;  // BGRA; 0 when nothing is waited for
  std::promise<Clock::time_point> shown;
};

}  // namespace

int main(int argc, char** argv) {
  int rounds = 15;
  int seconds = 10;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--rounds") rounds = std::atoi(argv[i + 1]);
    if (arg == "--seconds") seconds = std::atoi(argv[i + 1]);
  }
  if (rounds < 2 || seconds <= 0 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s [--rounds N>=2] [--seconds T]\n", argv[0]);
    return 2;
  }
  if (!platform::ChromiumProcess::FindProgram(platform::ChromiumProcess::kProgramName)) {
    std::fprintf(stderr, "chromium-headless-shell is not installed (tools/setup.sh)\n");
    return 1;
  }
  setenv("LAUNCHER_BROWSER_RUNTIME", "chromium", 1);
  setenv("LAUNCHER_DISPLAY_BACKEND", "headless", 1);
  std::string pattern = (fs::temp_directory_path() / "browser_view_bench_XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path folder = pattern;
  fs::create_directories(folder / "runtime");
  fs::permissions(folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
  fs::create_directories(folder / "resources" / "themes" / "default");
  fs::current_path(folder);

  httplib::Server pages;
  pages.Get("/block.html", [](const httplib::Request& request, httplib::Response& response) {
    const int n = std::atoi(request.get_param_value("n").c_str());
    response.set_content(BlockPage(10 + (n * 37) % 240, 200 - n % 150, 30 + n % 200), "text/html");
  });
  pages.Get("/animated.html", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(kAnimatedPage, "text/html");
  });
  const int port = pages.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { pages.listen_after_bind(); });
  const std::string base = "http://127.0.0.1:" + std::to_string(port);

  ui::GlobalResources::SetResourceZip(nullptr);
  ui::GlobalResources::Startup(L"resources\\", L"themes\\default", L"en");
  CefSettings settings;
  if (!comp::CefManager::GetInstance().Initialize(
          platform::Utf8ToWide((folder / "cef_temp").string() + "/"), settings)) {
    std::fprintf(stderr, "the browser runtime did not start\n");
    return 1;
  }
  int status = 0;
  {
    UiThread ui;
    std::unique_ptr<BenchWindow> window;
    TimedView* view = nullptr;
    ui.RunOn([&] {
      window = std::make_unique<BenchWindow>();
      window->Create(nullptr, L"bench", WS_POPUP, 0, false, RECT{0, 0, 490, 305});
      window->Init(window->GetHWND());
      auto* root = new ui::Box();
      window->AttachRootControl(root);
      root->SetPos(kViewRect);
      ShowWindow(window->GetHWND(), SW_SHOWNORMAL);
      view = new TimedView();
      view->SetFloat(true);
      root->Add(view);
      view->SetPos(kViewRect);
    });

    // One load: the seconds from LoadURL to the block's colour in the view; negative when it
    // did not show within a minute.
    const auto load = [&](int n) {
      std::future<Clock::time_point> shown;
      Clock::time_point start;
      ui.RunOn([&] {
        view->shown = std::promise<Clock::time_point>();
        shown = view->shown.get_future();
        const uint32_t red = 10 + (n * 37) % 240;
        const uint32_t green = 200 - n % 150;
        const uint32_t blue = 30 + n % 200;
        view->waitedPixel = 0xFF000000u | (red << 16) | (green << 8) | blue;
        start = Clock::now();
        view->LoadURL(CefStringFromUtf8(base + "/block.html?n=" + std::to_string(n)));
      });
      if (shown.wait_for(std::chrono::seconds(60)) != std::future_status::ready) return -1.0;
      return std::chrono::duration<double>(shown.get() - start).count();
    };
    std::vector<double> times;
    for (int n = 1; n <= rounds && status == 0; ++n) {
      const double taken = load(n);
      if (taken < 0) {
        std::fprintf(stderr, "round %d: the page did not show within a minute\n", n);
        status = 1;
      }
      times.push_back(taken);
    }

    double fps = 0;
    if (status == 0) {
      ui.RunOn([&] { view->LoadURL(CefStringFromUtf8(base + "/animated.html")); });
      // The animation is under way once frames keep coming.
      std::this_thread::sleep_for(std::chrono::seconds(2));
      const int before = view->frames.load();
      const auto start = Clock::now();
      std::this_thread::sleep_for(std::chrono::seconds(seconds));
      fps = (view->frames.load() - before) /
            std::chrono::duration<double>(Clock::now() - start).count();
    }
    ui.RunOn([&] { window.reset(); });
    // The view's browser closes with it.
    for (int i = 0; i < 500 && comp::CefManager::GetInstance().browser_count() != 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));

    if (status == 0) {
      const double first = times.front();
      const double warm = bench::Median(std::vector<double>(times.begin() + 1, times.end()));
      std::printf("browser view, 490x305, test pages on loopback\n");
      bench::PrintLoad();
      std::printf("  LoadURL to first page frame: first page %.1f ms, then median %.1f ms of %d\n",
                  first * 1000, warm * 1000, rounds - 1);
      std::printf("  frames per second while a page animates: %.1f (over %d s)\n", fps, seconds);
    }
  }
  cef_shutdown();
  comp::CefManager::GetInstance().ClearInitialized();
  ui::GlobalResources::Shutdown();
  pages.stop();
  serving.join();
  std::error_code ignored;
  fs::current_path("/");
  fs::remove_all(folder, ignored);
  return status;
}
