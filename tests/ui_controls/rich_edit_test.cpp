// The rich edit control in a real headless window: typing by posted key and character
// messages, the number-only filter with its paste, the return event, text-change events, the
// prompt, the caret, read-only behaviour, alignment, fonts and the vertical scroll bar.
#include "ui/controls/rich_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/ui_message_loop.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/desktop/clipboard_text.h"
#include "platform/win_imm.h"
#include "platform/win_keys.h"
#include "tests/ui_controls/control_window_fixture.h"
#include "tests/ui_controls/paint_canvas.h"
#include "tests/ui_window/png_fixture.h"
#include "ui/controls/box.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/txt_win_host.h"
#include "ui/window/event_args.h"
#include "ui/window/global_resources.h"
#include "ui/window/on_screen_keyboard_manager.h"

namespace ui {
namespace {

// Exercises a rich edit through posted window messages and direct calls, then checks its text, its
// events and its painted pixels. PlaceEdit builds and focuses a box and leaves events_ empty, so
// Count sees just what the test does afterwards. Post, Type and Press handle each message before
// they return, which lets a check follow directly. PaintInto has to run before InkOf, because
// InkOf reads the canvas that PaintInto leaves in canvas_. Time moves when a test polls the
// window's driven timers, so caret blinking needs no real waiting.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

// The shared 400 x 100 window, whose root box holds the edit under test at its top-left corner.
class RichEditWindow : public ControlWindowFixture<Box> {
 protected:
  void SetUp() override {
    // The keyboard manager keeps the timer manager it first sees: the process's, not the
    // window's driven timers that die with each test.
    OnScreenKeyboardManager::GetInstance();
    ControlWindowFixture<Box>::SetUp();
    // These names are what the tests pass in the font and colour attributes; "bold" differs from
    // the plain text font by its weight, which the font test relies on.
    GlobalResources::AddFont(L"bold", L"Arial", 16, true, false, false, false);
    GlobalResources::SetTextColor(L"red", kRed);
    GlobalResources::SetTextColor(L"blue", kBlue);
  }
  void TearDown() override {
    // Lifts both modifiers while the window still exists to receive the messages, so that a key
    // held down by one test does not count as held in the next.
    for (const int key : {VK_SHIFT, VK_CONTROL}) Post(WM_KEYUP, static_cast<WPARAM>(key), 0);
    ControlWindowFixture<Box>::TearDown();
  }

  // Applies the attributes before attaching, as the skin builder does, lays the edit out in
  // the window's top-left width x height pixels, focuses it and counts its events.
  RichEdit* PlaceEdit(const std::vector<std::pair<std::wstring, std::wstring>>& attributes,
                      int width = 200, int height = 30) {
    auto* edit = new RichEdit();
    edit->SetAttribute(L"width", std::to_wstring(width));
    edit->SetAttribute(L"height", std::to_wstring(height));
    // Applied after the size, so a width or height among the attributes replaces the one from the
    // parameters.
    for (const auto& [name, value] : attributes) edit->SetAttribute(name, value);
    for (const int type : {kEventTextChange, kEventReturn, kEventTab}) {
      // The handler returns true so that handlers added later still run: the test that destroys
      // the box adds its own behind this one. The sender is compared so that events from other
      // controls are not counted.
      edit->GetCodeEventHandlers()[type].push_back([this, edit, type](EventArgs* event) {
        if (event->sender == edit) events_.push_back(type);
        return true;
      });
    }
    EXPECT_TRUE(root_->Add(edit));
    ArrangeRoot();
    // Posted keys go to the focused control, so the newest box placed is the one that Type and
    // Press reach, even when an older box is still in the root.
    window_->SetFocusControl(edit);
    PumpMessages();
    // Drops whatever attaching, layout and focusing raised, so that counts start at zero for the
    // test's own actions.
    events_.clear();
    return edit;
  }
  // Posts and then pumps at once, so the message and what it sets off are handled before the next
  // line of the test.
  void Post(UINT msg, WPARAM wParam, LPARAM lParam) {
    PostMessageW(window_->GetHWND(), msg, wParam, lParam);
    PumpMessages();
  }
  // Sends character messages without key-down or key-up; keys that edit or move, such as VK_BACK
  // and VK_LEFT, go through Press instead.
  void Type(const std::wstring& text) {
    for (const wchar_t c : text) Post(WM_CHAR, static_cast<WPARAM>(c), 0);
  }
  void Press(WPARAM key) {
    Post(WM_KEYDOWN, key, 0);
    Post(WM_KEYUP, key, 0);
  }
  // The key pressed while the modifier is held.
  void PressWith(WPARAM modifier, WPARAM key) {
    Post(WM_KEYDOWN, modifier, 0);
    Press(key);
    Post(WM_KEYUP, modifier, 0);
  }
  int Count(int type) const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), type));
  }
  std::wstring Clipboard() const {
    std::wstring text;
    platform::ReadClipboardText(nullptr, &text);
    return text;
  }
  // Paints the edit into a fresh canvas of the window's size.
  void PaintInto(RichEdit* edit) {
    // A new canvas each time keeps ink of an earlier paint out of the next InkOf count.
    canvas_ = std::make_unique<PaintCanvas>(400, 100);
    const RECT all{0, 0, 400, 100};
    edit->Paint(canvas_->get(), all);
    // Children such as the scroll bars are painted by a separate call, after the edit's own
    // background and text.
    edit->PaintChildren(canvas_->get(), all);
  }
  // Strongly inked pixels near a colour inside a rectangle.
  int InkOf(uint32_t argb, const RECT& area) const {
    const auto channel = [](uint32_t v, int shift) {
      return static_cast<int>((v >> shift) & 0xFF);
    };
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const uint32_t pixel = canvas_->Pixel(x, y);
        // Skips faint or untouched pixels. Without this a fully transparent pixel of value 0 would
        // pass for black, and the bottom alignment test looks for black ink.
        if ((pixel >> 24) < 200) continue;
        bool near = true;
        for (const int shift : {16, 8, 0}) {
          // Each channel may differ by at most 59, which allows for smoothed edges: for kRed,
          // 0xFFD02020 counts (47, 32 and 32 off), while 0xFFFF5050 does not (80 off in green and
          // blue).
          near = near && std::abs(channel(pixel, shift) - channel(argb, shift)) < 60;
        }
        if (near) ++count;
      }
    }
    return count;
  }

  // The event types raised by the edit under test, in the order they came, since the last
  // PlaceEdit.
  std::vector<int> events_;
  // Null until the first PaintInto of a test.
  std::unique_ptr<PaintCanvas> canvas_;
};

TEST_F(RichEditWindow, TypedKeysEditTheTextAndEachChangeRaisesTextChange) {
  RichEdit* edit = PlaceEdit({{L"multiline", L"false"}});
  ASSERT_NE(edit->GetHost(), nullptr);
  Type(L"abc");
  Press(VK_LEFT);
  // The caret stands between b and c after the left key, so backspace removes b and leaves "ac".
  Press(VK_BACK);
  EXPECT_EQ(edit->GetText(), L"ac");
  EXPECT_EQ(edit->GetUTF8Text(), "ac");
  // Three typed characters and one backspace make four; moving the caret with the left key changes
  // no text and adds nothing.
  EXPECT_EQ(Count(kEventTextChange), 4);
  // The three bytes E4 B8 AD are the UTF-8 form of the single character U+4E2D. Replacing the
  // whole text counts as one change, which takes the count from 4 to 5.
  edit->SetUTF8Text("\xe4\xb8\xad");
  EXPECT_EQ(edit->GetText(), L"\u4e2d");
  EXPECT_EQ(Count(kEventTextChange), 5);
  PressWith(VK_CONTROL, 'A');
  EXPECT_EQ(edit->GetSelText(), L"\u4e2d");
}

// The change event comes last of an edit: a handler may destroy the box, by typing or by a
// text the program sets.
TEST_F(RichEditWindow, AChangeHandlerMayDestroyTheBox) {
  // With delayed destruction off, Remove deletes the edit at once, while the call that raised the
  // event is still running inside it.
  root_->SetDelayedDestroy(false);
  for (const bool typed : {true, false}) {
    RichEdit* edit = PlaceEdit({{L"multiline", L"false"}});
    // Runs after PlaceEdit's recording handler, which has compared the sender by then. From here
    // on the edit pointer must not be used, which is why the check below asks the root for its
    // count.
    edit->GetCodeEventHandlers()[kEventTextChange].push_back([this, edit](EventArgs*) {
      root_->Remove(edit);
      return true;
    });
    if (typed) {
      Type(L"a");
    } else {
      edit->SetText(L"set");
    }
    EXPECT_EQ(root_->GetCount(), 0u);
  }
}

TEST_F(RichEditWindow, ClicksAndDragsOfThePointerPlaceTheCaretAndSelect) {
  RichEdit* edit = PlaceEdit({{L"multiline", L"false"}, {L"text", L"abcdef"}});
  // The edit sits at the window's top-left corner, so client coordinates are also its own. At x 1
  // the pointer is at the very start of the text, which puts the caret before the a.
  Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 10));
  Post(WM_LBUTTONUP, 0, MAKELPARAM(1, 10));
  Type(L"X");
  EXPECT_EQ(edit->GetText(), L"Xabcdef");
  // The press at x 190 is far beyond the short text, so the selection is anchored at its end;
  // dragging back to x 1 takes in all seven characters.
  Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(190, 10));
  Post(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(1, 10));
  Post(WM_LBUTTONUP, 0, MAKELPARAM(1, 10));
  EXPECT_EQ(edit->GetSelText(), L"Xabcdef");
  EXPECT_FALSE(edit->IsCaretShown());  // no caret over a selection
}

TEST_F(RichEditWindow, TextSetBeforeAttachingIsTheStartText) {
  // Made by hand, since PlaceEdit would attach and focus it before the text could be read. The
  // text is compared on both sides of Add: attaching must carry it over and leave nothing
  // selected.
  auto* edit = new RichEdit();
  edit->SetAttribute(L"text", L"start");
  EXPECT_EQ(edit->GetText(), L"start");
  ASSERT_TRUE(root_->Add(edit));
  EXPECT_EQ(edit->GetText(), L"start");
  EXPECT_EQ(edit->GetSelText(), L"");
}

TEST_F(RichEditWindow, NumberOnlyBoxTakesDigitsAndPastesOnlyTheClipboardsDigits) {
  base::UIMessageLoop loop;  // runs the task that gives the clipboard back
  RichEdit* edit = PlaceEdit({{L"multiline", L"false"}, {L"number", L"true"}});
  // 0x10033 cut to 16 bits is 0x33, the character 3, so a filter that narrows the value before
  // testing it would let this one in.
  Type(L"1a2\U00010033");  // the last one is no digit, though its low 16 bits are
  EXPECT_EQ(edit->GetText(), L"12");
  ASSERT_TRUE(platform::WriteClipboardText(nullptr, L"12ab3"));
  PressWith(VK_CONTROL, 'V');
  // The digits of "12ab3" are 123, added at the caret behind the 12 already there.
  EXPECT_EQ(edit->GetText(), L"12123");
  // The original clipboard text returns in a posted task, so the loop is run until nothing is
  // pending before the clipboard is compared.
  while (loop.RunPendingTasks()) {
  }
  EXPECT_EQ(Clipboard(), L"12ab3");
  PressWith(VK_SHIFT, VK_INSERT);  // the other paste key takes the same filter
  EXPECT_EQ(edit->GetText(), L"12123123");
  while (loop.RunPendingTasks()) {
  }
  EXPECT_EQ(Clipboard(), L"12ab3");

  // With no digit to paste, the text stays as it is, and the clipboard is compared without running
  // the loop first: it has to hold its text already.
  ASSERT_TRUE(platform::WriteClipboardText(nullptr, L"abc"));
  PressWith(VK_CONTROL, 'V');
  EXPECT_EQ(edit->GetText(), L"12123123");
  EXPECT_EQ(Clipboard(), L"abc");
  // A box without the filter pastes everything.
  RichEdit* plain = PlaceEdit({{L"multiline", L"false"}});
  // The number box is still in the root, but PlaceEdit moved the focus to the plain one, so the
  // paste goes there.
  PressWith(VK_CONTROL, 'V');
  EXPECT_EQ(plain->GetText(), L"abc");
}

TEST_F(RichEditWindow, EnterRaisesTheReturnEventOnlyWithTheWantedControlKey) {
  struct Case {
    const wchar_t* wantCtrl;
    WPARAM modifier;  // 0: none
    bool returnEvent;
  };
  // Shift with Enter never raises the event, whatever the attribute says. Otherwise the control
  // key has to match the attribute exactly: held for "true", not held for "false".
  const Case cases[] = {
      {L"false", 0, true}, {L"false", VK_CONTROL, false}, {L"false", VK_SHIFT, false},
      {L"true", 0, false}, {L"true", VK_CONTROL, true},   {L"true", VK_SHIFT, false},
  };
  for (const Case& c : cases) {
    // Takes the box of the previous case away, so that one edit is in the root at a time.
    root_->RemoveAll();
    RichEdit* edit = PlaceEdit({{L"wantreturnmsg", L"true"}, {L"returnmsgwantctrl", c.wantCtrl}});
    // PressWith would post a key message for key 0, so the case without a modifier needs its own
    // call.
    if (c.modifier != 0) {
      PressWith(c.modifier, VK_RETURN);
    } else {
      Press(VK_RETURN);
    }
    // The modifier appears as its key number, so a failure with Ctrl wanted and held is labelled
    // "true 17".
    const std::wstring label = std::wstring(c.wantCtrl) + L" " + std::to_wstring(c.modifier);
    EXPECT_EQ(Count(kEventReturn), c.returnEvent ? 1 : 0) << label.c_str();
    // What is not taken as the return event reaches the multi-line text as a line break.
    EXPECT_EQ(edit->GetText(), c.returnEvent ? L"" : L"\r") << label.c_str();
  }
}

TEST_F(RichEditWindow, TabCharacterRaisesTheTabEventWhenTabsAreNotWanted) {
  RichEdit* keeps = PlaceEdit({{L"multiline", L"false"}});
  // The tab character is posted explicitly between key-down and key-up, because Press sends no
  // character message.
  Post(WM_KEYDOWN, VK_TAB, 0);
  Post(WM_CHAR, L'\t', 0);
  Post(WM_KEYUP, VK_TAB, 0);
  EXPECT_EQ(keeps->GetText(), L"\t");
  EXPECT_EQ(Count(kEventTab), 0);
  root_->RemoveAll();
  RichEdit* refuses = PlaceEdit({{L"multiline", L"false"}, {L"wanttab", L"false"}});
  Post(WM_KEYDOWN, VK_TAB, 0);
  Post(WM_CHAR, L'\t', 0);
  Post(WM_KEYUP, VK_TAB, 0);
  EXPECT_EQ(refuses->GetText(), L"");
  // PlaceEdit emptied the list for the second box, so the one event counted here is its own.
  EXPECT_EQ(Count(kEventTab), 1);
}

TEST_F(RichEditWindow, PromptShowsOnlyWhileEmptyWithAColourAndNeverWhenReadOnly) {
  const RECT area{0, 0, 200, 30};
  struct Case {
    std::vector<std::pair<std::wstring, std::wstring>> attributes;
    bool prompt;
  };
  // Each later case changes one thing about the first: it leaves out the colour, adds a text, or
  // makes the box read-only. Any one of these is enough to keep the prompt away.
  const Case cases[] = {
      {{{L"prompttext", L"Enter a number"}, {L"promptcolor", L"red"}}, true},
      {{{L"prompttext", L"Enter a number"}}, false},
      {{{L"prompttext", L"Enter a number"}, {L"promptcolor", L"red"}, {L"text", L"5"}}, false},
      {{{L"prompttext", L"Enter a number"}, {L"promptcolor", L"red"}, {L"readonly", L"true"}},
       false},
  };
  for (const Case& c : cases) {
    root_->RemoveAll();
    RichEdit* edit = PlaceEdit(c.attributes);
    PaintInto(edit);
    // The limit of 20 pixels tells drawn words from a few stray ones. Red is used by the prompt
    // alone here, so the "5" of the third case does not count.
    EXPECT_EQ(InkOf(kRed, area) > 20, c.prompt) << c.attributes.size();
  }
}

TEST_F(RichEditWindow, FocusedImageReplacesTheStateImageAndReadOnlyBoxesShowNeither) {
  const std::string skin = "resources/themes/default/";
  // SolidPng takes the bytes R, G, B, A from the lowest up.
  dir_.WriteFile(skin + "normal.png", SolidPng(20, 20, 0xFFFF0000));   // blue
  dir_.WriteFile(skin + "focused.png", SolidPng(20, 20, 0xFF0000FF));  // red
  // Lies 2 pixels inside the 20 x 20 images and covers 16 x 16 = 256 pixels, so a limit of 100
  // leaves room for anything drawn over the image, such as the caret.
  const RECT corner{2, 2, 18, 18};
  struct Case {
    const wchar_t* readOnly;
    bool focused;
    uint32_t shown;  // 0: nothing
  };
  const Case cases[] = {
      {L"false", true, kRed}, {L"false", false, kBlue}, {L"true", true, 0}, {L"true", false, 0}};
  for (const Case& c : cases) {
    root_->RemoveAll();
    RichEdit* edit = PlaceEdit({{L"normalimage", L"file='normal.png' dest='0,0,20,20'"},
                                {L"focusedimage", L"file='focused.png' dest='0,0,20,20'"},
                                {L"readonly", c.readOnly}});
    // PlaceEdit always gives the box the focus, so the cases without it have to take it away
    // again.
    if (!c.focused) window_->SetFocusControl(nullptr);
    PaintInto(edit);
    const std::wstring label = std::wstring(c.readOnly) + (c.focused ? L" focused" : L"");
    // Both colours are checked in each case: where shown is 0, neither may appear, and elsewhere
    // the other image must be absent.
    EXPECT_EQ(InkOf(kRed, corner) > 100, c.shown == kRed) << label.c_str();
    EXPECT_EQ(InkOf(kBlue, corner) > 100, c.shown == kBlue) << label.c_str();
  }
}

TEST_F(RichEditWindow, FocusedBoxDrawsABlinkingCaretInItsCaretColour) {
  RichEdit* edit = PlaceEdit({{L"caretcolor", L"blue"}, {L"multiline", L"false"}});
  Type(L"ab");
  ASSERT_TRUE(edit->IsCaretShown());
  // Taken while the caret is shown. The later paints compare the same place, so nothing in between
  // may move the caret.
  const POINT caret = edit->GetCaretPos();
  EXPECT_GT(caret.x, 2);
  PaintInto(edit);
  // Three columns by twelve rows around the caret, 36 pixels in all. The text is not blue, so blue
  // ink in this area comes from the caret.
  const RECT around{caret.x - 1, caret.y, caret.x + 2, caret.y + 12};
  EXPECT_GT(InkOf(kBlue, around), 8);

  // One step of 500 ms on the driven clock hides the caret and the next one shows it again.
  window_->timers().PollAt(window_->timers().NowMs() + 500);
  EXPECT_FALSE(edit->IsCaretShown());
  PaintInto(edit);
  EXPECT_EQ(InkOf(kBlue, around), 0);
  window_->timers().PollAt(window_->timers().NowMs() + 500);
  EXPECT_TRUE(edit->IsCaretShown());

  // An open composition hides it, and the composition window goes to the caret.
  Post(WM_IME_STARTCOMPOSITION, 0, 0);
  EXPECT_TRUE(edit->IsComposing());
  PaintInto(edit);
  EXPECT_EQ(InkOf(kBlue, around), 0);
  auto* display = platform::HeadlessBackend::Active();
  ASSERT_NE(display, nullptr);
  POINT place{};
  ASSERT_TRUE(display->CompositionPlace(window_->GetHWND(), &place));
  // The place is kept at 1 or more in both directions: a caret at (13, 0) puts the composition
  // window at (13, 1).
  EXPECT_EQ(place.x, std::max<LONG>(1, caret.x));
  EXPECT_EQ(place.y, std::max<LONG>(1, caret.y));
  Post(WM_IME_ENDCOMPOSITION, 0, 0);
  EXPECT_FALSE(edit->IsComposing());

  window_->SetFocusControl(nullptr);
  EXPECT_FALSE(edit->IsCaretShown());
}

// A box disabled while it has the focus still hears that the focus left: no caret goes on
// blinking in it.
TEST_F(RichEditWindow, ABoxDisabledWhileFocusedStopsItsCaretWhenTheFocusLeaves) {
  RichEdit* edit = PlaceEdit({{L"multiline", L"false"}});
  // Makes sure a caret was there to stop; otherwise the checks at the end would pass without
  // proving anything.
  ASSERT_TRUE(edit->IsCaretShown());
  // The order matters: the box is already disabled when the focus leaves, and it must still handle
  // the loss.
  edit->SetEnabled(false);
  window_->SetFocusControl(nullptr);
  PumpMessages();
  EXPECT_FALSE(edit->IsCaretShown());
  EXPECT_FALSE(edit->IsFocused());
}

TEST_F(RichEditWindow, ReadOnlyBoxSelectsAllOnDoubleClickAndDropsTheSelectionOnFocusLoss) {
  RichEdit* edit = PlaceEdit({{L"readonly", L"true"}, {L"text", L"fixed words"}});
  // The box has the focus, so the character does reach it and is refused because it is read-only.
  Type(L"x");
  EXPECT_EQ(edit->GetText(), L"fixed words");
  Post(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 20));
  // The text has two words, so selecting just the word under the pointer would not pass.
  EXPECT_EQ(edit->GetSelText(), L"fixed words");
  window_->SetFocusControl(nullptr);
  EXPECT_EQ(edit->GetSelText(), L"");
}

TEST_F(RichEditWindow, AlignWordsSetTheStyleInTheirOrder) {
  struct Case {
    const wchar_t* value;
    int horizontal;  // the centre and right bits
    int vertical;
  };
  // The words are applied from left to right and the last horizontal one wins, so "left,right"
  // ends as right. Vertical values are 0 when no word names one, 1 for vcenter and 2 for bottom.
  const Case cases[] = {
      {L"hcenter,vcenter", RichEdit::kStyleCenter, 1},
      {L"left,right", RichEdit::kStyleRight, 0},
      {L"right,bottom", RichEdit::kStyleRight, 2},
      {L"left", 0, 0},
  };
  for (const Case& c : cases) {
    RichEdit edit;
    // Starts from right so that the next call has to clear old bits: without that, "left" would
    // still report kStyleRight and "hcenter,vcenter" would report both.
    edit.SetAttribute(L"align", L"right");
    edit.SetAttribute(L"align", c.value);
    EXPECT_EQ(edit.GetStyle() & (RichEdit::kStyleCenter | RichEdit::kStyleRight), c.horizontal)
        << c.value;
    EXPECT_EQ(edit.GetVerticalAlign(), c.vertical) << c.value;
  }
}

TEST_F(RichEditWindow, BottomAlignedTextSitsAtTheBottomOfTheTextRectangle) {
  RichEdit* edit =
      PlaceEdit({{L"multiline", L"false"}, {L"align", L"bottom"}, {L"text", L"low"}}, 200, 80);
  const RECT text = edit->GetHost()->GetTextRect();
  RECT asked{};
  edit->GetHost()->TxGetClientRect(&asked);
  // The host's own text rectangle and the one it hands to the text services have to agree, or the
  // text would be laid out in one place and painted in another.
  EXPECT_TRUE(EqualRect(&asked, &text));
  // Moved down by the room the one line leaves.
  EXPECT_GT(text.top, 50);
  // In a box 80 pixels high, a top from 51 to 69 leaves between 11 and 29 pixels, which fits one
  // line and not the whole box.
  EXPECT_LT(text.top, 70);
  PaintInto(edit);
  // The painted pixels must agree with the rectangle: no black in the upper 50 rows, and the word
  // in the lower 30.
  EXPECT_EQ(InkOf(0xFF000000, RECT{0, 0, 200, 50}), 0);
  EXPECT_GT(InkOf(0xFF000000, RECT{0, 50, 200, 80}), 10);
}

TEST_F(RichEditWindow, FontAttributeAtRunTimeReplacesTheStyleOfTheText) {
  RichEdit* edit = PlaceEdit({{L"font", L"bold"}, {L"text", L"Weight of the text"}});
  EXPECT_TRUE(edit->GetHost()->GetCharFormat().dwEffects & CFE_BOLD);
  const SIZE bold = edit->MeasureSize(SIZE{0, 0});
  // A fixed width measures as 200 whatever the font, as the last check shows; with auto the
  // measured width follows the glyphs and the two fonts can be compared.
  edit->SetAttribute(L"width", L"auto");
  const LONG boldWidth = edit->MeasureSize(SIZE{0, 0}).cx;
  edit->SetAttribute(L"font", L"test");
  EXPECT_FALSE(edit->GetHost()->GetCharFormat().dwEffects & CFE_BOLD);
  EXPECT_LT(edit->MeasureSize(SIZE{0, 0}).cx, boldWidth);  // regular glyphs are narrower
  EXPECT_EQ(bold.cx, 200);
}

TEST_F(RichEditWindow, LineSpacingGivesEveryLineItsExactHeight) {
  RichEdit* spaced = PlaceEdit({{L"linespace", L"600"}, {L"text", L"one\rtwo\rthree"}});
  // PlaceEdit gave the box a fixed height of 30, which would hide the height of the lines from the
  // measurement.
  spaced->SetAttribute(L"height", L"auto");
  EXPECT_EQ(spaced->MeasureSize(SIZE{0, 0}).cy, 3 * 40);  // 600 twips are 40 pixels at 96 DPI
  RichEdit* plain = PlaceEdit({{L"text", L"one\rtwo\rthree"}});
  plain->SetAttribute(L"height", L"auto");
  // Without the attribute the same three lines take less than 90 pixels, so the 120 above come
  // from the line spacing.
  EXPECT_LT(plain->MeasureSize(SIZE{0, 0}).cy, 3 * 30);
}

TEST_F(RichEditWindow, GrowingTextGivesTheVerticalBarARangeAndRoomThatDeletingGivesBack) {
  RichEdit* edit = PlaceEdit({{L"vscrollbar", L"true"}, {L"autovscroll", L"true"}}, 200, 60);
  ScrollBar* bar = edit->GetVerticalScrollBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetScrollRange(), 0);
  RECT text{};
  edit->GetHost()->TxGetClientRect(&text);
  // The width without a bar, kept as the reference for the narrowing and widening below.
  const LONG fullWidth = text.right - text.left;
  edit->SetText(
      L"one two three four five six seven eight nine ten eleven twelve thirteen "
      L"fourteen fifteen sixteen seventeen eighteen nineteen twenty");
  EXPECT_GT(bar->GetScrollRange(), 0);
  edit->GetHost()->TxGetClientRect(&text);
  // The bar takes its room from the text area, so the lines are wrapped again to a narrower width.
  EXPECT_EQ(text.right - text.left, fullWidth - bar->GetFixedWidth());
  const RECT barRect = bar->GetPos(true);
  // The edit starts at the window's left edge, so both values can be compared directly: the bar
  // begins exactly where the text area ends.
  EXPECT_EQ(barRect.left, text.right);

  edit->SetText(L"");
  EXPECT_EQ(bar->GetScrollRange(), 0);
  edit->GetHost()->TxGetClientRect(&text);
  EXPECT_EQ(text.right - text.left, fullWidth);

  // Typing on while the bar appears and the text area narrows keeps the caret in place.
  const std::wstring typed =
      L"typing goes on and on while the lines fill the box and wrap, and then it goes on "
      L"a little longer still";
  // Each character is handled separately, so the bar appears in the middle of the typing. A caret
  // misplaced by the new wrapping would put the following characters in the wrong spot, and the
  // comparison of the whole text would find it.
  Type(typed);
  EXPECT_GT(bar->GetScrollRange(), 0);
  EXPECT_EQ(edit->GetText(), typed);
}

TEST_F(RichEditWindow, AHorizontalBarAloneScrollsAndPaintsWithoutAVerticalOne) {
  RichEdit* edit =
      PlaceEdit({{L"multiline", L"false"}, {L"hscrollbar", L"true"}, {L"autohscroll", L"true"}});
  // The point of the test: scrolling and painting have to cope with a null vertical bar.
  ASSERT_EQ(edit->GetVerticalScrollBar(), nullptr);
  ScrollBar* bar = edit->GetHorizontalScrollBar();
  ASSERT_NE(bar, nullptr);
  edit->SetText(L"a single line that is far too long for the two hundred pixels of the box");
  EXPECT_GT(bar->GetScrollRange(), 0);
  // Having a range does not show an auto-hiding bar, so it is made visible for the paint to
  // include it.
  bar->SetVisible(true);
  PaintInto(edit);
  edit->SetScrollPos(SIZE{30, 0});
  EXPECT_EQ(edit->GetScrollPos().cx, 30);
  edit->ScrollToLeftEnd();
  EXPECT_EQ(edit->GetScrollPos().cx, 0);
}

TEST_F(RichEditWindow, EnablingSwitchesBetweenTheNormalAndDisabledTextColours) {
  // The space before red has to be ignored when the colour is looked up, or the first check below
  // fails.
  RichEdit* edit = PlaceEdit({{L"normaltextcolor", L" red"}, {L"disabledtextcolor", L"blue"}});
  // The character format holds a COLORREF with red in the lowest byte, 0x000000FF, unlike kRed
  // with its 0xFFFF0000; hence the RGB macro and not the constant.
  EXPECT_EQ(edit->GetHost()->GetCharFormat().crTextColor, RGB(255, 0, 0));
  edit->SetEnabled(false);
  EXPECT_EQ(edit->GetState(), kControlStateDisabled);
  EXPECT_EQ(edit->GetHost()->GetCharFormat().crTextColor, RGB(0, 0, 255));
  Type(L"x");  // a disabled box takes no input
  EXPECT_EQ(edit->GetText(), L"");
  edit->SetEnabled(true);
  EXPECT_EQ(edit->GetHost()->GetCharFormat().crTextColor, RGB(255, 0, 0));
}

TEST_F(RichEditWindow, WithoutFontsThereIsNoHostAndTheTextStaysInTheControl) {
  // Has to come before PlaceEdit, since SetUp has already added fonts and the edit would otherwise
  // get its host on attaching.
  GlobalResources::RemoveAllFonts();
  RichEdit* edit = PlaceEdit({{L"text", L"kept"}});
  EXPECT_EQ(edit->GetHost(), nullptr);
  edit->SetText(L"still kept");
  EXPECT_EQ(edit->GetText(), L"still kept");
  EXPECT_EQ(edit->GetSelText(), L"");
  // S_FALSE reports that no text services took the message; the call itself must work without a
  // host.
  EXPECT_EQ(edit->TxSendMessage(WM_CHAR, 'x', 0, nullptr), S_FALSE);
  Type(L"typed");
  EXPECT_EQ(edit->GetText(), L"still kept");
  PaintInto(edit);  // draws its background only, without text services
}

}  // namespace
}  // namespace ui
