// Check boxes: toggling by click with select and unselect events, silent and unchanged
// selections, the sizing image, the hot state and what a selected check box paints.
#include "ui/controls/check_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/ui_controls/control_window_fixture.h"
#include "tests/ui_controls/paint_canvas.h"
#include "tests/ui_window/png_fixture.h"
#include "ui/controls/control_animations.h"

namespace ui {
namespace {

constexpr uint32_t kRed = 0xFFFF0000;  // pixels as 0xAARRGGBB
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr char kSkin[] = "resources/themes/default/";

std::unique_ptr<Control> MakeCheckBox(bool overBox) {
  if (overBox) return std::make_unique<CheckBoxBox>();
  return std::make_unique<CheckBox>();
}

bool IsSelected(Control* control) {
  if (auto* plain = dynamic_cast<CheckBox*>(control)) return plain->IsSelected();
  return dynamic_cast<CheckBoxBox&>(*control).IsSelected();
}

class CheckBoxTest : public SlotWindowFixture {
 protected:
  void SetUp() override {
    SlotWindowFixture::SetUp();
    GlobalResources::SetTextColor(L"red", kRed);
    GlobalResources::SetTextColor(L"blue", kBlue);
    GlobalResources::SetTextColor(L"green", kGreen);
  }
};

TEST_F(CheckBoxTest, AClickTogglesTheStateWithSelectOrUnselectAndNoClick) {
  for (const bool overBox : {false, true}) {
    Clear();
    auto* box = Place(MakeCheckBox(overBox));
    Watch(box, "c");
    trace_.clear();
    Click(0);
    EXPECT_EQ(trace_, "c:select ") << overBox;
    EXPECT_TRUE(IsSelected(box)) << overBox;
    Click(0);
    EXPECT_EQ(trace_, "c:select c:unselect ") << overBox;
    EXPECT_FALSE(IsSelected(box)) << overBox;
    box->SetEnabled(false);
    Click(0);
    EXPECT_EQ(trace_, "c:select c:unselect ") << overBox << " disabled";
  }
}

TEST_F(CheckBoxTest, OnlyAChangeWithTriggerInAWindowRaisesAnEvent) {
  struct Case {
    const char* what;
    bool inWindow;
    bool initial;
    bool selected;
    bool trigger;
    const char* trace;
  };
  const Case cases[] = {
      {"select", true, false, true, true, "c:select "},
      {"unselect", true, true, false, true, "c:unselect "},
      {"silent", true, false, true, false, ""},
      {"unchanged", true, true, true, true, ""},
      {"no window", false, false, true, true, ""},
  };
  for (const Case& c : cases) {
    Clear();
    auto box = std::make_unique<CheckBox>();
    CheckBox* raw = box.get();
    if (c.inWindow) Place(std::move(box));
    raw->Selected(c.initial, false);
    Watch(raw, "c");
    trace_.clear();
    raw->Selected(c.selected, c.trigger);
    EXPECT_EQ(trace_, c.trace) << c.what;
    EXPECT_EQ(raw->IsSelected(), c.selected) << c.what;
  }
}

TEST_F(CheckBoxTest, TheSelectedAttributeOutsideAWindowChangesTheStateSilently) {
  CheckBox box;
  Watch(&box, "c");
  box.SetAttribute(L"selected", L"true");
  EXPECT_TRUE(box.IsSelected());
  box.SetAttribute(L"selected", L"yes");
  EXPECT_FALSE(box.IsSelected());
  EXPECT_EQ(trace_, "");
}

TEST_F(CheckBoxTest, AHandlerThatDestroysTheCheckBoxEndsTheSelection) {
  root_->SetDelayedDestroy(false);
  auto* box = Place(std::make_unique<CheckBox>());
  box->GetCodeEventHandlers()[kEventSelect].push_back([this, box](EventArgs*) {
    root_->Remove(box);
    return true;
  });
  box->Activate();
  EXPECT_EQ(root_->GetCount(), 0u);
}

TEST_F(CheckBoxTest, TheSelectedBackgroundSizesTheBoxOnlyWithoutOtherImages) {
  dir_.WriteFile(std::string(kSkin) + "bk.png", SolidPng(40, 20, 0xFF0000FF));
  dir_.WriteFile(std::string(kSkin) + "normal.png", SolidPng(30, 10, 0xFF0000FF));
  dir_.WriteFile(std::string(kSkin) + "selhot.png", SolidPng(9, 7, 0xFF0000FF));
  dir_.WriteFile(std::string(kSkin) + "selpushed.png", SolidPng(5, 4, 0xFF0000FF));
  struct Case {
    const wchar_t* bk;
    const wchar_t* normal;
    bool selectedPushed;
    SIZE expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, false, {9, 7}},
      {nullptr, nullptr, true, {9, 7}},  // hot comes before pushed
      {nullptr, L"normal.png", false, {30, 10}},
      {L"bk.png", L"normal.png", false, {40, 20}},
  };
  for (const Case& c : cases) {
    CheckBox box;
    if (c.selectedPushed) box.SetAttribute(L"selectedpushedimage", L"selpushed.png");
    box.SetAttribute(L"selectedhotimage", L"selhot.png");
    if (c.normal != nullptr) box.SetAttribute(L"normalimage", c.normal);
    if (c.bk != nullptr) box.SetAttribute(L"bkimage", c.bk);
    const SIZE size = box.MeasureSize(SIZE{500, 500});
    EXPECT_EQ(size.cx, c.expected.cx) << c.expected.cx;
    EXPECT_EQ(size.cy, c.expected.cy) << c.expected.cx;
  }
}

TEST_F(CheckBoxTest, ASelectedHotColourMakesAHotStateWithoutTheHoverFade) {
  struct Case {
    const wchar_t* attribute;
    bool hot;
  };
  const Case cases[] =
      {
          {L"selectedhotcolor", true},     {L"hottextcolor", true},
          {L"selectednormalcolor", false}, {L"selectedtextcolor", false},
          {L"selectedhotimage", true},  // a hot image of any kind counts, as for every control
      };
  for (const Case& c : cases) {
    CheckBox box;
    box.SetAttribute(c.attribute, L"blue");
    EXPECT_EQ(box.HasHotState(), c.hot) << c.attribute;
    if (std::wstring(c.attribute) == L"selectedhotcolor") {
      EXPECT_EQ(box.GetAnimations().GetPlayer(kAnimationHot), nullptr);
    }
  }
}

TEST_F(CheckBoxTest, TheSelectedStatePaintsTheSelectedColourAndImages) {
  dir_.WriteFile(std::string(kSkin) + "red.png", SolidPng(2, 2, 0xFF0000FF));
  dir_.WriteFile(std::string(kSkin) + "blue.png", SolidPng(2, 2, 0xFFFF0000));
  struct Case {
    const char* what;
    const wchar_t* attribute;  // each case sets the normal form red and the selected one blue
    const wchar_t* selectedAttribute;
    const wchar_t* red;
    const wchar_t* blue;
    bool selected;
    const wchar_t* state;
    uint32_t expected;
  };
  const Case cases[] = {
      {"colour", L"normalcolor", L"selectednormalcolor", L"red", L"blue", false, L"normal", kRed},
      {"selected colour", L"normalcolor", L"selectednormalcolor", L"red", L"blue", true, L"normal",
       kBlue},
      {"selected colour, hot falls back", L"normalcolor", L"selectednormalcolor", L"red", L"blue",
       true, L"hot", kBlue},
      {"image", L"normalimage", L"selectednormalimage", L"red.png", L"blue.png", false, L"normal",
       kRed},
      {"selected image", L"normalimage", L"selectednormalimage", L"red.png", L"blue.png", true,
       L"normal", kBlue},
      {"selected disabled image falls back", L"normalimage", L"selectednormalimage", L"red.png",
       L"blue.png", true, L"disabled", kBlue},
      {"fore image", L"forenormalimage", L"selectedforenormalimage", L"red.png", L"blue.png", false,
       L"normal", kRed},
      {"selected fore image", L"forenormalimage", L"selectedforenormalimage", L"red.png",
       L"blue.png", true, L"normal", kBlue},
  };
  for (const Case& c : cases) {
    PaintCanvas canvas(40, 30);
    CheckBox box;
    box.SetPos(RECT{0, 0, 40, 30});
    box.SetAttribute(c.attribute, c.red);
    box.SetAttribute(c.selectedAttribute, c.blue);
    box.Selected(c.selected, false);
    box.SetAttribute(L"state", c.state);
    box.PaintWithAlpha(canvas.get(), RECT{0, 0, 40, 30});
    EXPECT_EQ(canvas.Pixel(20, 15), c.expected) << c.what;
  }
}

TEST_F(CheckBoxTest, TheSelectedForeImageIsPaintedOverTheSelectedBackground) {
  dir_.WriteFile(std::string(kSkin) + "red.png", SolidPng(2, 2, 0xFF0000FF));
  dir_.WriteFile(std::string(kSkin) + "blue.png", SolidPng(2, 2, 0xFFFF0000));
  PaintCanvas canvas(40, 30);
  CheckBox box;
  box.SetPos(RECT{0, 0, 40, 30});
  box.SetAttribute(L"selectednormalimage", L"red.png");
  box.SetAttribute(L"selectedforenormalimage", L"file='blue.png' dest='0,0,10,10'");
  box.Selected(true, false);
  box.PaintWithAlpha(canvas.get(), RECT{0, 0, 40, 30});
  EXPECT_EQ(canvas.Pixel(5, 5), kBlue);
  EXPECT_EQ(canvas.Pixel(20, 15), kRed);
}

TEST_F(CheckBoxTest, SelectedTextUsesTheSelectedColourAndTheDisabledOneWhenDisabled) {
  GlobalResources::SetTextColor(GlobalResources::GetDefaultDisabledTextColorName(), kBlue);
  struct Case {
    const char* what;
    bool selected;
    const wchar_t* selectedColor;  // empty: none
    const wchar_t* disabledColor;  // null: the label's default
    bool enabled;
    bool red;  // else blue
  };
  const Case cases[] = {
      {"not selected", false, L"blue", L"blue", true, true},
      {"selected", true, L"blue", L"red", true, false},
      {"selected without its colour", true, L"", L"blue", true, true},
      {"selected and disabled", true, L"red", L"blue", false, false},
      {"selected and disabled by default", true, L"red", nullptr, false, false},
  };
  for (const Case& c : cases) {
    PaintCanvas canvas(160, 30);
    CheckBox box;
    box.SetPos(RECT{0, 0, 160, 30});
    box.SetText(L"MMMMMMMM");
    box.SetAttribute(L"normaltextcolor", L"red");
    if (*c.selectedColor) box.SetAttribute(L"selectedtextcolor", c.selectedColor);
    if (c.disabledColor != nullptr) box.SetAttribute(L"disabledtextcolor", c.disabledColor);
    box.Selected(c.selected, false);
    box.SetEnabled(c.enabled);
    box.Paint(canvas.get(), RECT{0, 0, 160, 30});
    const auto [red, blue] = canvas.RedAndBlueInk();
    EXPECT_EQ(red > 0, c.red) << c.what;
    EXPECT_EQ(blue > 0, !c.red) << c.what;
  }
}

}  // namespace
}  // namespace ui
