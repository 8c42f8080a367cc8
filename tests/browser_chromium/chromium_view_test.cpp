// Browser views in a headless window over the real Chromium runtime and test pages from a
// loopback HTTP server: the page's pixels in the view's bitmap, clicks and typing reaching
// the page, the script bridge through the real page object, pop-ups, fragment navigations
// and dialogs.
#include <cairo.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "browser/cef_control.h"
#include "browser/cef_manager.h"
#include "platform/browser/cef_runtime_api.h"
#include "platform/browser/cef_string_conversion.h"
#include "platform/browser/chromium/chromium_process.h"
#include "platform/kernel/utf_convert.h"
#include "tests/ui_window/plain_window.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "tests/ui_window/ui_thread_fixture.h"
#include "ui/controls/box.h"

namespace {

using Lines = std::vector<std::string>;
constexpr auto kDeadline = std::chrono::seconds(60);

// The view's place in the window's client area.
constexpr RECT kViewRect{10, 20, 330, 260};

const std::map<std::string, std::string> kPages = {
    {"/block.html", R"PAGE(<html><body style="margin:0;background:#fff">
<div style="position:absolute;left:40px;top:30px;width:100px;height:60px;background:rgb(200,30,60)"></div>
<script>window.onload = () => { document.title = 'ready'; };</script></body></html>)PAGE"},
    {"/input.html", R"PAGE(<html><body style="margin:0">
<input id="box" style="position:absolute;left:0;top:100px;width:200px;height:30px">
<script>
document.addEventListener('mousedown', (e) => { document.title = 'click ' + e.clientX + ',' + e.clientY; });
document.getElementById('box').addEventListener('input', (e) => { document.title = 'text ' + e.target.value; });
window.onload = () => { document.title = 'ready'; };
</script></body></html>)PAGE"},
    // Each case calls the page object and reports what its callback got, or what it threw.
    {"/bridge.html", R"PAGE(<html><body><script>
const results = [];
const report = () => { document.title = JSON.stringify(results.slice().sort()); };
const cb = (name) => (error, value) => { results.push(name + ':' + error + ':' + JSON.stringify(value)); report(); };
window.addEventListener('error', (e) => { results.push('error:' + e.message); report(); });
RazUduRazOzedidov.call('nope', cb('no-params'));
RazUduRazOzedidov.call('nope', {a: 1}, cb('params'));
RazUduRazOzedidov.call('nope', {a: 1});
RazUduRazOzedidov.register('f', () => ({}));
RazUduRazOzedidov.register('f', () => ({}));
RazUduRazOzedidov.register('g', 'no function');
</script></body></html>)PAGE"},
    {"/popup.html", R"PAGE(<html><body><script>
window.onload = () => {
  const opened = window.open('http://127.0.0.1:1/opened.html?x=1');
  document.title = 'opened ' + (opened === null);
};
</script></body></html>)PAGE"},
    {"/fragment.html", R"PAGE(<html><body><script>
window.onload = () => { setTimeout(() => { location.hash = 'part'; }, 0); };
</script></body></html>)PAGE"},
    {"/alert.html", R"PAGE(<html><body><script>
window.onload = () => {
  alert('one');
  const answer = confirm('two');
  document.title = 'dialogs ' + answer;
};
</script></body></html>)PAGE"},
};

// The loopback server of the test pages.
class PageServer {
 public:
  PageServer() {
    server_.Get(".*", [](const httplib::Request& request, httplib::Response& response) {
      const auto page = kPages.find(request.path);
      if (page == kPages.end()) {
        response.status = 404;
        return;
      }
      response.set_content(page->second, "text/html");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~PageServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// What the view's hooks heard, in order, from the UI thread.
class HookRecord {
 public:
  void Add(std::string line) {
    std::lock_guard<std::mutex> guard(lock_);
    lines_.push_back(std::move(line));
    changed_.notify_all();
  }
  // Waits until a line satisfies `match`; false at the deadline.
  bool WaitFor(const std::function<bool(const std::string&)>& match) {
    std::unique_lock<std::mutex> guard(lock_);
    return changed_.wait_for(guard, kDeadline,
                             [&] { return std::any_of(lines_.begin(), lines_.end(), match); });
  }
  bool WaitForLine(const std::string& line) {
    return WaitFor([&](const std::string& seen) { return seen == line; });
  }
  Lines lines() {
    std::lock_guard<std::mutex> guard(lock_);
    return lines_;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  Lines lines_;  // guarded by lock_
};

class ChromiumViewTest : public SkinFolderFixture {
 protected:
  static void SetUpTestSuite() {
    if (!platform::ChromiumProcess::FindProgram(platform::ChromiumProcess::kProgramName)) return;
    server_ = new PageServer();
    data_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                      ("chromium-view-test-" + std::to_string(getpid())));
  }
  static void TearDownTestSuite() {
    if (comp::CefManager::GetInstance().initialized()) {
      cef_shutdown();
      comp::CefManager::GetInstance().ClearInitialized();
    }
    delete server_;
    server_ = nullptr;
    if (data_ != nullptr) {
      std::error_code ignored;
      std::filesystem::remove_all(*data_, ignored);
    }
    delete data_;
    data_ = nullptr;
  }

  void SetUp() override {
    if (server_ == nullptr)
      GTEST_SKIP() << "chromium-headless-shell is not installed (tools/setup.sh)";
    SkinFolderFixture::SetUp();
    Start();
    CefSettings settings;
    ASSERT_TRUE(comp::CefManager::GetInstance().Initialize(
        platform::Utf8ToWide(data_->string() + "/"), settings));
    ui_ = std::make_unique<UiTestThread>();
    ui_->RunOn([this] {
      window_ = std::make_unique<PlainWindow>();
      ASSERT_TRUE(window_->CreateAt(RECT{100, 100, 460, 400}));
      window_->GetShadow().SetAttached(false);
      root_ = new ui::Box();
      ASSERT_TRUE(window_->AttachRootControl(root_));
      root_->SetPos(RECT{0, 0, 360, 300});
      ShowWindow(window_->GetHWND(), SW_SHOWNORMAL);
      PumpMessages();
    });
  }

  void TearDown() override {
    if (!ui_) return;
    if (HasFailure()) {
      for (const auto& line : record_.lines()) std::printf("heard: %s\n", line.c_str());
    }
    ui_->RunOn([this] { window_.reset(); });
    // The view's browser closes with it.
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (BrowserCount() != 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(BrowserCount(), 0);
    ui_.reset();
    SkinFolderFixture::TearDown();
  }

  int BrowserCount() {
    int count = 0;
    ui_->RunOn([&] { count = comp::CefManager::GetInstance().browser_count(); });
    return count;
  }

  // A view with every hook recording, loading the test page.
  void Show(const std::string& path) {
    ui_->RunOn([&] {
      view_ = new comp::CefControl();
      view_->SetFloat(true);
      view_->title_change_hook = [this](const std::wstring& title) {
        record_.Add("title " + platform::WideToUtf8(title));
      };
      view_->url_change_hook = [this](const std::wstring& url) {
        record_.Add("url " + platform::WideToUtf8(url));
      };
      view_->popup_request_hook = [this](const std::wstring& url) {
        record_.Add("popup " + platform::WideToUtf8(url));
        return false;
      };
      view_->load_start_hook = [this] { record_.Add("load start"); };
      view_->load_end_hook = [this](int status) {
        record_.Add("load end " + std::to_string(status));
      };
      ASSERT_TRUE(root_->Add(view_));
      view_->SetPos(kViewRect);
      window_->SetArrangePending(false);
      view_->LoadURL(CefStringFromUtf8(server_->Url(path)));
    });
  }

  // Posts the messages to the window and lets the UI thread dispatch them.
  void Post(const std::vector<MSG>& messages) {
    ui_->RunOn([&] {
      for (const MSG& msg : messages)
        PostMessageW(window_->GetHWND(), msg.message, msg.wParam, msg.lParam);
      PumpMessages();
    });
  }

  // The view's bitmap pixel (BGRA) at a point of the view; 0 before a frame arrived.
  uint32_t PixelAt(int x, int y) {
    uint32_t pixel = 0;
    ui_->RunOn([&] {
      const auto& bitmap = view_->view_dc();
      if (!bitmap.IsValid() || bitmap.info.bmBits == nullptr || x >= bitmap.width ||
          y >= bitmap.height)
        return;
      pixel = static_cast<const uint32_t*>(bitmap.info.bmBits)[y * bitmap.width + x];
    });
    return pixel;
  }

  bool WaitForPixel(int x, int y, uint32_t wanted) {
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (PixelAt(x, y) != wanted) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  // The view's bitmap as a PNG file in the test's folder, to look at.
  std::string SaveView(const std::string& name) {
    const std::string path = dir_.Sub(name);
    ui_->RunOn([&] {
      const auto& bitmap = view_->view_dc();
      if (!bitmap.IsValid()) return;
      cairo_surface_t* surface = cairo_image_surface_create_for_data(
          static_cast<unsigned char*>(bitmap.info.bmBits), CAIRO_FORMAT_ARGB32, bitmap.width,
          bitmap.height, bitmap.width * 4);
      cairo_surface_write_to_png(surface, path.c_str());
      cairo_surface_destroy(surface);
    });
    return path;
  }

  static PageServer* server_;
  static std::filesystem::path* data_;
  std::unique_ptr<UiTestThread> ui_;
  std::unique_ptr<PlainWindow> window_;  // the UI thread
  ui::Box* root_ = nullptr;              // owned by the window
  comp::CefControl* view_ = nullptr;     // owned by the root
  HookRecord record_;
};

PageServer* ChromiumViewTest::server_ = nullptr;
std::filesystem::path* ChromiumViewTest::data_ = nullptr;

TEST_F(ChromiumViewTest, PagePixelsArriveInTheView) {
  Show("/block.html");
  ASSERT_TRUE(record_.WaitForLine("title ready"));
  // Inside the block, and the white page beside it; BGRA with full alpha.
  EXPECT_TRUE(WaitForPixel(60, 50, 0xFFC81E3C));
  EXPECT_TRUE(WaitForPixel(20, 10, 0xFFFFFFFF));
  EXPECT_EQ(PixelAt(139, 89), 0xFFC81E3Cu);
  EXPECT_EQ(PixelAt(140, 90), 0xFFFFFFFFu);
  const std::string saved = SaveView("block.png");
  std::printf("view saved to %s\n", saved.c_str());
  EXPECT_TRUE(record_.WaitForLine("load end 200"));
}

TEST_F(ChromiumViewTest, ClicksAndTypingReachThePage) {
  Show("/input.html");
  ASSERT_TRUE(record_.WaitForLine("title ready"));
  // A click at window client point (60, 70) is view point (50, 50).
  const LPARAM at = MAKELPARAM(kViewRect.left + 50, kViewRect.top + 50);
  Post({{nullptr, WM_LBUTTONDOWN, MK_LBUTTON, at, 0, {}}, {nullptr, WM_LBUTTONUP, 0, at, 0, {}}});
  EXPECT_TRUE(record_.WaitForLine("title click 50,50"));

  // A click into the input box, then two characters.
  const LPARAM box = MAKELPARAM(kViewRect.left + 20, kViewRect.top + 115);
  Post({{nullptr, WM_LBUTTONDOWN, MK_LBUTTON, box, 0, {}}, {nullptr, WM_LBUTTONUP, 0, box, 0, {}}});
  ASSERT_TRUE(record_.WaitForLine("title click 20,115"));
  Post({{nullptr, WM_CHAR, 'h', 0, 0, {}}, {nullptr, WM_CHAR, 'i', 0, 0, {}}});
  EXPECT_TRUE(record_.WaitForLine("title text hi"));
}

TEST_F(ChromiumViewTest, ScriptBridgeCasesThroughThePageObject) {
  Show("/bridge.html");
  // Every call is answered with the launcher's error; wrong arguments and a second
  // registration raise their errors in the page.
  const std::string expected =
      "title [\"error:Uncaught Error: Failed to register function.\",\"error:Uncaught Error: "
      "Invalid arguments.\",\"error:Uncaught Error: Invalid arguments.\",\"no-params:true:{"
      "\\\"message\\\":\\\"Function does not exist.\\\"}\",\"params:true:{\\\"message\\\":\\\""
      "Function does not exist.\\\"}\"]";
  EXPECT_TRUE(record_.WaitFor([&](const std::string& line) {
    return line.rfind("title [", 0) == 0 && line.find("params:true") != std::string::npos &&
           line.find("no-params:true") != std::string::npos &&
           std::count(line.begin(), line.end(), ',') >= 4;
  }));
  const Lines lines = record_.lines();
  std::string last;
  for (const auto& line : lines)
    if (line.rfind("title [", 0) == 0) last = line;
  EXPECT_EQ(last, expected);
}

TEST_F(ChromiumViewTest, WindowOpenGoesToThePopupHookOnly) {
  Show("/popup.html");
  ASSERT_TRUE(record_.WaitForLine("title opened true"));
  EXPECT_TRUE(record_.WaitForLine("popup http://127.0.0.1:1/opened.html?x=1"));
  const Lines lines = record_.lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.rfind("popup ", 0) == 0; }),
            1);
  // No browser was opened for it.
  EXPECT_EQ(BrowserCount(), 1);
}

TEST_F(ChromiumViewTest, FragmentNavigationChangesOnlyTheAddress) {
  Show("/fragment.html");
  const std::string page = server_->Url("/fragment.html");
  ASSERT_TRUE(record_.WaitForLine("url " + page + "#part"));
  Lines lines = record_.lines();
  // After the page's first load, of the navigation hooks only the address hook heard of the
  // fragment (the page's title, its address while it has none, may follow it).
  const auto firstEnd = std::find(lines.begin(), lines.end(), "load end 200");
  ASSERT_NE(firstEnd, lines.end());
  Lines after;
  std::copy_if(firstEnd + 1, lines.end(), std::back_inserter(after),
               [](const std::string& line) { return line.rfind("title ", 0) != 0; });
  EXPECT_EQ(after, (Lines{"url " + page + "#part"}));
}

TEST_F(ChromiumViewTest, DialogsReturnAtOnce) {
  Show("/alert.html");
  // Both dialogs were dismissed: the confirm answered false and the page went on.
  EXPECT_TRUE(record_.WaitForLine("title dialogs false"));
}

}  // namespace
