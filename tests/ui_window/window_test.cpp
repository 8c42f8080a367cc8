/*
 * Checks what a window does besides painting and routing input: creating and superclassing the
 * native window, the global window list, finding controls by name or group, ownership of the
 * control tree, placement and defaults. The tests mostly create real native windows and compare
 * the object's state with what the system reports. RecordingWindow and WatchedControl turn
 * happenings that leave no other trace, such as the end of a window or the deletion of a control,
 * into values a test can compare. WindowWithTree gives the tests on names, groups and roots a
 * window that already has a root.
 */
#include "ui/window/window.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui_controls/scoped_dpi.h"
#include "tests/ui_window/plain_window.h"
#include "ui/controls/box.h"
#include "ui/controls/control.h"
#include "ui/window/global_resources.h"
#include "ui/window/ui_message_filter.h"
#include "ui/window/ui_messages.h"

namespace ui {
namespace {

// A window that records the framework messages it receives and when its native window went.
class RecordingWindow : public PlainWindow {
 public:
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
    // Only counts; the message still goes to the base class, so the window behaves as it would
    // without the recording.
    if (msg == UIMSG_LAST_WINDOW) ++lastWindowMessages;
    return PlainWindow::HandleMessage(msg, wParam, lParam);
  }
  // Keeps the handle passed in, because GetHWND() returns null once the native window is gone.
  void OnWindowGone(HWND hwnd) override { gone = hwnd; }

  int lastWindowMessages = 0;
  HWND gone = nullptr;
};

// A control that reports its deletion.
class WatchedControl : public Box {
 public:
  explicit WatchedControl(bool* deleted) : deleted_(deleted) {}
  ~WatchedControl() override { *deleted_ = true; }

 private:
  bool* deleted_;
};

TEST(WindowCreation, MakesTheNativeWindowWithoutCaptionAndLayeredWhenAsked) {
  struct Case {
    DWORD style;
    bool layered;
  };
  for (const Case& c : {Case{WS_OVERLAPPEDWINDOW, true}, Case{WS_POPUP, false}}) {
    PlainWindow window;
    ASSERT_TRUE(window.CreateAt(RECT{10, 20, 210, 120}, c.layered, nullptr, c.style));
    const LONG style = GetWindowLongW(window.GetHWND(), GWL_STYLE);
    // WS_OVERLAPPEDWINDOW contains the caption bits, so the first case proves that they are taken
    // out. WS_CAPTION includes WS_BORDER, so no thin border is left either.
    EXPECT_EQ(style & WS_CAPTION, 0);
    EXPECT_EQ((GetWindowLongW(window.GetHWND(), GWL_EXSTYLE) & WS_EX_LAYERED) != 0, c.layered);
    EXPECT_EQ(window.IsLayeredWindow(), c.layered);
    RECT rect{};
    GetWindowRect(window.GetHWND(), &rect);
    EXPECT_TRUE(SameRect(rect, RECT{10, 20, 210, 120}));
  }
}

TEST(WindowCreation, AnUnknownSuperClassFails) {
  class Unknown : public PlainWindow {
    std::wstring GetSuperClassName() const override { return L"NoSuchSystemClass"; }
  };
  Unknown window;
  // There is no system class of that name to build on, so Create gives up and returns null instead
  // of a window.
  EXPECT_EQ(window.Create(nullptr, L"t", WS_POPUP, 0, false, RECT{0, 0, 10, 10}), nullptr);
}

// A plain class whose procedure counts a private message, for superclassing.
constexpr UINT kBaseMessage = WM_USER + 77;
// A window procedure is a plain function without an object, so the count has to live outside any
// window.
int baseMessages = 0;
LRESULT CALLBACK BaseProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kBaseMessage) ++baseMessages;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

TEST(WindowCreation, ASuperclassedWindowPassesUnhandledMessagesToTheBaseClass) {
  WNDCLASSW base{};
  base.lpfnWndProc = BaseProc;
  base.lpszClassName = L"FrameworkTestBase";
  // The base class must be registered before the window is created, because the superclass is
  // built from it.
  RegisterClassW(&base);
  class Super : public RecordingWindow {
    std::wstring GetWindowClassName() const override { return L"FrameworkTestSuper"; }
    std::wstring GetSuperClassName() const override { return L"FrameworkTestBase"; }
  };
  Super window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 50, 50}));
  baseMessages = 0;
  // The framework window doesn't handle this message itself, so it reaches BaseProc just once,
  // through the superclass chain.
  SendMessageW(window.GetHWND(), kBaseMessage, 0, 0);
  EXPECT_EQ(baseMessages, 1);
  // Saved before the destruction, since the window object forgets its handle as it goes.
  const HWND hwnd = window.GetHWND();
  DestroyWindow(hwnd);
  EXPECT_EQ(window.gone, hwnd);
  EXPECT_EQ(window.GetHWND(), nullptr);
}

TEST(WindowList, InitEntersTheListAndTheLastWindowIsToldWhenAnotherGoes) {
  RecordingWindow first;
  ASSERT_TRUE(first.CreateAt(RECT{0, 0, 50, 50}));
  // A window that enters an empty list is itself the last one, so its own Init already brings one
  // message.
  EXPECT_EQ(first.lastWindowMessages, 1);
  EXPECT_EQ(GlobalResources::FindWindowByHandle(first.GetHWND()), &first);
  RecordingWindow last;
  ASSERT_TRUE(last.CreateAt(RECT{0, 0, 50, 50}));
  {
    RecordingWindow middle;
    ASSERT_TRUE(middle.CreateAt(RECT{0, 0, 50, 50}));
    middle.AttachRootControl(new Box);
    // The list keeps the order in which the windows were created.
    std::vector<Window*> expected = {&first, &last, &middle};
    EXPECT_EQ(GlobalResources::GetWindowList(), expected);
  }
  EXPECT_EQ(last.lastWindowMessages, 2);  // its own Init, then the middle window's end
  // The end of the middle window is told to the one now at the end of the list, not to the first,
  // whose count stays at 1.
  EXPECT_EQ(first.lastWindowMessages, 1);
  std::vector<Window*> expected = {&first, &last};
  EXPECT_EQ(GlobalResources::GetWindowList(), expected);
}

TEST(WindowList, TheNativeWindowsEndIsReported) {
  RecordingWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 50, 50}));
  const HWND hwnd = window.GetHWND();
  DestroyWindow(hwnd);
  EXPECT_EQ(window.gone, hwnd);
}

class WindowWithTree : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.CreateAt(RECT{0, 0, 300, 200}));
    root_ = new Box;
    // Named before it is attached, and findable by that name afterwards without a separate
    // registration.
    root_->SetName(L"root");
    ASSERT_TRUE(window_.AttachRootControl(root_));
  }
  // A control of the window's tree that the test owns.
  std::unique_ptr<Control> Named(const std::wstring& name) {
    // Does by hand what joining the tree would do: sets the window and the parent, then enters the
    // name. The control isn't added to the root's children, so the returned pointer stays its
    // owner and a test can end its life at a chosen moment.
    auto control = std::make_unique<Control>();
    control->SetName(name);
    control->SetWindow(&window_, root_, false);
    window_.RegisterControlNames(control.get());
    return control;
  }

  PlainWindow window_;
  Box* root_ = nullptr;  // owned by the window
};

TEST_F(WindowWithTree, TheNameMapKeepsTheLaterControlAndForgetsOnEitherLeaving) {
  EXPECT_EQ(window_.FindControlByName(L"root"), root_);
  auto first = Named(L"ok");
  auto second = Named(L"ok");
  // A second control with the same name takes over the entry, and the lookup is case sensitive.
  EXPECT_EQ(window_.FindControlByName(L"ok"), second.get());
  EXPECT_EQ(window_.FindControlByName(L"OK"), nullptr);
  first.reset();  // its destructor forgets the name, whichever control holds it
  // The second control is still alive, but its entry went with the first one's destructor, since
  // the map holds one entry per name.
  EXPECT_EQ(window_.FindControlByName(L"ok"), nullptr);

  auto third = Named(L"cancel");
  // Forgetting works on a living control too, with the same effect on the lookup.
  window_.ForgetControl(third.get());
  EXPECT_EQ(window_.FindControlByName(L"cancel"), nullptr);
}

TEST_F(WindowWithTree, NamesMatchIgnoringCaseButNeverAnEmptyName) {
  auto named = Named(L"MinBtn");
  auto unnamed = Named(L"");
  wchar_t lower[] = L"minbtn";
  wchar_t empty[] = L"";
  // Unlike FindControlByName, this comparison ignores case. It returns the control itself on a
  // match and null otherwise.
  EXPECT_EQ(Window::MatchControlName(named.get(), lower), named.get());
  EXPECT_EQ(Window::MatchControlName(unnamed.get(), empty), nullptr);
  EXPECT_EQ(Window::MatchControlName(named.get(), empty), nullptr);
}

TEST_F(WindowWithTree, OptionGroupsHoldEachControlOnceAndVanishWhenEmpty) {
  auto a = Named(L"a");
  auto b = Named(L"b");
  EXPECT_EQ(window_.GetOptionGroup(L"tabs"), nullptr);
  EXPECT_TRUE(window_.RegisterOptionInGroup(L"tabs", a.get()));
  // A repeated registration is refused with false and leaves the group as it was.
  EXPECT_FALSE(window_.RegisterOptionInGroup(L"tabs", a.get()));
  EXPECT_TRUE(window_.RegisterOptionInGroup(L"tabs", b.get()));
  ASSERT_NE(window_.GetOptionGroup(L"tabs"), nullptr);
  EXPECT_EQ(*window_.GetOptionGroup(L"tabs"), (std::vector<Control*>{a.get(), b.get()}));
  window_.UnregisterOptionFromGroup(L"tabs", a.get());
  // Removing a control that is no longer in the group has no effect.
  window_.UnregisterOptionFromGroup(L"tabs", a.get());
  EXPECT_EQ(*window_.GetOptionGroup(L"tabs"), (std::vector<Control*>{b.get()}));
  window_.UnregisterOptionFromGroup(L"tabs", b.get());
  // The group goes with its last member, so callers get null, not an empty list, and must check
  // for it.
  EXPECT_EQ(window_.GetOptionGroup(L"tabs"), nullptr);
}

TEST_F(WindowWithTree, ClassesAreKeptByName) {
  window_.AddClass(L"caption", L"height=\"30\"");
  // The second definition replaces the first; the attributes are not merged.
  window_.AddClass(L"caption", L"height=\"32\"");
  EXPECT_EQ(window_.GetClassAttributes(L"caption"), L"height=\"32\"");
  EXPECT_EQ(window_.GetClassAttributes(L"other"), L"");
}

TEST_F(WindowWithTree, AReplacedRootIsDeletedOnlyWhenTheReapMessageArrives) {
  bool oldDeleted = false;
  bool newDeleted = false;
  auto* old = new WatchedControl(&oldDeleted);
  ASSERT_TRUE(window_.AttachRootControl(old));
  ASSERT_TRUE(window_.AttachRootControl(new WatchedControl(&newDeleted)));
  // The old root is only queued here and still knows its window, so code of that control that is
  // running during the replacement can finish. Pumping delivers the message that deletes it.
  EXPECT_FALSE(oldDeleted);
  EXPECT_EQ(old->GetWindow(), &window_);
  PumpMessages();
  EXPECT_TRUE(oldDeleted);
  EXPECT_FALSE(newDeleted);
  EXPECT_FALSE(window_.AttachRootControl(nullptr));
  EXPECT_EQ(window_.GetRoot(), nullptr);
}

TEST(WindowDestruction, DeletesTheRootAndControlsStillWaitingToBeReaped) {
  bool rootDeleted = false;
  bool waitingDeleted = false;
  {
    PlainWindow window;
    ASSERT_TRUE(window.CreateAt(RECT{0, 0, 50, 50}));
    window.AttachRootControl(new WatchedControl(&rootDeleted));
    // This control was never part of the tree. No messages are pumped before the window goes, so
    // the window's destructor has to delete it.
    window.AddDelayedDestroy(new WatchedControl(&waitingDeleted));
  }
  EXPECT_TRUE(rootDeleted);
  EXPECT_TRUE(waitingDeleted);
}

RECT WorkArea() {
  MONITORINFO info{};
  // GetMonitorInfoW reads the size first and fails if it isn't set.
  info.cbSize = sizeof(info);
  // MONITOR_DEFAULTTONEAREST makes the lookup yield a monitor for any point.
  GetMonitorInfoW(MonitorFromPoint(POINT{1, 1}, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcWork;
}

RECT WindowRect(const Window& window) {
  RECT rect{};
  GetWindowRect(window.GetHWND(), &rect);
  return rect;
}

TEST(WindowPlacement, CentresOverTheOwnerOrTheWorkAreaAndStaysInside) {
  const RECT work = WorkArea();
  PlainWindow alone;
  ASSERT_TRUE(alone.CreateAt(RECT{0, 0, 200, 100}));
  alone.CenterWindow();
  // The window is 200 x 100, so half of it, 100 and 50, is taken off the centre of the work area.
  const LONG centreX = (work.left + work.right) / 2 - 100;
  const LONG centreY = (work.top + work.bottom) / 2 - 50;
  EXPECT_TRUE(SameRect(WindowRect(alone), RECT{centreX, centreY, centreX + 200, centreY + 100}));

  struct Case {
    RECT owner;
    POINT expected;
  };
  // The first owner has its centre at 300,250, which puts the window at 200,200. The second is so
  // close to the right edge that the window would stick out by 50 and, at the top, start at -15,
  // so both are pulled back to the work area. The third does the same at the left and bottom
  // edges.
  const Case cases[] = {
      {{100, 100, 500, 400}, {200, 200}},
      {{work.right - 100, 10, work.right, 60}, {work.right - 200, work.top}},
      {{work.left, work.bottom - 20, work.left + 40, work.bottom}, {work.left, work.bottom - 100}},
  };
  for (const Case& c : cases) {
    // Declared before the owned window and so destroyed after it; Windows destroys owned windows
    // together with their owner.
    PlainWindow owner;
    ASSERT_TRUE(owner.CreateAt(c.owner));
    PlainWindow owned;
    ASSERT_TRUE(owned.CreateAt(RECT{0, 0, 200, 100}, false, owner.GetHWND()));
    owned.CenterWindow();
    const RECT rect = WindowRect(owned);
    EXPECT_EQ(rect.left, c.expected.x) << c.owner.left << "," << c.owner.top;
    EXPECT_EQ(rect.top, c.expected.y) << c.owner.left << "," << c.owner.top;
    EXPECT_EQ(rect.right - rect.left, 200);
  }
}

TEST(WindowPlacement, TheInitialSizeIsScaledAndWidenedByTheShadow) {
  ScopedDpi dpi(150);
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 50, 50}));
  const RECT inset = window.GetShadow().GetShadowCorner();
  // The scale is 150 percent: 14 * 1.5 = 21.
  EXPECT_EQ(inset.left, 21);  // 14 at 96 DPI
  window.SetInitSize(100, 60, true);
  // The content size is scaled first, 100 to 150 and 60 to 90, and the shadow's insets, already
  // scaled, are added afterwards.
  EXPECT_EQ(window.GetInitSize().cx, 150 + inset.left + inset.right);
  EXPECT_EQ(window.GetInitSize().cy, 90 + inset.top + inset.bottom);
  const RECT rect = WindowRect(window);
  EXPECT_EQ(rect.right - rect.left, window.GetInitSize().cx);

  window.GetShadow().SetAttached(false);
  window.AttachRootControl(new Box);
  window.SetInitSize(10, 10, false);  // with a root the window keeps its size
  // Neither shadow nor scaling adds to the 10 now. The new size is recorded even though the native
  // window isn't resized.
  EXPECT_EQ(window.GetInitSize().cx, 10);
  EXPECT_EQ(WindowRect(window).right - WindowRect(window).left, rect.right - rect.left);
}

TEST(WindowPlacement, ShowWindowHidesAndShows) {
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 50, 50}));
  window.ShowWindow(true, false);
  EXPECT_TRUE(IsWindowVisible(window.GetHWND()));
  window.ShowWindow(false, false);
  EXPECT_FALSE(IsWindowVisible(window.GetHWND()));
  // Shows the window with the other value of the second argument; it must become visible either
  // way.
  window.ShowWindow(true, true);
  EXPECT_TRUE(IsWindowVisible(window.GetHWND()));
}

TEST(WindowDefaults, TheDefaultFontTakesTheGlobalFaceOnlyWhenItFits) {
  const std::wstring stockFace = PlainWindow().GetDefaultFontFace();
  // A LOGFONT face name has room for 32 characters including the terminator, so 31 is the longest
  // that fits and this one is a character too long.
  const std::wstring longFace(32, L'x');
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"", stockFace}, {L"Framework Face", L"Framework Face"}, {longFace, stockFace}};
  for (const auto& [global, expected] : cases) {
    // Set before the window is constructed, so the new window starts out with it.
    GlobalResources::SetDefaultWindowFontFace(global);
    PlainWindow window;
    EXPECT_EQ(window.GetDefaultFontFace(), expected) << global.size();
    EXPECT_NE(window.GetDefaultFont(), nullptr);
    EXPECT_GT(window.GetDefaultFontSize(), 0);
  }
  // The face is a global setting, so it is reset for the tests that run later in the same process.
  GlobalResources::SetDefaultWindowFontFace(L"");
}

class IdleFilter : public IUIMessageFilter {
 public:
  LRESULT MessageHandler(UINT, WPARAM, LPARAM, bool&) override { return 0; }
};

TEST(WindowDefaults, MessageFiltersKeepTheirOrderAndLeaveOneAtATime) {
  PlainWindow window;
  IdleFilter a;
  IdleFilter b;
  window.AddMessageFilter(&a);
  window.AddMessageFilter(&b);
  window.AddMessageFilter(&a);
  // The list is a, b, a at this point, and one removal takes out the first a only, leaving b, a.
  window.RemoveMessageFilter(&a);
  EXPECT_EQ(window.GetMessageFilters(), (std::vector<IUIMessageFilter*>{&b, &a}));
  window.RemoveMessageFilter(&b);
  // The filter is no longer in the list, so the second removal changes nothing.
  window.RemoveMessageFilter(&b);
  EXPECT_EQ(window.GetMessageFilters(), (std::vector<IUIMessageFilter*>{&a}));
}

}  // namespace
}  // namespace ui
