// The main window's browser view, activity page and community links, in a form built from a
// small fixture skin over the scripted runtime.
#include "forms/main_browser_view.h"

#include <gtest/gtest.h>

#include "forms/cef_dummy_control.h"
#include "platform/browser/cef_string_conversion.h"
#include "platform/kernel/utf_convert.h"
#include "tests/browser/browser_window_fixture.h"
#include "tests/platform/stand_in_opener.h"
#include "ui/controls/button.h"
#include "ui/window/window_impl_base.h"

namespace {

using Lines = std::vector<std::string>;

// Builds a form whose skin holds two CefControl tags and an empty link row, and completes browser
// creation by hand through fake_. ViewForm hands tag creation and window setup to the view, while
// TestHost feeds it the addresses, language and links and records in calls what it asks to open or
// report. Work on the form runs on the UI thread through ui_.RunOn, fake_ plays the runtime's
// side, and Settle lets the work between them finish before events are read. Values that the form
// should start with go into host_ before Open.
constexpr char kSkin[] = R"(<Window size="1000,400">
  <VBox>
    <HBox height="305">
      <CefControl name="webview" width="490" height="305"/>
      <CefControl name="webview_debug" width="490" height="305"/>
    </HBox>
    <HBox name="jump_links" height="56"/>
  </VBox>
</Window>)";

// The getters return the fields as they stand at the call, so a test can change an answer between
// two calls on the same view.
class TestHost : public forms::MainBrowserView::Host {
 public:
  std::string ActivityOverride() override { return activityOverride; }
  std::string ActivityAddress() override { return activityAddress; }
  std::string LanguageCode() override { return languageCode; }
  std::vector<JumpLink> JumpLinks() override { return jumpLinks; }
  HWND MainWindow() override { return mainWindow; }
  // Opening and reporting share one list, so a test checks their order too: a click on the forum
  // link gives "open Forum_Discord" and then "report Discord".
  void OpenLinkByKey(const std::string& key) override { calls.push_back("open " + key); }
  void ReportCommunityClick(const std::string& action) override {
    calls.push_back("report " + action);
  }

  std::string activityOverride;
  std::string activityAddress = "http://act.example/page?id=1";
  std::string languageCode = "zh_CN";
  std::vector<JumpLink> jumpLinks;
  HWND mainWindow = nullptr;
  Lines calls;
};

// The main window's part that this view serves, as the main window wires it.
class ViewForm : public ui::WindowImplBase {
 public:
  explicit ViewForm(TestHost& host) : view(host) {}
  std::wstring GetWindowClassName() const override { return L"BrowserViewTestForm"; }
  std::wstring GetSkinFolder() override { return L"main"; }
  std::wstring GetSkinFile() override { return L"skin.xml"; }
  // The view returns null for a tag other than CefControl, which leaves VBox, HBox and the rest to
  // the framework.
  ui::Control* CreateControl(const std::wstring& tag) override { return view.CreateControl(tag); }
  void InitWindow() override { view.Init(*this); }

  forms::MainBrowserView view;
};

class MainBrowserViewTest : public BrowserWindowFixture {
 protected:
  // The skin's path ends in ViewForm's GetSkinFolder and GetSkinFile, so these have to change
  // together. The language line supplies the tooltip text "Our forum" that the link test expects.
  void BeforeStart() override {
    dir_.WriteFile("resources/lang/en.ini", "STRING_TIP_FORUM = Our forum\n");
    dir_.WriteFile("resources/themes/default/main/skin.xml", kSkin);
  }
  void SetUp() override {
    BrowserWindowFixture::SetUp();
    // Without this start the view would make placeholders instead of browser controls, as the tag
    // test shows after ClearInitialized.
    CefSettings settings;
    ASSERT_TRUE(comp::CefManager::GetInstance().Initialize(
        platform::Utf8ToWide(dir_.Sub("cef_temp/")), settings));
  }
  void TearDown() override {
    // Null when the test opened no form or has destroyed it itself. Otherwise the window is
    // destroyed on the UI thread, because DestroyWindow works only on the thread that created the
    // window, and before the base class is torn down.
    if (form_ != nullptr) ui_.RunOn([this] { DestroyWindow(form_->GetHWND()); });
    BrowserWindowFixture::TearDown();
  }

  // Builds the form; the views' browsers are asked for, the first for the activity page.
  void Open() {
    ui_.RunOn([this] {
      form_ = new ViewForm(host_);
      // A failed ASSERT leaves only this lambda, so the test body would still go on after Open.
      ASSERT_NE(form_->Create(nullptr, L"form", WS_POPUP, 0, false, RECT{0, 0, 1000, 400}),
                nullptr);
      // The handle is known only after Create returns; until then the host answers null for the
      // main window.
      host_.mainWindow = form_->GetHWND();
      form_->ShowWindow(true, true);
      PumpMessages();
    });
  }
  // For use inside RunOn. The cast gives null when the named control is of another class.
  comp::CefControlBase* Webview() {
    return dynamic_cast<comp::CefControlBase*>(form_->FindControlByName(L"webview"));
  }

  TestHost host_;
  ViewForm* form_ = nullptr;  // the framework deletes it with its window
};

TEST_F(MainBrowserViewTest, OnlyTheExactTagMakesABrowserView) {
  TestHost host;
  forms::MainBrowserView view(host);
  ui_.RunOn([&] {
    // CreateControl hands the control to its caller, here a unique_ptr because no form takes it
    // over.
    std::unique_ptr<ui::Control> made(view.CreateControl(L"CefControl"));
    auto* browserView = dynamic_cast<comp::CefControl*>(made.get());
    ASSERT_NE(browserView, nullptr);
    EXPECT_EQ(browserView->GetAlpha(), 254);
    EXPECT_EQ(view.CreateControl(L"cefcontrol"), nullptr);
    EXPECT_EQ(view.CreateControl(L"Control"), nullptr);

    // Without the runtime the view's place stays empty and nothing is asked of it.
    comp::CefManager::GetInstance().ClearInitialized();
    std::unique_ptr<ui::Control> placeholder(view.CreateControl(L"CefControl"));
    EXPECT_NE(dynamic_cast<MainComponents::CefDummyControl*>(placeholder.get()), nullptr);
  });
  // A control made outside a form asks for no browser. In Open the count reaches 2, one for each
  // CefControl of the skin.
  EXPECT_EQ(fake_->PendingCreations(), 0u);
}

TEST_F(MainBrowserViewTest, ActivityAddressCarriesTheLanguage) {
  struct Case {
    const char* what;
    const char* override;
    const char* address;
    const char* language;
    const char* url;
  };
  // The language is appended with "&lang=" whatever the address holds, so an empty address gives
  // just "&lang=zh_CN". An empty code counts as en. Encoding keeps x&y=1 a single value: & becomes
  // %26 and = becomes %3D. An override gets no language at all.
  const Case cases[] = {
      {"the directory's address with the language", "", "http://act.example/p?id=1", "zh_CN",
       "http://act.example/p?id=1&lang=zh_CN"},
      {"no language code", "", "http://act.example/p?id=1", "",
       "http://act.example/p?id=1&lang=en"},
      {"before the directory answer", "", "", "zh_CN", "&lang=zh_CN"},
      {"a code that is no plain word is encoded", "", "http://act.example/p", "x&y=1",
       "http://act.example/p&lang=x%26y%3D1"},
      {"the override as it stands", "http://dev.example/a?b=c", "http://act.example/p", "zh_CN",
       "http://dev.example/a?b=c"},
  };
  // No form is opened, since the address depends on the host's answers alone. One view serves all
  // rows, which also shows that it works the address out anew at each call.
  forms::MainBrowserView view(host_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host_.activityOverride = c.override;
    host_.activityAddress = c.address;
    host_.languageCode = c.language;
    EXPECT_EQ(view.ActivityUrl(), c.url);
  }
}

TEST_F(MainBrowserViewTest, ActivityPageLoadsOnceCreatedAndShowsWhenLoaded) {
  Open();
  bool visible = true;
  ui_.RunOn([&] { visible = Webview()->IsVisible(); });
  EXPECT_FALSE(visible);
  EXPECT_EQ(fake_->PendingCreations(), 2u);

  const int browser = fake_->CompleteCreation();
  Settle();
  // The event names the frame as the browser's number times 100, so browser 1 gives "frame 100
  // load ...".
  EXPECT_EQ(Events("frame"), (Lines{"frame " + std::to_string(browser * 100) +
                                    " load http://act.example/page?id=1&lang=zh_CN"}));
  // Only the finished load shows the view; until then it stays hidden, even with its browser
  // created.
  fake_->LoadEnd(browser, 200);
  Settle();
  ui_.RunOn([&] { visible = Webview()->IsVisible(); });
  EXPECT_TRUE(visible);

  // A news refresh loads the page again, and the view stays shown.
  ui_.RunOn([this] { form_->view.HandleLauncherMessage(2226); });
  // Counts the refresh's load alone, as the first one was already read by the Events call above.
  EXPECT_EQ(Events("frame").size(), 1u);
  ui_.RunOn([&] { visible = Webview()->IsVisible(); });
  EXPECT_TRUE(visible);
}

TEST_F(MainBrowserViewTest, OverrideOpensTheDeveloperToolsInTheSecondView) {
  host_.activityOverride = "http://dev.example/";
  Open();
  EXPECT_EQ(fake_->CompleteCreation(), 1);  // webview's; the tools wait for webview_debug's
  Settle();
  EXPECT_EQ(Events("b1 devtools"), Lines{});
  EXPECT_EQ(fake_->CompleteCreation(), 2);
  Settle();
  // The event belongs to browser 1, the activity page's, although it comes only once browser 2
  // exists to hold the tools.
  EXPECT_EQ(Events("b1 devtools"), (Lines{"b1 devtools show"}));
}

TEST_F(MainBrowserViewTest, PopupGoesToTheOpenerOnlyForWebAddresses) {
  platform_test::StandInOpener opener;
  Open();
  const int browser = fake_->CompleteCreation();
  Settle();
  // Drops the load that creation caused, so the last check sees only what the popups did.
  fake_->TakeEvents();
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://a.example/"}) {
    // The answer is true for refused and accepted addresses alike, so only the opener's starts
    // tell them apart.
    EXPECT_TRUE(fake_->RequestPopup(browser, refused));
  }
  // The space, the semicolon and $(x) have to reach the opener unchanged in a single argument; a
  // shell in between would split or expand them.
  EXPECT_TRUE(fake_->RequestPopup(browser, "https://news.example/a b;$(x)"));
  Settle();
  // The refused ones never started the opener: the first start is the web address.
  const auto start = opener.NextStart();
  ASSERT_TRUE(start.has_value());
  EXPECT_EQ(start->args, (std::vector<std::string>{"https://news.example/a b;$(x)"}));
  // Nothing replaced the page.
  EXPECT_EQ(Events("frame"), Lines{});
}

TEST_F(MainBrowserViewTest, LinkButtonsInOrderWithTooltipsAndTelemetry) {
  // The last field is the key. It opens the link whole, but the report carries only what follows
  // its underscore: Forum_Discord is reported as Discord, and FAQ, which has none, as FAQ. An
  // empty text id gives an empty tooltip.
  host_.jumpLinks = {{"forum.png", "forum_hot.png", "STRING_TIP_FORUM", "Forum_Discord"},
                     {"faq.png", "faq_hot.png", "", "FAQ"}};
  Open();
  ui_.RunOn([this] {
    auto* row = dynamic_cast<ui::Box*>(form_->FindControlByName(L"jump_links"));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->GetCount(), 2u);
    const struct {
      const wchar_t* image;
      const char* key;
      const wchar_t* tooltip;
    } expected[] = {{L"forum.png", "Forum_Discord", L"Our forum"}, {L"faq.png", "FAQ", L""}};
    for (size_t i = 0; i < 2; ++i) {
      auto* button = dynamic_cast<ui::Button*>(row->GetItemAt(i));
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->GetBkImage(), expected[i].image);
      EXPECT_EQ(button->GetUTF8DataID(), expected[i].key);
      EXPECT_EQ(button->GetToolTipText(), expected[i].tooltip);
      EXPECT_EQ(button->GetFixedWidth(), ui::kSizeAuto);
      button->SendEvent(ui::kEventClick);
    }
    // A language change builds the row again from scratch.
    form_->view.HandleLauncherMessage(2225);
    // Two again and not four, so the old buttons have left the row.
    EXPECT_EQ(row->GetCount(), 2u);
  });
  EXPECT_EQ(host_.calls, (Lines{"open Forum_Discord", "report Discord", "open FAQ", "report FAQ"}));
}

TEST_F(MainBrowserViewTest, ClosingEndsTheLoopOnceTheBrowsersClosed) {
  // Taken before anything can end the loop.
  std::future<int> end = ui_.LoopEnd();
  Open();
  // Both browsers exist before the close, so the loop's end has to wait for two of them.
  fake_->CompleteCreation();
  fake_->CompleteCreation();
  Settle();
  CloseWindow();
  ui_.RunOn([this] {
    form_->view.Close();
    DestroyWindow(form_->GetHWND());
    // The framework deleted the form with its window, so TearDown must not reach it through this
    // pointer.
    form_ = nullptr;
  });
  // Waiting here first keeps get() from blocking for good if the loop never ends.
  ASSERT_TRUE(Arrives(end));
  EXPECT_EQ(end.get(), 0);
}

}  // namespace
