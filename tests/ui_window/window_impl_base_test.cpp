// Forms built from skin files in a temporary skin folder: the shadow around the skin's root,
// the caption buttons and the system commands, hit testing of the sizing border and caption,
// size limits, maximising on several monitors, rounded corners, DPI changes, posted input
// reaching the skin's controls, and the painted window as a PNG.
#include "ui/window/window_impl_base.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/window_surface.h"
#include "tests/ui_window/driven_timers.h"
#include "tests/ui_window/plain_window.h"
#include "tests/ui_window/png_fixture.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/box.h"
#include "ui/controls/button.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/event_args.h"
#include "ui/window/shadow_box.h"

namespace ui {
namespace {

// What a form and its controls leave behind; it outlives the form, which deletes itself.
struct FormLog {
  std::vector<std::string> events;  // "name:type" of the traced controls
  std::vector<WPARAM> sysCommands;
  int closes = 0;
  // Set in InitWindow, so it tells whether the skin's root was already attached when the form's
  // own set-up code ran.
  bool rootAtInit = false;
  bool deleted = false;
  bool traceHover = false;

  // Returns the events joined by spaces and empties the list, so each expectation sees only what
  // came since the last call. The events "first:8" and "first:10" give "first:8 first:10"; an
  // empty list gives an empty string.
  std::string TakeEvents() {
    std::string joined;
    for (const std::string& event : events) joined += (joined.empty() ? "" : " ") + event;
    events.clear();
    return joined;
  }
};

// The skin's "TracedButton": a button that writes its own events; the hover only when asked,
// since it comes on its own time.
class TracedButton : public ButtonTemplate<Control> {
 public:
  explicit TracedButton(FormLog* log) : log_(log) {}

 protected:
  void HandleMessage(EventArgs& event) override {
    // An event whose sender is another control is not logged here, though it still goes on to the
    // base class.
    if (event.sender == this && (event.type != kEventMouseHover || log_->traceHover)) {
      // The wide name is narrowed character by character, which is enough for the ASCII names
      // these skins use. The type is written as its plain number.
      log_->events.push_back(std::string(GetName().begin(), GetName().end()) + ":" +
                             std::to_string(event.type));
    }
    // Logging comes first, so that an event raised while the base class handles this one lands
    // after it in the log.
    ButtonTemplate<Control>::HandleMessage(event);
  }

 private:
  FormLog* log_;
};

// A form over the skin file that FormTest::Open writes. It deletes itself once its window is gone,
// so everything a test wants to check afterwards goes into the FormLog, which must outlive it.
class TestForm : public WindowImplBase {
 public:
  explicit TestForm(FormLog* log) : log_(log) {}

  std::wstring GetWindowClassName() const override { return L"FormTestWindow"; }
  std::wstring GetSkinFolder() override { return L"main"; }
  std::wstring GetSkinFile() override { return L"skin.xml"; }
  // Only the skin's own tag is answered here. Null for every other tag leaves standard controls
  // such as Label or VBox to the framework's builder.
  Control* CreateControl(const std::wstring& tag) override {
    return tag == L"TracedButton" ? new TracedButton(log_) : nullptr;
  }
  void InitWindow() override { log_->rootAtInit = GetRoot() != nullptr; }
  LRESULT OnClose(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override {
    // The close is counted before the base class acts on it. The system commands below are
    // recorded in the same order, since handling either one can end in the window's destruction.
    ++log_->closes;
    return WindowImplBase::OnClose(msg, wParam, lParam, handled);
  }
  LRESULT OnSysCommand(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override {
    log_->sysCommands.push_back(wParam);
    return WindowImplBase::OnSysCommand(msg, wParam, lParam, handled);
  }

 protected:
  // Being protected, the destructor keeps tests from deleting a form or placing one on the stack.
  // It still writes to the log, so the log has to be alive whenever a form goes.
  ~TestForm() override { log_->deleted = true; }

 private:
  FormLog* log_;
};

// A 300 x 200 form: a caption bar with a title, an empty stretch and the caption buttons,
// then two traced buttons. Window attributes and caption buttons vary by test.
std::string FormSkin(const std::string& windowAttributes,
                     const std::string& captionButtons =
                         R"(<Button name="minbtn" width="20" height="30"/>
                            <Button name="maxbtn" width="20" height="30"/>
                            <Button name="restorebtn" width="20" height="30" visible="false"/>
                            <Button name="closebtn" width="20" height="30"/>)") {
  // The window attributes come first: a shadow switch changes the size that follows it.
  return R"(<?xml version="1.0" encoding="utf-8"?>
<Window )" +
         windowAttributes +
         R"( size="300,200" caption="0,0,0,30">
  <TextColor name="form_white" value="#ffffffff"/>
  <VBox name="content" bkcolor="form_white">
    <HBox name="captionbar" height="30">
      <Label name="title" width="100" height="30"/>
      <Control name="stretch"/>
      )" +
         captionButtons +
         R"(
    </HBox>
    <TracedButton name="first" width="100" height="40"/>
    <TracedButton name="second" width="100" height="40"/>
  </VBox>
</Window>)";
}

// The form's window sits at this screen position.
constexpr POINT kOrigin{100, 100};

// Opens one form at a time and drives it with posted messages and a clock that moves only on
// request. A test that has seen its form go sets form_ back to null; a loop over cases also starts
// each round with a fresh log_.
class FormTest : public SkinFolderFixture {
 protected:
  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
  }
  void TearDown() override {
    // Cleans up after a test that ended early on a failed assertion. The log is asked before form_
    // is used, because form_ dangles once the form has deleted itself.
    if (form_ != nullptr && !log_.deleted && IsWindow(form_->GetHWND())) {
      DestroyWindow(form_->GetHWND());
    }
    // The monitor list and the DPI awareness are shared by the whole process, so a test's changes
    // are taken back here before the next test runs.
    platform::HeadlessBackend::Active()->SetMonitors({});
    DpiScale::GetInstance().SetAware(false);
    SkinFolderFixture::TearDown();
  }

  // Writes the skin and creates the form over it, shown and laid out; null when the creation
  // failed (the form is gone then).
  TestForm* Open(const std::string& skin, POINT origin = kOrigin) {
    // The path is the default theme folder plus what GetSkinFolder and GetSkinFile return. The
    // file has to exist before Create, which loads it.
    dir_.WriteFile("resources/themes/default/main/skin.xml", skin);
    auto* form = new TestForm(&log_);
    // The 10 x 10 rectangle is just a start. A skin with a size replaces it: FormSkin's 300 x 200
    // becomes a 328 x 228 window with the shadow's 14 pixels on each side.
    if (form->Create(nullptr, L"form", WS_POPUP, 0, true,
                     RECT{origin.x, origin.y, origin.x + 10, origin.y + 10}) == nullptr) {
      return nullptr;
    }
    // Set only after a successful Create, so that a form lost during its creation is not kept
    // here.
    form_ = form;
    form->ShowWindow(true, true);
    PumpMessages();
    log_.events.clear();  // the first layout's resize events
    return form;
  }
  HWND hwnd() const { return form_->GetHWND(); }
  // Posts a message to the form and runs it.
  void Post(UINT msg, WPARAM wParam, LPARAM lParam) {
    // The handle is read before the message runs. Handling the message may delete the form, so
    // nothing after the pump touches form_.
    PostMessageW(hwnd(), msg, wParam, lParam);
    PumpMessages();
  }
  // A press and release at the client point.
  void Click(POINT point) {
    // The press is fully handled before the release is posted. The second Post reads the handle
    // from form_ again, so the form may go on the release but must survive the press.
    Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    Post(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  }
  // The centre of a named control, in client coordinates.
  POINT CentreOf(const wchar_t* name) const {
    // The name must exist in the skin, as the result is used unchecked. The position includes the
    // shadow's inset: content at 14..314 x 14..214 has its centre at (164, 114).
    const RECT pos = form_->FindControlByName(name)->GetPos(true);
    return POINT{(pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2};
  }
  RECT WindowRect() const {
    RECT rect{};
    GetWindowRect(hwnd(), &rect);
    return rect;
  }
  // Lets the framework's timers run well past every fade.
  void RunTimers() {
    // The step is counted from the clock's present reading, so repeated calls keep moving forward.
    // The pump then handles what the timers posted.
    timers_.PollAt(timers_.NowMs() + 1000);
    PumpMessages();
  }

  // Members are built before SetUp and destroyed after TearDown. The driven clock is therefore
  // there before the first window, and the log is still alive when TearDown destroys a leftover
  // form.
  InstalledDrivenTimers timers_;
  FormLog log_;
  // Not owned: the form deletes itself when its window is destroyed.
  TestForm* form_ = nullptr;
};

TEST_F(FormTest, TheSkinRootIsWrappedInTheShadowUnlessTheSkinDropsIt) {
  struct Case {
    const char* attributes;
    bool shadow;
  };
  for (const Case& c : {Case{"", true}, Case{R"(shadowattached="false")", false}}) {
    SCOPED_TRACE(c.attributes);
    // The round before left `deleted` set, which would let the check at the end of this round pass
    // without a deletion.
    log_ = FormLog{};
    dir_.WriteFile("resources/themes/default/public/bk_shadow.png", SolidPng(61, 61, 0x40000000));
    TestForm* form = Open(FormSkin(c.attributes));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(log_.rootAtInit);
    Control* content = form->FindControlByName(L"content");
    ASSERT_NE(content, nullptr);
    // The shadow adds 14 pixels on each side, so the window measures 328 x 228 with it and 300 x
    // 200 without it.
    const LONG inset = c.shadow ? 14 : 0;
    const RECT window = WindowRect();
    EXPECT_EQ(window.right - window.left, 300 + 2 * inset);
    EXPECT_EQ(window.bottom - window.top, 200 + 2 * inset);
    if (c.shadow) {
      // With a shadow the form's root is the wrapping box and the skin's own root is its single
      // child. Without one the skin's root is the form's root itself.
      auto* shadowBox = dynamic_cast<ShadowBox*>(form->GetRoot());
      ASSERT_NE(shadowBox, nullptr);
      EXPECT_EQ(shadowBox->GetCount(), 1u);
      EXPECT_EQ(shadowBox->GetItemAt(0), content);
      EXPECT_EQ(form->GetShadow().GetShadowBox(), shadowBox);
      EXPECT_TRUE(SameRect(shadowBox->GetLayout()->GetPadding(), RECT{14, 14, 14, 14}));
      EXPECT_EQ(shadowBox->GetBkImage(), form->GetShadow().GetShadowImage());
      // The skin asks for no rounding. The 3 comes with the shadow and is absent when the skin
      // drops it.
      EXPECT_EQ(content->GetBorderRound().cx, 3);
    } else {
      EXPECT_EQ(form->GetRoot(), content);
      EXPECT_EQ(content->GetBorderRound().cx, 0);
    }
    // The content keeps its 300 x 200 in both cases; the shadow only shifts it by the inset.
    EXPECT_TRUE(SameRect(content->GetPos(true), RECT{inset, inset, inset + 300, inset + 200}));
    // The skin's own control tags come from the form.
    EXPECT_NE(dynamic_cast<TracedButton*>(form->FindControlByName(L"first")), nullptr);
    DestroyWindow(hwnd());
    EXPECT_TRUE(log_.deleted);
    form_ = nullptr;
  }
}

// These skins give the window no size, so the root's own size decides. A fixed 300 x 200 root
// makes the box 328 x 228. An auto-sized root around a 120 x 80 child stays auto, and the window
// becomes 120 + 28 by 80 + 28, which is 148 x 108.
TEST_F(FormTest, TheShadowGrowsAFixedRootAndAnAutoSizedRootSizesTheWindow) {
  struct Case {
    const char* rootAttributes;
    SIZE boxFixed;
    RECT window;  // empty: left as created
  };
  const Case cases[] = {
      {R"(width="300" height="200")", {328, 228}, {}},
      {R"(width="auto" height="auto")", {kSizeAuto, kSizeAuto}, {0, 0, 148, 108}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rootAttributes);
    log_ = FormLog{};
    ASSERT_NE(Open(std::string("<Window><VBox ") + c.rootAttributes +
                   R"(><Control width="120" height="80"/></VBox></Window>)"),
              nullptr);
    Box* shadowBox = form_->GetShadow().GetShadowBox();
    ASSERT_NE(shadowBox, nullptr);
    EXPECT_EQ(shadowBox->GetFixedWidth(), c.boxFixed.cx);
    EXPECT_EQ(shadowBox->GetFixedHeight(), c.boxFixed.cy);
    // The first case leaves its rectangle empty, which skips the check of the window's place.
    if (!IsRectEmpty(&c.window)) {
      EXPECT_TRUE(SameRect(WindowRect(), c.window));
    }
    DestroyWindow(hwnd());
    form_ = nullptr;
  }
}

TEST_F(FormTest, ASkinThatCannotBeLoadedIsReportedAndNoWindowIsMade) {
  auto& desktop = platform::HeadlessBackend::Active()->desktop();
  // The desktop may already hold message boxes from earlier tests, so the test counts from here
  // instead of expecting exactly one.
  const size_t boxesBefore = desktop.shownBoxes().size();
  // The VBox is never closed, so the XML does not parse and Create fails.
  EXPECT_EQ(Open("<Window><VBox></Window>"), nullptr);
  EXPECT_TRUE(log_.deleted);
  const auto boxes = desktop.shownBoxes();
  ASSERT_EQ(boxes.size(), boxesBefore + 1);
  EXPECT_EQ(boxes.back().text, L"Failed to load xml file main\\skin.xml");
  EXPECT_EQ(boxes.back().caption, L"UI");
  EXPECT_EQ(boxes.back().type, static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(boxes.back().owner, nullptr);
}

TEST_F(FormTest, PostedInputReachesTheSkinControlsInOrder) {
  ASSERT_NE(Open(FormSkin("")), nullptr);
  const POINT first = CentreOf(L"first");
  const POINT second = CentreOf(L"second");
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(first.x, first.y));
  Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(first.x, first.y));
  Post(WM_LBUTTONUP, 0, MAKELPARAM(first.x, first.y));
  // The numbers are the raw event type values, in the order the button received them. Renumbering
  // the event types changes these strings, and so does a change in the routing order.
  EXPECT_EQ(log_.TakeEvents(), "first:15 first:14 first:2 first:36 first:18 first:19 first:41");
  // No focus is set by hand: the keys reach the first button because the click above gave it the
  // focus.
  Post(WM_KEYDOWN, 'A', 0);
  Post(WM_CHAR, 'a', 0);
  Post(WM_KEYUP, 'A', 0);
  EXPECT_EQ(log_.TakeEvents(), "first:8 first:10 first:9");

  // A resting mouse hovers (a move asks for the hover again when an earlier one has come).
  log_.traceHover = true;
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(first.x, first.y));
  // The hover arrives some time after the move, so a single pump could miss it. Two events are
  // awaited, the move's own and the hover.
  ASSERT_TRUE(PumpUntil([&] { return log_.events.size() >= 2; }));
  EXPECT_EQ(log_.TakeEvents(), "first:14 first:17");
  log_.traceHover = false;

  // Moving to the other button leaves the first; moving on to another window leaves it too.
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(second.x, second.y));
  EXPECT_EQ(log_.TakeEvents(), "first:16 second:15 second:14");
  PlainWindow other;
  // Placed well clear of the form, which spans 100..428 x 100..328. The form hears of the mouse
  // leaving in its own time, hence the wait below.
  ASSERT_TRUE(other.CreateAt(RECT{700, 700, 750, 750}));
  PostMessageW(other.GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  ASSERT_TRUE(PumpUntil([&] { return !log_.events.empty(); }));
  EXPECT_EQ(log_.TakeEvents(), "second:16");
}

TEST_F(FormTest, TabWalksTheSkinsTabStopsInTreeOrder) {
  ASSERT_NE(Open(FormSkin("")), nullptr);
  Click(CentreOf(L"second"));
  std::vector<std::wstring> visited;
  // The walk has seven visible stops and starts on "second", so six tabs visit each of the others
  // once. The containers "content" and "captionbar" are not stops.
  for (int i = 0; i < 6; ++i) {
    Post(WM_KEYDOWN, VK_TAB, 0);
    Control* focus = form_->GetFocusControl();
    // A lost focus is written as "-", so that it shows up as a mismatch in the list instead of a
    // crash.
    visited.push_back(focus != nullptr ? focus->GetName() : L"-");
  }
  // The walk wraps around and skips the hidden restore button.
  EXPECT_EQ(visited, (std::vector<std::wstring>{L"title", L"stretch", L"minbtn", L"maxbtn",
                                                L"closebtn", L"first"}));
}

TEST_F(FormTest, TabStaysInARichEditThatWantsIt) {
  struct Case {
    const char* wantTab;
    const wchar_t* focusAfterTab;
  };
  for (const Case& c : {Case{"true", L"edit"}, Case{"false", L"after"}}) {
    SCOPED_TRACE(c.wantTab);
    log_ = FormLog{};
    ASSERT_NE(Open(std::string(R"(<Window size="300,200"><VBox>
                                    <RichEdit name="edit" height="30" wanttab=")") +
                   c.wantTab + R"("/>
                                    <Button name="after" height="30"/>
                                  </VBox></Window>)"),
              nullptr);
    // The focus is set directly, so the outcome depends on the Tab key alone: the edit keeps the
    // focus when it wants tabs, and otherwise the next control gets it.
    form_->SetFocusControl(form_->FindControlByName(L"edit"));
    Post(WM_KEYDOWN, VK_TAB, 0);
    ASSERT_NE(form_->GetFocusControl(), nullptr);
    EXPECT_EQ(form_->GetFocusControl()->GetName(), c.focusAfterTab);
    DestroyWindow(hwnd());
    form_ = nullptr;
  }
}

TEST_F(FormTest, CaptionButtonsSendTheirSystemCommands) {
  ASSERT_NE(Open(FormSkin("")), nullptr);
  Control* maxbtn = form_->FindControlByName(L"maxbtn");
  Control* restorebtn = form_->FindControlByName(L"restorebtn");

  struct Step {
    const wchar_t* button;
    WPARAM command;
    bool zoomed;
  };
  // The order matters: the restore button is hidden until the form has been maximised, so it can
  // only be clicked in the second step.
  for (const Step& step :
       {Step{L"maxbtn", SC_MAXIMIZE, true}, Step{L"restorebtn", SC_RESTORE, false}}) {
    SCOPED_TRACE(testing::Message() << step.command);
    // The button's centre is looked up anew in each step, since maximising lays the form out again
    // and moves the buttons.
    Click(CentreOf(step.button));
    EXPECT_EQ(log_.sysCommands.back(), step.command);
    EXPECT_EQ(IsZoomed(hwnd()) != FALSE, step.zoomed);
    RunTimers();
    // Only one of the two buttons shows, the one that undoes the state.
    EXPECT_EQ(maxbtn->IsVisible(), !step.zoomed);
    EXPECT_EQ(restorebtn->IsVisible(), step.zoomed);
  }

  Click(CentreOf(L"minbtn"));
  // The cast gives both sides the same unsigned type, as the SC_ constants are plain ints.
  EXPECT_EQ(log_.sysCommands.back(), static_cast<WPARAM>(SC_MINIMIZE));
  EXPECT_TRUE(IsIconic(hwnd()));
  // The native call brings the window back without a click, so that the close button has its
  // normal place again for the next step.
  ShowWindow(hwnd(), SW_RESTORE);
  PumpMessages();

  // Close fades the content out, then the window closes and the form deletes itself.
  Click(CentreOf(L"closebtn"));
  // The clock stands still until RunTimers, so no close can have come yet. One second then covers
  // the fade and the wait that follows it.
  EXPECT_EQ(log_.closes, 0);
  RunTimers();
  EXPECT_EQ(log_.closes, 1);
  EXPECT_TRUE(log_.deleted);
  form_ = nullptr;
}

TEST_F(FormTest, AClickHandlerMayDestroyTheFormItRunsIn) {
  // The routing of the click's message goes on after the handler has returned, on a form
  // whose native window is gone; the form is deleted only once that message is done.
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Enter key" : "mouse");
    log_ = FormLog{};
    ASSERT_NE(Open(FormSkin("")), nullptr);
    Control* first = form_->FindControlByName(L"first");
    // Kept apart from form_, which can no longer be asked for its handle once the form is deleted.
    const HWND window = hwnd();
    // Starts as true, so that a handler that never ran fails the test too.
    bool deletedInHandler = true;
    first->GetCodeEventHandlers()[kEventClick].push_back([&](EventArgs*) {
      DestroyWindow(window);
      deletedInHandler = log_.deleted;
      return true;
    });
    if (byKey) {
      form_->SetFocusControl(first);
      Post(WM_KEYDOWN, VK_RETURN, 0);
    } else {
      Click(CentreOf(L"first"));
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(deletedInHandler);
    EXPECT_TRUE(log_.deleted);
    form_ = nullptr;
  }
}

// The maximise button is hidden only in exchange for a restore button. This skin has none, so
// hiding it would leave the form without a caption button for its size.
TEST_F(FormTest, MaximiseWithoutARestoreButtonKeepsTheMaximiseButton) {
  ASSERT_NE(Open(FormSkin("", R"(<Button name="maxbtn" width="20" height="30"/>)")), nullptr);
  Click(CentreOf(L"maxbtn"));
  RunTimers();
  EXPECT_TRUE(IsZoomed(hwnd()));
  EXPECT_TRUE(form_->FindControlByName(L"maxbtn")->IsVisible());
}

TEST_F(FormTest, AltF4AndTheCloseCommandReachOnClose) {
  struct Case {
    const char* name;
    void (*close)(HWND);
  };
  // Bit 29 of a key message's lParam says that Alt is down, which is what makes F4 the close key
  // here. The lambdas capture nothing and so convert to plain function pointers.
  const Case cases[] = {
      {"Alt+F4", [](HWND hwnd) { PostMessageW(hwnd, WM_SYSKEYDOWN, VK_F4, 1 << 29); }},
      {"system menu", [](HWND hwnd) { PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_ = FormLog{};
    ASSERT_NE(Open(FormSkin("")), nullptr);
    const HWND window = hwnd();
    c.close(window);
    PumpMessages();
    // Both ways arrive as one SC_CLOSE command. No timers are run here, so unlike the caption's
    // close button this close does not wait for a fade.
    EXPECT_EQ(log_.sysCommands, std::vector<WPARAM>{SC_CLOSE});
    EXPECT_EQ(log_.closes, 1);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(log_.deleted);
    form_ = nullptr;
  }
}

TEST_F(FormTest, HitTestingFindsTheSizingBorderAndTheCaption) {
  struct Case {
    const char* name;
    const char* attributes;
    // In client coordinates. With a 4-pixel border (16, 16) is 2 pixels inside the content's
    // corner and hits it, while (150, 5) is still in the shadow. The 30-pixel caption spans y
    // 14..44, so 25 is in it and 60 is below it.
    POINT client;
    LRESULT code;
  };
  // The content spans 14..314 x 14..214 inside the 14-pixel shadow.
  const Case cases[] = {
      {"top-left corner", R"(sizebox="4,4,4,4")", {16, 16}, HTTOPLEFT},
      {"top edge", R"(sizebox="4,4,4,4")", {150, 15}, HTTOP},
      {"top-right corner", R"(sizebox="4,4,4,4")", {312, 15}, HTTOPRIGHT},
      {"left edge", R"(sizebox="4,4,4,4")", {15, 100}, HTLEFT},
      {"right edge", R"(sizebox="4,4,4,4")", {313, 100}, HTRIGHT},
      {"bottom-left corner", R"(sizebox="4,4,4,4")", {15, 212}, HTBOTTOMLEFT},
      {"bottom edge", R"(sizebox="4,4,4,4")", {150, 212}, HTBOTTOM},
      {"bottom-right corner", R"(sizebox="4,4,4,4")", {313, 213}, HTBOTTOMRIGHT},
      {"shadow above", R"(sizebox="4,4,4,4")", {150, 5}, HTCLIENT},
      {"shadow beside the top band", R"(sizebox="4,4,4,4")", {5, 15}, HTCLIENT},
      {"shadow at the right", R"(sizebox="4,4,4,4")", {320, 100}, HTCLIENT},
      {"no sizing border", "", {14, 100}, HTCLIENT},
      {"no sizing border, corner", "", {14, 213}, HTCLIENT},
      {"caption over the title label", "", {50, 25}, HTCAPTION},
      {"caption over the empty stretch", "", {180, 25}, HTCAPTION},
      {"caption over a caption button", "", {278, 25}, HTCLIENT},
      {"below the caption", "", {50, 60}, HTCLIENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_ = FormLog{};
    ASSERT_NE(Open(FormSkin(c.attributes)), nullptr);
    // WM_NCHITTEST takes screen coordinates, so the window's origin is added: client (16, 16) is
    // sent as (116, 116).
    EXPECT_EQ(SendMessageW(hwnd(), WM_NCHITTEST, 0,
                           MAKELPARAM(kOrigin.x + c.client.x, kOrigin.y + c.client.y)),
              c.code);
    DestroyWindow(hwnd());
    form_ = nullptr;
  }
}

// A text box in the caption bar takes its clicks, as the caption buttons do.
TEST_F(FormTest, ATextBoxInTheCaptionStaysClientArea) {
  ASSERT_NE(Open(FormSkin("", R"(<RichEdit name="search" width="60" height="30"/>)")), nullptr);
  const Control* search = form_->FindControlByName(L"search");
  ASSERT_NE(search, nullptr);
  const RECT place = search->GetPos(true);
  EXPECT_EQ(SendMessageW(hwnd(), WM_NCHITTEST, 0,
                         MAKELPARAM(kOrigin.x + place.left + 5, kOrigin.y + place.top + 5)),
            HTCLIENT);
  // The point over the empty part of the bar shows that the caption is still in force and that
  // only the text box is exempt.
  EXPECT_EQ(SendMessageW(hwnd(), WM_NCHITTEST, 0, MAKELPARAM(kOrigin.x + 50, kOrigin.y + 25)),
            HTCAPTION);
}

TEST_F(FormTest, AMaximisedFormHasNoSizingBorderAndNoShadowRing) {
  ASSERT_NE(Open(FormSkin(R"(sizebox="4,4,4,4")")), nullptr);
  Control* content = form_->FindControlByName(L"content");
  Box* shadowBox = form_->GetShadow().GetShadowBox();
  SendMessageW(hwnd(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  PumpMessages();
  EXPECT_TRUE(SameRect(shadowBox->GetLayout()->GetPadding(), RECT{0, 0, 0, 0}));
  EXPECT_EQ(content->GetBorderRound().cx, 0);
  // One pixel from the window's edge. With the ring gone the content reaches that edge, so a
  // 4-pixel sizing border still in force would answer HTLEFT. The 500 is a screen coordinate about
  // halfway down.
  EXPECT_EQ(SendMessageW(hwnd(), WM_NCHITTEST, 0, MAKELPARAM(WindowRect().left + 1, 500)),
            HTCLIENT);

  SendMessageW(hwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
  PumpMessages();
  EXPECT_TRUE(SameRect(shadowBox->GetLayout()->GetPadding(), RECT{14, 14, 14, 14}));
  EXPECT_EQ(content->GetBorderRound().cx, 3);
}

TEST_F(FormTest, MaximisingFillsTheWorkAreaOfTheFormsMonitor) {
  platform::MonitorDesc primary;
  primary.bounds = RECT{0, 0, 1920, 1080};
  primary.work = RECT{0, 40, 1920, 1080};  // a panel at the top
  primary.primary = true;
  // A larger monitor at the right and a smaller one at the left, each with a panel.
  platform::MonitorDesc larger;
  larger.bounds = RECT{1920, 0, 4480, 1440};
  larger.work = RECT{1920, 0, 4480, 1400};
  platform::MonitorDesc smaller;
  smaller.bounds = RECT{-1280, 0, 0, 1024};
  smaller.work = RECT{-1280, 0, 0, 984};
  platform::HeadlessBackend::Active()->SetMonitors({primary, larger, smaller});
  struct Case {
    const char* name;
    POINT origin;
    RECT work;
  };
  for (const Case& c : {Case{"primary", {100, 100}, primary.work},
                        Case{"larger secondary", {2000, 100}, larger.work},
                        Case{"smaller secondary", {-1000, 100}, smaller.work}}) {
    SCOPED_TRACE(c.name);
    log_ = FormLog{};
    // The origin picks the monitor. The 328-pixel form at x = -1000 ends at -672, wholly on the
    // left one, and at x = 2000 it is wholly on the right one.
    ASSERT_NE(Open(FormSkin(""), c.origin), nullptr);
    MINMAXINFO info{};
    SendMessageW(hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // Relative to the monitor, whose left edge is the work area's and whose top is 0.
    EXPECT_EQ(info.ptMaxPosition.x, 0);
    EXPECT_EQ(info.ptMaxPosition.y, c.work.top);
    // For the larger monitor this is 4480 - 1920 = 2560 by 1400, for the smaller one 1280 by 984.
    // Taking the primary monitor's size instead would fail both.
    EXPECT_EQ(info.ptMaxSize.x, c.work.right - c.work.left);
    EXPECT_EQ(info.ptMaxSize.y, c.work.bottom - c.work.top);
    SendMessageW(hwnd(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(SameRect(WindowRect(), c.work));
    // Sent messages are handled before the call returns, so the window's place can be read without
    // a pump.
    SendMessageW(hwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(
        SameRect(WindowRect(), RECT{c.origin.x, c.origin.y, c.origin.x + 328, c.origin.y + 228}));
    DestroyWindow(hwnd());
    form_ = nullptr;
  }
}

TEST_F(FormTest, TheSkinsSizeLimitsBecomeTheTrackSizes) {
  struct Case {
    const char* attributes;
    // With the shadow a 200 x 100 minimum becomes 228 x 128 and an 800 x 600 maximum 828 x 628.
    // Each axis stands alone: in the last case the width is limited to 200 while the zero height
    // leaves the preset 2.
    POINT minTrack;
    POINT maxTrack;
  };
  // Limits include the shadow inset; a bare inset counts as no limit.
  const Case cases[] = {
      {R"(mininfo="200,100" maxinfo="800,600")", {228, 128}, {828, 628}},
      {R"(mininfo="0,0" maxinfo="0,0")", {1, 2}, {3, 4}},
      {R"(shadowattached="false" mininfo="200,0")", {200, 2}, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    log_ = FormLog{};
    ASSERT_NE(Open(FormSkin(c.attributes)), nullptr);
    MINMAXINFO info{};
    // The four different values mark what the form leaves alone: where the skin sets no limit they
    // must come back unchanged.
    info.ptMinTrackSize = POINT{1, 2};
    info.ptMaxTrackSize = POINT{3, 4};
    SendMessageW(hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, c.minTrack.x);
    EXPECT_EQ(info.ptMinTrackSize.y, c.minTrack.y);
    EXPECT_EQ(info.ptMaxTrackSize.x, c.maxTrack.x);
    EXPECT_EQ(info.ptMaxTrackSize.y, c.maxTrack.y);
    // The maximised place is the work area, relative to the monitor.
    EXPECT_EQ(info.ptMaxPosition.x, 0);
    // The headless desktop's default monitor, as this test sets none of its own: a work area of
    // 1920 x 1040.
    EXPECT_EQ(info.ptMaxSize.x, 1920);
    EXPECT_EQ(info.ptMaxSize.y, 1040);
    DestroyWindow(hwnd());
    form_ = nullptr;
  }
}

TEST_F(FormTest, ARoundCornerShapesTheWindowAfterEachSize) {
  ASSERT_NE(Open(FormSkin(R"(roundcorner="8,8")")), nullptr);
  // GetWindowRgn copies into a region that already exists, so an empty one is made first. The copy
  // belongs to the test, which deletes it at the end.
  const HRGN shape = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(hwnd(), shape), ERROR);
  RECT box{};
  GetRgnBox(shape, &box);
  EXPECT_TRUE(SameRect(box, RECT{0, 0, 328, 228}));
  EXPECT_FALSE(PtInRegion(shape, 0, 0));  // cut off by the corner
  EXPECT_TRUE(PtInRegion(shape, 164, 0));
  // The last column at mid-height: the region's right edge, 328, is exclusive. Away from the
  // corners the shape reaches the window's edges.
  EXPECT_TRUE(PtInRegion(shape, 327, 114));

  // A region keeps its shape when the window is resized, so the form has to set a new one for 400
  // x 300.
  MoveWindow(hwnd(), kOrigin.x, kOrigin.y, 400, 300, FALSE);
  ASSERT_NE(GetWindowRgn(hwnd(), shape), ERROR);
  GetRgnBox(shape, &box);
  EXPECT_TRUE(SameRect(box, RECT{0, 0, 400, 300}));
  DeleteObject(shape);
}

TEST_F(FormTest, AFormWithoutRoundCornerKeepsItsRectangle) {
  ASSERT_NE(Open(FormSkin("")), nullptr);
  const HRGN shape = CreateRectRgn(0, 0, 0, 0);
  // ERROR is the answer for a window that has no region set.
  EXPECT_EQ(GetWindowRgn(hwnd(), shape), ERROR);
  DeleteObject(shape);
}

TEST_F(FormTest, ADpiChangeRescalesTheShadowRing) {
  ASSERT_NE(Open(FormSkin("")), nullptr);
  // Switched on only after the form is open, so the ring starts at 14 and the message has
  // something to rescale.
  DpiScale::GetInstance().SetAware(true);
  // 144 DPI on both axes against the base of 96 is 150 percent, and 14 x 150 / 100 = 21 for each
  // side of the ring.
  SendMessageW(hwnd(), WM_DPICHANGED, MAKEWPARAM(144, 144), 0);
  EXPECT_EQ(DpiScale::GetInstance().GetScale(), 150);
  EXPECT_TRUE(SameRect(form_->GetShadow().GetShadowCorner(), RECT{21, 21, 21, 21}));
  EXPECT_TRUE(SameRect(form_->GetShadow().GetSavedShadowCorner(), RECT{21, 21, 21, 21}));
  EXPECT_TRUE(
      SameRect(form_->GetShadow().GetShadowBox()->GetLayout()->GetPadding(), RECT{21, 21, 21, 21}));
}

TEST_F(FormTest, ActiveWindowBringsBackAMinimisedOrHiddenForm) {
  ASSERT_NE(Open(FormSkin("")), nullptr);
  ShowWindow(hwnd(), SW_MINIMIZE);
  form_->ActiveWindow();
  EXPECT_FALSE(IsIconic(hwnd()));

  ShowWindow(hwnd(), SW_HIDE);
  // Hiding must have cost the form the foreground, or the last check would prove nothing.
  EXPECT_NE(GetForegroundWindow(), hwnd());
  form_->ActiveWindow();
  EXPECT_TRUE(IsWindowVisible(hwnd()));
  EXPECT_EQ(GetForegroundWindow(), hwnd());
}

// Reads a PNG file as straight RGBA pixels.
std::vector<uint32_t> ReadPng(const std::string& path, png_uint_32* width) {
  // libpng's simplified API needs the structure zeroed, with its version set, before the first
  // call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // Set between the two calls: the first reads the header, the second converts the pixels to this
  // format, four bytes each, one uint32_t. On any failure the result is empty and `width` stays as
  // it was.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint32_t> pixels(static_cast<size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  *width = image.width;
  return pixels;
}

TEST_F(FormTest, ThePaintedFormIsOpaqueInsideAndTranslucentInTheShadowRing) {
  // Our own shadow image, at the default shadow's place: black at a quarter opacity.
  dir_.WriteFile("resources/themes/default/public/bk_shadow.png", SolidPng(61, 61, 0x40000000));
  ASSERT_NE(Open(FormSkin("")), nullptr);
  RunTimers();  // the show fade reaches full opacity
  // UpdateWindow paints before it returns, so the PNG written next holds the form at its final
  // opacity.
  InvalidateRect(hwnd(), nullptr, FALSE);
  UpdateWindow(hwnd());
  const std::string path = dir_.Sub("form.png");
  std::string error;
  ASSERT_TRUE(platform::WriteWindowPng(hwnd(), path, &error)) << error;
  png_uint_32 width = 0;
  const std::vector<uint32_t> pixels = ReadPng(path, &width);
  // The ring counts: 300 + 28 by 200 + 28. A file that could not be read gives no pixels and stops
  // the test here, before any are indexed.
  ASSERT_EQ(pixels.size(), 328u * 228u);
  const auto alphaAt = [&](int x, int y) {
    // Pixels lie row by row. The bytes are in the order R, G, B, A, so on a little-endian machine
    // alpha is the top byte.
    return static_cast<int>(pixels[static_cast<size_t>(y) * width + x] >> 24);
  };
  for (const POINT inside : {POINT{164, 114}, POINT{20, 100}, POINT{300, 200}}) {
    EXPECT_EQ(alphaAt(inside.x, inside.y), 255) << inside.x << "," << inside.y;
  }
  // One point in each side of the ring, outside the content's 14..314 x 14..214. Alpha above 0
  // shows that the shadow was painted, and below 255 that the desktop still shows through.
  for (const POINT ring : {POINT{164, 5}, POINT{5, 114}, POINT{322, 114}, POINT{164, 222}}) {
    const int alpha = alphaAt(ring.x, ring.y);
    EXPECT_GT(alpha, 0) << ring.x << "," << ring.y;
    EXPECT_LT(alpha, 255) << ring.x << "," << ring.y;
  }
}

}  // namespace
}  // namespace ui
