// The message box over a framework owner window: its answers, the owner's state around them,
// the captions and their buttons, the swapped look and a failed creation.
#include "forms/msg_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/forms/fixture_skins.h"
#include "tests/forms/forms_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"

namespace {

// What the result callback saw when it ran.
struct Answer {
  // No answer has this value; the box answers 0 or 1.
  int result = -1;
  bool ownerEnabled = false;
  bool ownerFocused = false;
};

class MsgBoxTest : public FormsFixture {
 protected:
  void SetUp() override {
    // Only writes the files. Each test calls StartUi itself, which lets a test change the skin
    // before the UI starts.
    fixture_skins::WriteDialogSkins(
        [this](const std::string& path, const std::string& bytes) { Write(path, bytes); });
  }

  // Opens a box over the owner with the captions as ids; null when it was not made.
  MsgBox* Open(const std::wstring& noId, const std::wstring& yesId, bool swap = false) {
    MsgBox* shown = nullptr;
    OnUi([&] {
      auto* box = new MsgBox();
      box->title = {true, L"STRING_NOTICE"};
      box->content = {false, L"literal content"};
      box->SetButtonTextIds(noId, yesId);
      // The handle is copied into the callback, which runs long after this lambda has returned.
      const HWND owner = owner_->GetHWND();
      if (box->ShowModal(
              owner_,
              [this, owner](int result) {
                // The owner's state is read inside the callback. Read later by the test, it could
                // not show whether the owner was back before the answer came.
                answers_.push_back({result, IsWindowEnabled(owner) != FALSE, GetFocus() == owner});
              },
              swap)) {
        // Set only when ShowModal succeeds, so a box that was not made gives null.
        shown = box;
      }
    });
    return shown;
  }
  HWND OwnerHandle() const { return owner_->GetHWND(); }

  std::vector<Answer> answers_;  // UI thread
};

// One way of answering, done once or several times during the closing fade.
struct AnswerCase {
  const char* name;
  int expected;
  // Called twice per case, so it must also be harmless on a box that is already closing.
  std::function<void(MsgBox*)> act;
};

TEST_F(MsgBoxTest, EachWayOfAnsweringAnswersExactlyOnceAfterTheOwnerIsBack) {
  StartUi();
  const auto key = [this](UINT msg, WPARAM vk, LPARAM flags) {
    // The parameters are captured by value, because the inner lambda runs after the outer one has
    // returned. The name in the click helper is a pointer to a literal, which stays valid.
    return [=, this](MsgBox* box) { PostTo(box->GetHWND(), msg, vk, flags); };
  };
  const auto click = [this](const wchar_t* name) {
    return [=, this](MsgBox* box) { Click(box, name); };
  };
  // Only the yes button answers 1; every other way of closing counts as no. Bit 29 in the Alt+F4
  // case is the flag Windows sets in a key message while Alt is held.
  const AnswerCase cases[] = {
      {"yes button", 1, click(L"btn_yes")},
      {"no button", 0, click(L"btn_no")},
      {"close button", 0, click(L"btn_close")},
      {"Esc", 0, key(WM_KEYDOWN, VK_ESCAPE, 0)},
      {"Alt+F4", 0, key(WM_SYSKEYDOWN, VK_F4, LPARAM{1} << 29)},
      {"title-bar close", 0, key(WM_SYSCOMMAND, SC_CLOSE, 0)},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so the size check below counts the answers of one box.
    answers_.clear();
    MsgBox* box = Open(L"STRING_CANCEL", L"STRING_CONFIRM");
    ASSERT_NE(box, nullptr);
    // Kept because the box must not be touched once it has closed, while IsWindow can still be
    // asked about a handle.
    const HWND window = box->GetHWND();
    // The owner is disabled while the box is open, which the answers below compare with.
    EXPECT_FALSE(IsWindowEnabled(OwnerHandle()));
    c.act(box);
    // Everything else during the closing fade is ignored.
    c.act(box);
    // The yes click matters most in the cases that expect 0: if it still counted, there would be a
    // second answer or a wrong one.
    Click(box, L"btn_yes");
    Click(box, L"btn_no");
    PostTo(window, WM_KEYDOWN, VK_ESCAPE, 0);
    PostTo(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    // Runs the fade to its end. Only then is the window gone and the answer there to check.
    RunTimers();
    EXPECT_FALSE(IsWindow(window));
    OnUi([&] {
      ASSERT_EQ(answers_.size(), 1u);
      EXPECT_EQ(answers_[0].result, c.expected);
      EXPECT_TRUE(answers_[0].ownerEnabled);
      EXPECT_TRUE(answers_[0].ownerFocused);
    });
  }
}

TEST_F(MsgBoxTest, TheKeyThatAnsweredGoesNoFurtherAndTheNextOneReachesTheOwner) {
  StartUi();
  MsgBox* box = Open(L"STRING_CANCEL", L"STRING_CONFIRM");
  ASSERT_NE(box, nullptr);
  // Esc answers; Return right after it would press the focused yes button if the box still
  // had the keyboard.
  PostTo(box->GetHWND(), WM_KEYDOWN, VK_ESCAPE, 0);
  // Checked before the timers run, so the box is still fading while the owner already has the
  // keyboard.
  OnUi([&] { EXPECT_EQ(GetFocus(), OwnerHandle()); });
  RunTimers();
  OnUi([&] {
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].result, 0);
  });
}

TEST_F(MsgBoxTest, CaptionsDecideWhichButtonsShowAndWhichTakesTheFocus) {
  StartUi();
  struct Case {
    const wchar_t* noId;
    const wchar_t* yesId;
    bool noVisible;
    bool yesVisible;
    // With both buttons shown, yes gets the focus; no gets it only when yes is hidden.
    const wchar_t* focused;  // null: neither button
  };
  const Case cases[] = {
      {L"STRING_CANCEL", L"STRING_CONFIRM", true, true, L"btn_yes"},
      {L"", L"STRING_CONFIRM", false, true, L"btn_yes"},
      {L"STRING_CANCEL", L"", true, false, L"btn_no"},
      {L"", L"", false, false, nullptr},
  };
  for (const Case& c : cases) {
    // Narrows the ids character by character for the trace, which is enough because they are plain
    // ASCII.
    SCOPED_TRACE(std::string(c.noId, c.noId + wcslen(c.noId)) + "/" +
                 std::string(c.yesId, c.yesId + wcslen(c.yesId)));
    answers_.clear();
    MsgBox* box = Open(c.noId, c.yesId);
    ASSERT_NE(box, nullptr);
    OnUi([&] {
      auto* no = box->FindControlByName(L"btn_no");
      auto* yes = box->FindControlByName(L"btn_yes");
      EXPECT_EQ(no->IsVisible(), c.noVisible);
      EXPECT_EQ(yes->IsVisible(), c.yesVisible);
      ui::Control* focus = box->GetFocusControl();
      if (c.focused == nullptr) {
        // The focus may be null or on some other control, but not on a hidden button.
        EXPECT_TRUE(focus != no && focus != yes);
      } else {
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->GetName(), c.focused);
      }
      if (c.yesVisible) {
        // The id was looked up in the language table; the caption is its text and not the id.
        EXPECT_EQ(dynamic_cast<ui::Button*>(yes)->GetText(), L"Confirm");
      }
    });
    // Esc still answers 0 whatever shows.
    PostTo(box->GetHWND(), WM_KEYDOWN, VK_ESCAPE, 0);
    RunTimers();
    OnUi([&] {
      ASSERT_EQ(answers_.size(), 1u);
      EXPECT_EQ(answers_[0].result, 0);
    });
  }
}

TEST_F(MsgBoxTest, TextsAreShownAsLanguageIdsOrLiterally) {
  StartUi();
  MsgBox* shown = nullptr;
  OnUi([&] {
    auto* box = new MsgBox();
    box->title = {true, L"STRING_NOTICE"};
    // The same string as the title but marked literal, so it must appear as it is while the title
    // turns into "Notice".
    box->content = {false, L"STRING_NOTICE"};
    box->detail = {false, L"detail text"};
    box->SetButtonTexts(L"literal no", L"literal yes");
    // The callback is empty, as this test needs no answer.
    ASSERT_TRUE(box->ShowModal(owner_, {}, false));
    shown = box;
  });
  OnUi([&] {
    const auto text = [&](const wchar_t* name) {
      return dynamic_cast<ui::Label*>(shown->FindControlByName(name))->GetText();
    };
    EXPECT_EQ(text(L"title"), L"Notice");
    EXPECT_EQ(text(L"content"), L"STRING_NOTICE");
    EXPECT_EQ(text(L"detail"), L"detail text");
    EXPECT_EQ(text(L"btn_no"), L"literal no");
    EXPECT_EQ(text(L"btn_yes"), L"literal yes");
  });
}

TEST_F(MsgBoxTest, SwappedButtonsExchangeTheirLooksButKeepTheirAnswers) {
  StartUi();
  // Both buttons are pressed in turn, each on a new swapped box, to show that the answer follows
  // the button's name and not its look.
  for (const auto& [button, expected] :
       {std::pair<const wchar_t*, int>{L"btn_no", 0}, {L"btn_yes", 1}}) {
    answers_.clear();
    MsgBox* box = Open(L"STRING_CANCEL", L"STRING_CONFIRM", true);
    ASSERT_NE(box, nullptr);
    OnUi([&] {
      auto* no = dynamic_cast<ui::Button*>(box->FindControlByName(L"btn_no"));
      auto* yes = dynamic_cast<ui::Button*>(box->FindControlByName(L"btn_yes"));
      // Returns the background image's name for one state, so the normal and the hot image are
      // both compared.
      auto imageOf = [](ui::Button* b, ui::ControlState state) {
        return b->GetStateImageMap().stateImages[ui::kStateImageBk].images[state].attribute.text;
      };
      // The no button now has the blue images and white text, and yes the grey ones with black
      // text. The captions are not exchanged: no still reads "Cancel".
      EXPECT_EQ(imageOf(no, ui::kControlStateNormal), L"blue.png");
      EXPECT_EQ(imageOf(no, ui::kControlStateHot), L"blue_hot.png");
      EXPECT_EQ(imageOf(yes, ui::kControlStateNormal), L"grey.png");
      EXPECT_EQ(imageOf(yes, ui::kControlStateHot), L"grey_hot.png");
      EXPECT_EQ(no->GetStateTextColor(ui::kControlStateNormal), L"white");
      EXPECT_EQ(yes->GetStateTextColor(ui::kControlStateNormal), L"black");
      EXPECT_EQ(no->GetText(), L"Cancel");
    });
    Click(box, button);
    RunTimers();
    OnUi([&] {
      ASSERT_EQ(answers_.size(), 1u);
      EXPECT_EQ(answers_[0].result, expected);
    });
  }
}

TEST_F(MsgBoxTest, TheSnapshotShowsEachButtonInItsLook) {
  StartUi();
  for (const bool swap : {false, true}) {
    SCOPED_TRACE(swap ? "swapped" : "plain");
    MsgBox* box = Open(L"STRING_CANCEL", L"STRING_CONFIRM", swap);
    ASSERT_NE(box, nullptr);
    RunTimers();  // the show fade reaches full opacity
    png_uint_32 width = 0;
    const std::vector<uint32_t> pixels =
        Snapshot(box->GetHWND(), swap ? "msgbox_swapped.png" : "msgbox.png", &width);
    ASSERT_EQ(pixels.size(), 504u * 320u);
    const auto pixelAt = [&](const wchar_t* name, int dx, int dy) {
      RECT pos{};
      OnUi([&] { pos = box->FindControlByName(name)->GetPos(true); });
      // The offsets count from the control's top-left corner, and the index is y * width + x in
      // the row-by-row pixels.
      return pixels[static_cast<size_t>(pos.top + dy) * width + pos.left + dx];
    };
    // A corner of each button, away from its caption; the yes button has the focus and shows
    // its hot look.
    EXPECT_EQ(pixelAt(L"btn_yes", 3, 3), swap ? fixture_skins::kGreyHot : fixture_skins::kBlueHot);
    EXPECT_EQ(pixelAt(L"btn_no", 3, 3), swap ? fixture_skins::kBlue : fixture_skins::kGrey);
    // Column 252 is the middle of the 504 wide box, at a height where only the background shows.
    EXPECT_EQ(pixels[190 * width + 252], fixture_skins::kPaper);
    // The caption is drawn over the yes button's image: white text on it.
    bool captionInk = false;
    RECT yes{};
    OnUi([&] { yes = box->FindControlByName(L"btn_yes")->GetPos(true); });
    for (LONG y = yes.top; y < yes.bottom; ++y) {
      for (LONG x = yes.left; x < yes.right; ++x) {
        const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
        captionInk = captionInk || (p != fixture_skins::kBlue && p != fixture_skins::kGrey);
      }
    }
    EXPECT_TRUE(captionInk);
    // Closes the box before the next look is opened over the same owner.
    PostTo(box->GetHWND(), WM_KEYDOWN, VK_ESCAPE, 0);
    RunTimers();
  }
}

TEST_F(MsgBoxTest, AFailedCreationShowsNothingAndLeavesTheOwnerEnabled) {
  // Removed before StartUi, so the box finds no layout when it is created.
  std::filesystem::remove(dir_.path() / "launcher/resources/themes/default/msgbox/skin.xml");
  StartUi();
  EXPECT_EQ(Open(L"STRING_CANCEL", L"STRING_CONFIRM"), nullptr);
  RunTimers();
  // The owner must not stay disabled when no box is there to enable it again.
  EXPECT_TRUE(IsWindowEnabled(OwnerHandle()));
  EXPECT_EQ(FindWindowW(L"MsgBox", nullptr), nullptr);
  // A failed ShowModal reports through its return value alone, and the callback is not run.
  OnUi([&] { EXPECT_TRUE(answers_.empty()); });
}

}  // namespace
