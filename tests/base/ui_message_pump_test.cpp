#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/framework_thread.h"
#include "base/message_loop_proxy.h"
#include "base/ui_message_loop.h"
#include "base/win_ui_message_pump.h"
#include "platform/windows.h"

namespace {

using base::TimeDelta;
using base::UIMessageLoop;
using base::WinUIMessagePump;

constexpr UINT kEnterModal = WM_APP + 1;
constexpr UINT kEnterNestedRun = WM_APP + 2;
constexpr UINT kHooked = WM_APP + 3;
constexpr UINT kPlain = WM_APP + 4;

// A message-only window whose procedure is a function the test sets.
class TestWindow {
 public:
  using Handler = std::function<bool(UINT message, WPARAM wparam)>;

  explicit TestWindow(Handler handler) : handler_(std::move(handler)) {
    WNDCLASSEXW window_class = {};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = &Procedure;
    window_class.lpszClassName = L"BaseUiPumpTestWindow";
    RegisterClassExW(&window_class);
    hwnd_ = CreateWindowExW(0, L"BaseUiPumpTestWindow", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE,
                            nullptr, nullptr, nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~TestWindow() { DestroyWindow(hwnd_); }
  HWND hwnd() const { return hwnd_; }

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self != nullptr && self->handler_(message, wparam)) return 0;
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }

  Handler handler_;
  HWND hwnd_ = nullptr;
};

TEST(UIMessagePumpTest, RunsTasksFromOtherThreadsAndDelayedTasks) {
  UIMessageLoop loop;
  auto proxy = loop.proxy();
  std::vector<int> order;
  std::thread poster([&] {
    for (int i = 0; i < 200; ++i) proxy->PostTask([&order, i] { order.push_back(i); });
    proxy->PostDelayedTask([&order] { order.push_back(-1); }, TimeDelta::FromMilliseconds(3));
    proxy->PostDelayedTask([&loop] { loop.Quit(); }, TimeDelta::FromMilliseconds(15));
  });
  loop.Run();
  poster.join();
  ASSERT_EQ(order.size(), 201u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(order[i], i);
  EXPECT_EQ(order.back(), -1);
}

TEST(UIMessagePumpTest, ManyPostsLeaveOneWakeMessage) {
  UIMessageLoop loop;  // built but not running: the thread is busy
  auto proxy = loop.proxy();
  std::thread poster([&] {
    for (int i = 0; i < 100; ++i) proxy->PostTask([] {});
  });
  poster.join();
  HWND window = loop.ui_pump()->message_window();
  int wake_messages = 0;
  MSG message;
  while (PeekMessageW(&message, window, WinUIMessagePump::kWakeMessage,
                      WinUIMessagePump::kWakeMessage, PM_REMOVE)) {
    ++wake_messages;
  }
  EXPECT_EQ(wake_messages, 1);
}

TEST(UIMessagePumpTest, TasksRunInsideAModalLoopOfItsOwn) {
  UIMessageLoop loop;
  auto proxy = loop.proxy();
  bool in_modal = false;
  bool modal_done = false;
  std::vector<std::string> ran_inside;
  std::thread poster;
  TestWindow window([&](UINT message, WPARAM) {
    if (message != kEnterModal) return false;
    in_modal = true;
    // Another thread posts while this handler sits in a GetMessage/DispatchMessage loop that
    // knows nothing of the pump.
    poster = std::thread([&] {
      proxy->PostTask([&] {
        if (in_modal) ran_inside.push_back("task");
        proxy->PostDelayedTask(
            [&] {
              if (in_modal) ran_inside.push_back("delayed");
              modal_done = true;
              PostMessageW(nullptr, WM_NULL, 0, 0);
            },
            TimeDelta::FromMilliseconds(20));
      });
    });
    MSG msg;
    while (!modal_done && GetMessageW(&msg, nullptr, 0, 0)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    in_modal = false;
    loop.PostTask([&] { loop.Quit(); });
    return true;
  });
  PostMessageW(window.hwnd(), kEnterModal, 0, 0);
  loop.Run();
  poster.join();
  EXPECT_EQ(ran_inside, (std::vector<std::string>{"task", "delayed"}));
}

TEST(UIMessagePumpTest, QuitMessageInANestedRunEndsTheOuterRunToo) {
  UIMessageLoop loop;
  std::vector<std::string> order;
  TestWindow window([&](UINT message, WPARAM) {
    if (message != kEnterNestedRun) return false;
    loop.PostTask([&] {
      EXPECT_EQ(loop.current_run_state()->depth, 2);
      PostQuitMessage(3);
    });
    loop.Run();
    order.push_back("nested returned");
    return true;
  });
  PostMessageW(window.hwnd(), kEnterNestedRun, 0, 0);
  loop.Run();
  order.push_back("outer returned");
  EXPECT_EQ(order, (std::vector<std::string>{"nested returned", "outer returned"}));
  // The quit is left for whoever runs the queue next, as the system does.
  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 3u);
}

HHOOK installed_hook = nullptr;  // test thread only

LRESULT CALLBACK SwallowHookedMessages(int code, WPARAM wparam, LPARAM lparam) {
  auto* message = reinterpret_cast<MSG*>(lparam);
  if (code == WinUIMessagePump::kMessageFilterCode && message->message == kHooked) return 1;
  return CallNextHookEx(installed_hook, code, wparam, lparam);
}

TEST(UIMessagePumpTest, AMessageAHookHandledIsNeitherDispatchedNorObserved) {
  UIMessageLoop loop;
  std::vector<UINT> dispatched, observed;
  TestWindow window([&](UINT message, WPARAM) {
    if (message == kHooked || message == kPlain) dispatched.push_back(message);
    if (message == kPlain) loop.Quit();
    return message == kHooked || message == kPlain;
  });
  struct Observer : WinUIMessagePump::UIObserver {
    std::vector<UINT>* seen;
    void BeforeMessage(const MSG& message) override {
      if (message.message == kHooked || message.message == kPlain) seen->push_back(message.message);
    }
    void AfterMessage(const MSG&) override {}
  } observer;
  observer.seen = &observed;
  loop.ui_pump()->AddUIObserver(&observer);
  installed_hook = SetWindowsHookExW(WH_MSGFILTER, &SwallowHookedMessages, nullptr, 0);
  ASSERT_NE(installed_hook, nullptr);
  PostMessageW(window.hwnd(), kHooked, 0, 0);
  PostMessageW(window.hwnd(), kPlain, 0, 0);
  loop.Run();
  UnhookWindowsHookEx(installed_hook);
  loop.ui_pump()->RemoveUIObserver(&observer);
  EXPECT_EQ(dispatched, std::vector<UINT>{kPlain});
  EXPECT_EQ(observed, std::vector<UINT>{kPlain});
}

// Takes every message of the UI thread in place of the pump's own dispatching.
class RecordingDispatcher : public base::WinMessagePump::Dispatcher {
 public:
  std::vector<UINT> seen;
  bool Dispatch(const MSG& message) override {
    if (message.message < WM_APP) return true;
    seen.push_back(message.message);
    return message.message != kPlain;  // false ends the run
  }
};

class UIThread : public base::FrameworkThread {
 public:
  UIThread() : FrameworkThread("UIThread") {}
  ~UIThread() override { Stop(); }
  HWND window = nullptr;
  bool task_ran = false;

 protected:
  void Init() override {
    auto* loop = static_cast<UIMessageLoop*>(message_loop());
    window = loop->ui_pump()->message_window();
    loop->PostTask([this] { task_ran = true; });
    PostMessageW(window, kHooked, 0, 0);
    PostMessageW(window, kPlain, 0, 0);
  }
};

TEST(UIMessagePumpTest, ADispatcherTakesTheMessagesAndCanEndTheRun) {
  RecordingDispatcher dispatcher;
  UIThread thread;
  thread.RunOnCallingThread(base::FrameworkThread::kUILoop, &dispatcher);
  EXPECT_EQ(dispatcher.seen, (std::vector<UINT>{kHooked, kPlain}));
  EXPECT_TRUE(thread.task_ran);
}

TEST(UIMessagePumpTest, TimerElapseKeepsToTheSystemLimits) {
  struct Case {
    int64_t delay;
    UINT elapse;
  };
  for (Case c : {Case{0, 10}, Case{3, 10}, Case{10, 10}, Case{250, 250},
                 Case{int64_t{1} << 40, 0xFFFFFFFEu}}) {
    EXPECT_EQ(WinUIMessagePump::TimerElapseFor(c.delay), c.elapse) << c.delay;
  }
}

}  // namespace
