// Labels and buttons in a real headless window: clicks from posted mouse and key messages,
// context-menu and mouse hand-over to the parent, and text measurement with the window's
// render context.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui_controls/control_window_fixture.h"
#include "ui/controls/box.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/window/event_args.h"
#include "ui/window/global_resources.h"

namespace ui {
namespace {

// A box that records the type of every event of a descendant that reaches its own handling.
class RecordingBox : public Box {
 public:
  std::vector<int> seen;

 protected:
  void HandleMessage(EventArgs& event) override {
    // Leaves out the box's own events, so the list shows only what a descendant let through.
    if (event.sender != this) seen.push_back(event.type);
    Box::HandleMessage(event);
  }
};

// A window with a recording root box, counting the clicks of the control under test.
class ButtonWindow : public ControlWindowFixture<RecordingBox> {
 protected:
  // Adds the control in the window's top-left 100 x 50 and counts its clicks.
  template <typename T>
  T* Place(std::unique_ptr<T> control) {
    // Taken before the move, because the unique_ptr is empty once the fixture has the control.
    T* raw = control.get();
    raw->GetCodeEventHandlers()[kEventClick].push_back([this, raw](EventArgs* event) {
      if (event->sender == raw) ++clicks_;
      return true;
    });
    ControlWindowFixture::Place(std::move(control));
    // Forgets events caused by adding the control, so that ParentSaw speaks only of what the test
    // does next.
    root_->seen.clear();
    return raw;
  }
  void Post(UINT msg, WPARAM wParam, LPARAM lParam) {
    PostMessageW(window_->GetHWND(), msg, wParam, lParam);
    // The queue is served before returning, so callers can check the effect of a message on the
    // next line.
    PumpMessages();
  }
  void Click(int x, int y, int releaseX, int releaseY) {
    Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    // The key state of a release no longer contains the left button, hence 0.
    Post(WM_LBUTTONUP, 0, MAKELPARAM(releaseX, releaseY));
  }
  bool ParentSaw(int type) const {
    for (const int seen : root_->seen) {
      if (seen == type) return true;
    }
    return false;
  }

  int clicks_ = 0;
};

// Returns the base type, so the tests reach each kind through the interface they share. A name
// other than the first three gives a ButtonBox.
std::unique_ptr<Control> MakeKind(const std::string& kind) {
  if (kind == "Label") return std::make_unique<Label>();
  if (kind == "LabelBox") return std::make_unique<LabelBox>();
  if (kind == "Button") return std::make_unique<Button>();
  return std::make_unique<ButtonBox>();
}

TEST_F(ButtonWindow, AMouseClickCompletedInsideRaisesOneClick) {
  for (const std::string kind : {"Label", "LabelBox", "Button", "ButtonBox"}) {
    // Clears the place, so that each kind gets the same top-left rectangle and the same points hit
    // it.
    root_->RemoveAll();
    Control* control = Place(MakeKind(kind));
    const RECT pos = control->GetPos(true);
    // The points below rely on this size: (20, 20) and (30, 30) are inside the control, (150, 80)
    // is outside.
    ASSERT_EQ(pos.right - pos.left, 100) << kind;
    clicks_ = 0;
    Click(20, 20, 30, 30);
    EXPECT_EQ(clicks_, 1) << kind;
    Click(20, 20, 150, 80);  // released outside
    // The count is not reset between the steps, so staying at 1 means that this step added no
    // click.
    EXPECT_EQ(clicks_, 1) << kind;
    control->SetEnabled(false);
    Click(20, 20, 30, 30);
    EXPECT_EQ(clicks_, 1) << kind << " disabled";
  }
}

TEST_F(ButtonWindow, SpaceAndEnterClickAFocusedKeyboardButton) {
  struct Case {
    const char* kind;
    bool keyboard;
    WPARAM key;
    int clicks;
  };
  const Case cases[] = {
      {"Button", true, VK_SPACE, 1},  {"Button", true, VK_RETURN, 1},
      {"Button", true, 'A', 0},       {"Button", true, VK_ESCAPE, 0},
      {"Button", false, VK_SPACE, 0}, {"ButtonBox", true, VK_RETURN, 1},
      {"Label", true, VK_SPACE, 0},
  };
  for (const Case& c : cases) {
    root_->RemoveAll();
    Control* control = Place(MakeKind(c.kind));
    control->SetKeyboardEnabled(c.keyboard);
    window_->SetFocusControl(control);
    clicks_ = 0;
    Post(WM_KEYDOWN, c.key, 0);
    Post(WM_KEYUP, c.key, 0);
    // Press and release are counted together: whichever of them raises the click, there must be
    // one and not two.
    EXPECT_EQ(clicks_, c.clicks) << c.kind << " key " << c.key << " keyboard " << c.keyboard;
  }
}

TEST_F(ButtonWindow, AButtonIsATabStopOnlyWhenEnabledWithTheKeyboard) {
  struct Case {
    const char* kind;
    bool enabled;
    bool keyboard;
    bool tabStop;
  };
  // The last row is the counterpart: a LabelBox with both attributes on is still no tab stop, so
  // the kind matters as well as the settings.
  const Case cases[] = {
      {"Button", true, true, true},      {"Button", false, true, false},
      {"Button", true, false, false},    {"ButtonBox", true, true, true},
      {"ButtonBox", false, true, false}, {"LabelBox", true, true, false},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Control> control = MakeKind(c.kind);
    control->SetAttribute(L"enabled", c.enabled ? L"true" : L"false");
    control->SetAttribute(L"keyboard", c.keyboard ? L"true" : L"false");
    EXPECT_EQ(control->IsTabStop(), c.tabStop)
        << c.kind << " enabled " << c.enabled << " keyboard " << c.keyboard;
  }
}

TEST_F(ButtonWindow, ARightClickOnAButtonWithoutMenuIsSwallowed) {
  struct Case {
    const char* kind;
    bool menu;
    bool parentSeesRequest;
    bool menuEvent;
  };
  // A button without a menu keeps the request from its parent and raises nothing; with a menu it
  // raises its own menu event instead. The label shows that the request does reach the parent when
  // a control has no interest in it.
  const Case cases[] = {
      {"Button", false, false, false},
      {"Button", true, false, true},
      {"Label", false, true, false},  // a plain control passes the request on
  };
  for (const Case& c : cases) {
    root_->RemoveAll();
    Control* control = Place(MakeKind(c.kind));
    control->SetContextMenuUsed(c.menu);
    int menus = 0;
    control->GetCodeEventHandlers()[kEventMouseMenu].push_back([&menus](EventArgs*) {
      ++menus;
      return true;
    });
    Post(WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10));
    Post(WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
    POINT screen{10, 10};
    // WM_CONTEXTMENU carries screen coordinates, while the button messages above use client ones.
    ClientToScreen(window_->GetHWND(), &screen);
    Post(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window_->GetHWND()),
         MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(ParentSaw(kEventContextMenuRequest), c.parentSeesRequest) << c.kind << c.menu;
    EXPECT_EQ(menus, c.menuEvent ? 1 : 0) << c.kind << c.menu;
  }
}

// The window never aims the mouse at a control without mouse, so its events are sent to it
// directly here, as a control that forwards events would.
TEST_F(ButtonWindow, AButtonWithoutMouseHandsMouseEventsToItsParent) {
  for (const bool mouse : {true, false}) {
    root_->RemoveAll();
    Control* button = Place(MakeKind("Button"));
    button->SetAttribute(L"mouse", mouse ? L"true" : L"false");
    clicks_ = 0;
    // The order is that of a real click, as the press has to come before the release for the click
    // counted at the end.
    for (const int type : {kEventMouseEnter, kEventMouseMove, kEventMouseButtonDown,
                           kEventMouseButtonUp, kEventMouseLeave}) {
      button->SendEvent(type, 0, 0, 0, POINT{20, 20});
      // An enabled button keeps its presses; moves, enters and leaves always go on.
      const bool pressOrRelease = type == kEventMouseButtonDown || type == kEventMouseButtonUp;
      // Place emptied the parent's record for this round and each type is sent once, so a hit can
      // only stem from the event just sent. With the mouse on, press and release must be missing;
      // with it off, all five arrive.
      EXPECT_EQ(ParentSaw(type), !mouse || !pressOrRelease)
          << "mouse " << mouse << " type " << type;
      if (type == kEventMouseButtonDown) {
        // Looked at between press and release, the only time at which the button is held down.
        EXPECT_EQ(button->GetState() == kControlStatePushed, mouse) << mouse;
      }
    }
    EXPECT_EQ(clicks_, mouse ? 1 : 0) << mouse;
  }
}

TEST_F(ButtonWindow, AnAutoSizedButtonIsItsTextPlusTheBottomPadding) {
  auto label = std::make_unique<Label>();
  auto button = std::make_unique<Button>();
  label->SetText(L"Play now");
  button->SetText(L"Play now");
  Label* labelRaw = label.get();
  Button* buttonRaw = button.get();
  // The root takes ownership, so the raw pointers stay valid after release. Both controls are in
  // the window before they are measured, as the text size comes from its render context.
  root_->Add(label.release());
  root_->Add(button.release());
  const SIZE text = labelRaw->MeasureSize(SIZE{200, 100});
  const SIZE size = buttonRaw->MeasureSize(SIZE{200, 100});
  // Without these lower bounds a measurement that returned nothing would satisfy the width
  // comparison as well.
  EXPECT_GT(text.cx, 20);
  EXPECT_GT(text.cy, 8);
  EXPECT_EQ(size.cx, text.cx);
  EXPECT_EQ(size.cy, text.cy + 5);

  // Padding and a new text change the estimate.
  labelRaw->SetAttribute(L"textpadding", L"3,0,4,0");
  // The left and right padding, 3 + 4, are added to the text's width. The new text below is longer
  // and must exceed that sum, so the old estimate cannot have been reused.
  EXPECT_EQ(labelRaw->MeasureSize(SIZE{200, 100}).cx, text.cx + 7);
  labelRaw->SetText(L"Play now, please");
  EXPECT_GT(labelRaw->MeasureSize(SIZE{200, 100}).cx, text.cx + 7);
}

TEST_F(ButtonWindow, AMultiLineStretchLabelWrapsAtTheAvailableWidth) {
  const std::wstring text = L"a rather long text that has to wrap";
  struct Case {
    bool singleLine;
    bool stretch;
    bool wraps;
  };
  // Only the first row wraps: it takes both several lines and a stretching maximum width. Each of
  // the other rows lacks one of the two.
  const Case cases[] = {{false, true, true}, {true, true, false}, {false, false, false}};
  auto reference = std::make_unique<Label>();
  reference->SetText(L"a");
  Label* oneLine = reference.get();
  root_->Add(reference.release());
  // The height of a single letter serves as one line, so the test depends on no particular font.
  const LONG lineHeight = oneLine->MeasureSize(SIZE{200, 100}).cy;
  for (const Case& c : cases) {
    auto label = std::make_unique<Label>();
    label->SetText(text);
    label->SetAttribute(L"singleline", c.singleLine ? L"true" : L"false");
    if (c.stretch) label->SetAttribute(L"maxwidth", L"stretch");
    Label* raw = label.get();
    root_->Add(label.release());
    const SIZE size = raw->MeasureSize(SIZE{60, 100});
    // A wrapped label takes exactly the 60 offered, while an unwrapped one keeps its text's own
    // width.
    EXPECT_EQ(size.cx == 60, c.wraps) << c.singleLine << c.stretch;
    EXPECT_EQ(size.cy > lineHeight, c.wraps) << c.singleLine << c.stretch;
    // A wrapped size holds only for the width it was measured with, so it must not be kept as a
    // final estimate.
    EXPECT_EQ(raw->NeedsEstimate(), c.wraps) << "estimated again on every pass";
    root_->Remove(raw);
  }
}

TEST_F(ButtonWindow, CharacterSpacingWidensTheMeasuredText) {
  struct Case {
    const wchar_t* text;
    bool singleLine;
    int characters;
  };
  // With several lines the longest one counts: abcd has 4 characters, which adds 3 * 4 = 12. On a
  // single line the line break counts as a character too, so 4 + 1 + 2 = 7 characters add 21.
  const Case cases[] = {{L"abcd\nab", false, 4}, {L"abcd\nab", true, 7}};
  for (const Case& c : cases) {
    auto plain = std::make_unique<Label>();
    auto spaced = std::make_unique<Label>();
    for (Label* label : {plain.get(), spaced.get()}) {
      label->SetText(c.text);
      label->SetAttribute(L"singleline", c.singleLine ? L"true" : L"false");
    }
    // The last value is the spacing of 3 that the expected width multiplies.
    spaced->SetAttribute(L"gradient_text", L"red,blue,1,1,3");
    Label* plainRaw = plain.get();
    Label* spacedRaw = spaced.get();
    root_->Add(plain.release());
    root_->Add(spaced.release());
    // Compared with the same text without spacing, so that only the added width matters and not
    // the font's own.
    EXPECT_EQ(spacedRaw->MeasureSize(SIZE{200, 100}).cx,
              plainRaw->MeasureSize(SIZE{200, 100}).cx + 3 * c.characters)
        << c.singleLine;
    root_->RemoveAll();
  }
}

}  // namespace
}  // namespace ui
