// The off-screen browser control with its handler over the scripted runtime: browser creation
// and the URLs queued before it, address hooks, pop-up requests, frames, input mapping,
// visibility, and closing.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/browser/cef_process_message.h"
#include "platform/browser/cef_string_conversion.h"
#include "platform/win_keys.h"
#include "tests/browser/browser_window_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class CefControlTest : public BrowserWindowFixture {
 protected:
  // A view at (20, 30)-(220, 130) whose browser exists; its id.
  int AddCreatedView() {
    view_ = AddView(RECT{20, 30, 220, 130});
    const int id = fake_->CompleteCreation();
    Settle();
    fake_->TakeEvents();
    return id;
  }

  comp::CefControl* view_ = nullptr;
};

TEST_F(CefControlTest, UrlsGivenBeforeTheBrowserLoadOnceItExists) {
  view_ = AddView(RECT{20, 30, 220, 130});
  ui_.RunOn([this] {
    view_->LoadURL(u"http://a.example/");
    view_->LoadURL(u"http://b.example/");
  });
  EXPECT_EQ(Events("create"), (Lines{"create windowless url="}));
  EXPECT_EQ(Events("frame"), Lines{});

  fake_->CompleteCreation();
  Settle();
  Lines loads = Events("frame");
  std::sort(loads.begin(), loads.end());
  EXPECT_EQ(loads, (Lines{"frame 100 load http://a.example/", "frame 100 load http://b.example/"}));

  // Once the browser exists a URL loads at once.
  ui_.RunOn([this] { view_->LoadURL(u"http://c.example/"); });
  EXPECT_EQ(Events("frame"), (Lines{"frame 100 load http://c.example/"}));
}

TEST_F(CefControlTest, UninitialisedControlLoadsNothing) {
  ui_.RunOn([] {
    comp::CefControl loose;
    loose.LoadURL(u"http://a.example/");
  });
  Settle();
  EXPECT_EQ(fake_->PendingCreations(), 0u);
  EXPECT_TRUE(fake_->TakeEvents().empty());
}

TEST_F(CefControlTest, AddressChangesFireTheHooks) {
  const int browser = AddCreatedView();
  fake_->AddFrame(browser, 201);
  Lines hooks;
  ui_.RunOn([&] {
    view_->url_change_hook = [&](const std::wstring& url) {
      hooks.push_back("url " + CefStringToUtf8(CefStringFromWide(url)));
    };
    view_->main_url_change_hook = [&](const std::wstring& from, const std::wstring& to) {
      hooks.push_back("main " + CefStringToUtf8(CefStringFromWide(from)) + " -> " +
                      CefStringToUtf8(CefStringFromWide(to)));
    };
  });
  struct Case {
    const char* what;
    int64_t frame;
    const char* url;
    Lines hooks;
    const char* mainUrl;
  };
  const Case cases[] = {
      {"the first main address",
       100,
       "http://a.example/p",
       {"url http://a.example/p", "main  -> http://a.example/p"},
       "http://a.example/p"},
      {"a fragment-only change",
       100,
       "http://a.example/p#x",
       {"url http://a.example/p#x"},
       "http://a.example/p#x"},
      {"a path change",
       100,
       "http://a.example/q",
       {"url http://a.example/q", "main http://a.example/p#x -> http://a.example/q"},
       "http://a.example/q"},
      {"a sub-frame",
       201,
       "http://ads.example/",
       {"url http://ads.example/"},
       "http://a.example/q"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fake_->Navigate(browser, c.frame, c.url);
    Settle();
    std::string mainUrl;
    ui_.RunOn([&] { mainUrl = CefStringToUtf8(view_->main_url()); });
    EXPECT_EQ(std::exchange(hooks, {}), c.hooks);
    EXPECT_EQ(mainUrl, c.mainUrl);
  }
}

TEST_F(CefControlTest, PopupRequestsNeverOpenWindows) {
  const int browser = AddCreatedView();
  bool answer = false;
  Lines asked;
  ui_.RunOn([&] {
    view_->popup_request_hook = [&](const std::wstring& url) {
      asked.push_back(CefStringToUtf8(CefStringFromWide(url)));
      return answer;
    };
  });
  struct Case {
    const char* url;
    bool answer;
    Lines asked;
    Lines loads;
  };
  const Case cases[] = {
      {"", true, {}, {}},
      {"http://a.example/new", false, {"http://a.example/new"}, {}},
      {"http://a.example/here",
       true,
       {"http://a.example/here"},
       {"frame 100 load http://a.example/here"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    answer = c.answer;
    // The runtime is answered at once: no window, whatever the owner says later.
    EXPECT_TRUE(fake_->RequestPopup(browser, c.url));
    Settle();
    EXPECT_EQ(std::exchange(asked, {}), c.asked);
    EXPECT_EQ(Events("frame"), c.loads);
  }
}

TEST_F(CefControlTest, FramesOfEachElementKeepTheirOwnSize) {
  const int browser = AddCreatedView();
  auto firstByte = [](const comp::BitmapDC& bitmap) -> uint8_t {
    return bitmap.info.bmBits != nullptr ? *static_cast<const uint8_t*>(bitmap.info.bmBits) : 0;
  };
  struct Size {
    bool valid;
    int width;
    int height;
    uint8_t first;
  };
  auto sizes = [&] {
    std::pair<Size, Size> both;
    ui_.RunOn([&] {
      const auto& view = view_->view_dc();
      const auto& popup = view_->popup_dc();
      both = {{view.IsValid(), view.width, view.height, firstByte(view)},
              {popup.IsValid(), popup.width, popup.height, firstByte(popup)}};
    });
    return both;
  };

  // A pop-up frame before any view frame is not copied.
  fake_->PopupSize(browser, CefRect{5, 5, 50, 20});
  fake_->Paint(browser, PET_POPUP, 50, 20, 0x33);
  Settle();
  EXPECT_FALSE(sizes().second.valid);

  fake_->Paint(browser, PET_VIEW, 200, 100, 0x11);
  fake_->Paint(browser, PET_VIEW, 100, 50, 0x22);
  fake_->Paint(browser, PET_POPUP, 50, 20, 0x33);
  Settle();
  auto [view, popup] = sizes();
  EXPECT_TRUE(view.valid);
  EXPECT_EQ(view.width, 100);
  EXPECT_EQ(view.height, 50);
  EXPECT_EQ(view.first, 0x22);
  EXPECT_TRUE(popup.valid);
  EXPECT_EQ(popup.width, 50);
  EXPECT_EQ(popup.height, 20);
  EXPECT_EQ(popup.first, 0x33);

  // A size without area leaves the pop-up's place; hiding it asks for a clean view frame.
  fake_->PopupSize(browser, CefRect{0, 0, 50, 0});
  fake_->PopupShow(browser, false);
  Settle();
  CefRect place{1, 1, 1, 1};
  ui_.RunOn([&] { place = view_->popup_rect(); });
  EXPECT_EQ(place.width, 0);
  EXPECT_EQ(place.height, 0);
  EXPECT_EQ(Events("b"), (Lines{"b1 invalidate view"}));
}

struct InputCase {
  const char* what;
  std::vector<MSG> before;  // dispatched first, their events not looked at
  std::vector<MSG> input;
  Lines events;
};

MSG Msg(UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg{};
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  return msg;
}

TEST_F(CefControlTest, InputBecomesRuntimeEvents) {
  AddCreatedView();
  const LPARAM inside = MAKELPARAM(30, 50);  // (10, 20) in the view
  const LPARAM outside = MAKELPARAM(5, 5);
  const LPARAM screenInside = MAKELPARAM(150, 150);  // client (50, 50), view (30, 20)
  const MSG focus = Msg(WM_LBUTTONDOWN, 0, inside);
  const LPARAM extended = 1 << 24;
  const InputCase cases[] = {
      {"a left click in client coordinates made relative",
       {},
       {Msg(WM_LBUTTONDOWN, MK_LBUTTON, inside), Msg(WM_LBUTTONUP, 0, inside)},
       {"b1 focus", "b1 click 10,20 left down x1 0x010", "b1 click 10,20 left up x1 0x000",
        "b1 capture lost"}},
      {"a right release carries the window point",
       {},
       {Msg(WM_RBUTTONUP, MK_SHIFT, inside)},
       {"b1 click 30,50 right up x1 0x002"}},
      {"double clicks of every button are left presses of count 2",
       {},
       {Msg(WM_LBUTTONDBLCLK, 0, inside), Msg(WM_RBUTTONDBLCLK, 0, inside),
        Msg(WM_MBUTTONDBLCLK, MK_CONTROL, inside)},
       {"b1 click 10,20 left down x2 0x000", "b1 click 10,20 left down x2 0x000",
        "b1 click 10,20 left down x2 0x004"}},
      {"moves count inside only, and a leave inside",
       {},
       {Msg(WM_MOUSEMOVE, 0, outside), Msg(WM_MOUSEMOVE, MK_MBUTTON, inside),
        Msg(WM_MOUSELEAVE, 0, inside)},
       {"b1 move 10,20 0x020", "b1 leave 10,20 0x000"}},
      {"the wheel scrolls vertically",
       {},
       {Msg(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), screenInside)},
       {"b1 wheel 30,20 0,120 0x000"}},
      {"the wheel with Shift held scrolls horizontally",
       {Msg(WM_KEYDOWN, VK_SHIFT, 0)},
       {Msg(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, static_cast<WORD>(-120)), screenInside),
        Msg(WM_KEYUP, VK_SHIFT, 0)},
       {"b1 wheel 30,20 -120,0 0x002"}},
      {"keys do not reach an unfocused view",
       {},
       {Msg(WM_KEYDOWN, 'A', 0), Msg(WM_CHAR, 'a', 0)},
       {}},
      {"keys of a focused view with their type and codes",
       {focus},
       {Msg(WM_KEYDOWN, 'A', 7), Msg(WM_CHAR, 'A', 7), Msg(WM_KEYUP, 'A', 7)},
       {"b1 key rawdown 65 native=7 0x000", "b1 key char 65 native=7 0x000",
        "b1 key up 65 native=7 0x000"}},
      {"Alt+F is a system key with the alt flag",
       {focus, Msg(WM_SYSKEYDOWN, VK_MENU, 0)},
       {Msg(WM_SYSKEYDOWN, 'F', 0), Msg(WM_SYSKEYUP, VK_MENU, 0)},
       {"b1 key rawdown 70 native=0 sys 0x008", "b1 key up 18 native=0 sys 0x000"}},
      {"keypad keys and the left or right modifier",
       {focus, Msg(WM_KEYDOWN, VK_LSHIFT, 0)},
       {Msg(WM_KEYDOWN, VK_NUMPAD0 + 5, 0), Msg(WM_KEYDOWN, VK_RETURN, extended),
        Msg(WM_KEYDOWN, VK_RETURN, 0), Msg(WM_KEYDOWN, VK_HOME, 0),
        Msg(WM_KEYDOWN, VK_HOME, extended), Msg(WM_KEYDOWN, VK_SHIFT, 0),
        Msg(WM_KEYUP, VK_SHIFT, 0), Msg(WM_KEYUP, VK_LSHIFT, 0)},
       {"b1 key rawdown 101 native=0 0x200", "b1 key rawdown 13 native=16777216 0x200",
        "b1 key rawdown 13 native=0 0x000", "b1 key rawdown 36 native=0 0x200",
        "b1 key rawdown 36 native=16777216 0x000", "b1 key rawdown 16 native=0 0x402",
        "b1 key up 16 native=0 0x400", "b1 key up 160 native=0 0x000"}},
      {"losing the capture", {}, {Msg(WM_CAPTURECHANGED, 0, 0)}, {"b1 capture lost"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Post(c.before);
    Settle();
    fake_->TakeEvents();
    Post(c.input);
    Settle();
    EXPECT_EQ(Events("b1 "), c.events);
    // Each case starts with the focus elsewhere.
    ui_.RunOn([this] { window_->SetFocusControl(nullptr); });
    fake_->TakeEvents();
  }
}

TEST_F(CefControlTest, WheelOverAnotherWindowOnTopIsNotPassedOn) {
  AddCreatedView();
  PlainWindow* cover = nullptr;
  ui_.RunOn([&] {
    cover = new PlainWindow();
    ASSERT_TRUE(cover->CreateAt(RECT{120, 120, 200, 200}));
    ShowWindow(cover->GetHWND(), SW_SHOWNORMAL);
    PumpMessages();
  });
  Post({Msg(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(150, 150))});
  EXPECT_EQ(Events("b1 wheel"), Lines{});
  ui_.RunOn([&] { delete cover; });
}

TEST_F(CefControlTest, HidingTellsTheBrowser) {
  AddCreatedView();
  Settle();
  fake_->TakeEvents();
  ui_.RunOn([this] {
    view_->SetVisibleAnimated(false);
    view_->SetVisibleAnimated(true);
    root_->SetVisible(false);
    root_->SetVisible(true);
  });
  // The root shown again is laid out anew, which may resize the browser at any moment after;
  // only what the browser was told of its visibility counts here.
  Lines told = Events("b1 ");
  std::erase_if(told,
                [](const std::string& line) { return line != "b1 hidden" && line != "b1 shown"; });
  EXPECT_EQ(told, (Lines{"b1 hidden", "b1 shown", "b1 hidden", "b1 shown"}));
}

TEST_F(CefControlTest, NewestOpenBrowserIsTheMainOne) {
  view_ = AddView(RECT{20, 30, 220, 130});
  ui_.RunOn([this] { view_->StartBrowser(); });  // a second one before the first exists
  EXPECT_EQ(fake_->CompleteCreation(), 1);
  Settle();
  EXPECT_EQ(BrowserCount(), 1);
  EXPECT_EQ(fake_->CompleteCreation(), 2);
  Settle();
  EXPECT_EQ(BrowserCount(), 2);
  EXPECT_EQ(Events("b1 "), (Lines{"b1 hidden"}));

  fake_->Browser(2)->GetHost()->CloseBrowser(true);
  Settle();
  EXPECT_EQ(BrowserCount(), 1);
  EXPECT_EQ(Events("b1 "), (Lines{"b1 shown", "b1 reload"}));
  ui_.RunOn([this] { view_->LoadURL(u"http://a.example/"); });
  EXPECT_EQ(Events("frame"), (Lines{"frame 100 load http://a.example/"}));

  // Closing the view closes its browser.
  CloseWindow();
  EXPECT_EQ(fake_->OpenBrowsers(), 0);
  EXPECT_EQ(BrowserCount(), 0);
}

TEST_F(CefControlTest, PageCallsGetTheErrorReply) {
  const int browser = AddCreatedView();
  auto call = CefProcessMessage::Create(u"CallCppFunction");
  call->GetArgumentList().SetString(0, u"anything");
  call->GetArgumentList().SetString(1, u"{}");
  call->GetArgumentList().SetInt(2, 4);
  EXPECT_TRUE(fake_->MessageFromPage(browser, call));
  const auto replies = fake_->TakeMessages(PID_RENDERER);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0]->GetArgumentList().GetInt(0), 4);
  EXPECT_TRUE(replies[0]->GetArgumentList().GetBool(1));
  EXPECT_EQ(CefStringToUtf8(replies[0]->GetArgumentList().GetString(2)),
            "{\"message\":\"Function does not exist.\"}");

  // Messages meant for the page side are not the client's.
  EXPECT_FALSE(fake_->MessageFromPage(browser, CefProcessMessage::Create(u"ExecuteJsCallback")));
  EXPECT_TRUE(fake_->MessageFromPage(browser, CefProcessMessage::Create(u"FocusedNodeChanged")));
}

TEST_F(CefControlTest, ViewRectFollowsTheControl) {
  const int browser = AddCreatedView();
  ui_.RunOn([this] { view_->SetPos(RECT{0, 0, 300, 120}); });
  Settle();
  EXPECT_EQ(Events("b"), (Lines{"b" + std::to_string(browser) + " resized",
                                "b" + std::to_string(browser) + " view 300x120"}));
}

}  // namespace
