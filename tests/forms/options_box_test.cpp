// The options dialog over a framework owner window: the options it builds, what each way of
// ending it reports, and that the option selected at creation raises no event.
#include "forms/options_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/forms/fixture_skins.h"
#include "tests/forms/forms_fixture.h"
#include "ui/controls/box.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/option.h"

namespace {

// Drives a modal OptionsBox through window messages and checks what its callback reports. Open
// fills in the box on the UI thread and shows it over the owner, and its callback appends each
// reported index to results_. The tests then inspect the controls or post clicks, keys and system
// commands, and let RunTimers finish the closing. Results are read last, so a report that comes
// late or twice is seen as well.
class OptionsBoxTest : public FormsFixture {
 protected:
  void SetUp() override {
    fixture_skins::WriteDialogSkins(
        [this](const std::string& path, const std::string& bytes) { Write(path, bytes); });
    StartUi();
  }

  // Returns null when ShowModal fails. With idTexts the notice, options and OK caption are given
  // as string ids, otherwise as literal text, so one flag switches every text together.
  OptionsBox* Open(bool idTexts = true) {
    OptionsBox* shown = nullptr;
    OnUi([&] {
      auto* box = new OptionsBox();
      box->content = {idTexts, idTexts ? L"STRING_SHUT_OPTION_NOTICE" : L"Pick one"};
      box->boxName = L"shutdown_options";
      box->optionsAreIds = idTexts;
      box->options = idTexts ? std::vector<std::wstring>{L"STRING_SHUT_OPTION_TRAYICON",
                                                         L"STRING_SHUT_OPTION_EXIT"}
                             : std::vector<std::wstring>{L"first", L"second"};
      box->okCaption = {idTexts, idTexts ? L"STRING_CONFIRM" : L"Go"};
      if (box->ShowModal(owner_, [this](int index) { results_.push_back(index); })) shown = box;
    });
    return shown;
  }
  // The option at index i of the list.
  ui::Option* OptionAt(OptionsBox* box, size_t i) {
    // A missing list or an item of another type comes back as null. ClickOption uses the result
    // unchecked, so it needs an index that exists.
    auto* list = dynamic_cast<ui::Box*>(box->FindControlByName(L"option_vlist"));
    return list == nullptr ? nullptr : dynamic_cast<ui::Option*>(list->GetItemAt(i));
  }
  void ClickOption(OptionsBox* box, size_t i) {
    POINT centre{};
    OnUi([&] {
      const RECT pos = OptionAt(box, i)->GetPos(true);
      centre = POINT{(pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2};
    });
    PostMessageW(box->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    PostTo(box->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
  }
  // The callback appends on the UI thread, so the copy is taken there too and the test thread can
  // compare it freely.
  std::vector<int> Results() {
    std::vector<int> copy;
    OnUi([&] { copy = results_; });
    return copy;
  }

  std::vector<int> results_;  // UI thread
};

TEST_F(OptionsBoxTest, OptionsAreBuiltInOrderWithTheFirstSelectedAndNoEvent) {
  for (const bool idTexts : {true, false}) {
    SCOPED_TRACE(idTexts ? "ids" : "literal");
    OptionsBox* box = Open(idTexts);
    ASSERT_NE(box, nullptr);
    // A failed ASSERT leaves just this lambda, so the Esc below is still posted and the box does
    // not stay open into the next round.
    OnUi([&] {
      ui::Option* first = OptionAt(box, 0);
      ui::Option* second = OptionAt(box, 1);
      ASSERT_NE(first, nullptr);
      ASSERT_NE(second, nullptr);
      EXPECT_EQ(first->GetText(), idTexts ? L"Minimize to system tray" : L"first");
      EXPECT_EQ(second->GetText(), idTexts ? L"Exit Launcher" : L"second");
      EXPECT_EQ(first->GetGroup(), L"shutdown_options");
      EXPECT_TRUE(first->IsSelected());
      EXPECT_FALSE(second->IsSelected());
      EXPECT_EQ(first->GetUTF8DataID(), "0");
      EXPECT_EQ(second->GetUTF8DataID(), "1");
      EXPECT_EQ(dynamic_cast<ui::Label*>(box->FindControlByName(L"content"))->GetText(),
                idTexts ? L"Click the Close button to:" : L"Pick one");
      ui::Control* focus = box->GetFocusControl();
      ASSERT_NE(focus, nullptr);
      EXPECT_EQ(focus->GetName(), L"btn_ok");
    });
    PostTo(box->GetHWND(), WM_KEYDOWN, VK_ESCAPE, 0);
    RunTimers();
  }
  // Neither box reported anything: the creation raised no select event that counted.
  EXPECT_TRUE(Results().empty());
}

TEST_F(OptionsBoxTest, EachWayOfEndingReportsTheChoiceOfThatMomentOrNothing) {
  struct Case {
    const char* name;
    bool pickSecond;
    const char* end;  // "ok", "sysclose", "esc", "close"
    // Indexes in the order reported; an empty list means the callback must not run at all, even
    // when the second option was picked.
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"OK untouched", false, "ok", {0}},
      {"OK after picking", true, "ok", {1}},
      {"system close after picking", true, "sysclose", {1}},
      {"Esc", true, "esc", {}},
      {"close button", false, "close", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One fixture serves all the cases, so without this the {0} of the first would still be there
    // when the second expects {1}.
    OnUi([&] { results_.clear(); });
    OptionsBox* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(IsWindowEnabled(owner_->GetHWND()));
    // Kept because IsWindow is asked about this handle after the closing, when the box can no
    // longer be used to get it.
    const HWND window = box->GetHWND();
    if (c.pickSecond) ClickOption(box, 1);
    const std::string end = c.end;
    // Each ending is done twice: the second finds the box answered.
    for (int i = 0; i < 2; ++i) {
      if (end == "ok") Click(box, L"btn_ok");
      if (end == "sysclose") PostTo(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      if (end == "esc") PostTo(window, WM_KEYDOWN, VK_ESCAPE, 0);
      if (end == "close") Click(box, L"btn_close");
    }
    // Checked before RunTimers: the owner must be usable again as soon as the box is answered, not
    // only once its window is gone.
    EXPECT_TRUE(IsWindowEnabled(owner_->GetHWND()));
    RunTimers();
    EXPECT_FALSE(IsWindow(window));
    // Comparing the whole list also catches a repeated report: {1, 1} would fail against {1}.
    EXPECT_EQ(Results(), c.expected);
  }
}

}  // namespace
