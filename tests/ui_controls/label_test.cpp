// Labels and buttons on their own: attributes, texts by language id, refresh requests, the text
// effect's attributes and the painted text colour of each state.
#include "ui/controls/label.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/windows.h"
#include "tests/ui_controls/paint_canvas.h"
#include "tests/ui_controls/scoped_dpi.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/button.h"
#include "ui/render/i_render_context.h"
#include "ui/render/i_render_factory.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/global_resources.h"

namespace ui {
namespace {

constexpr uint32_t kRed = 0xFFFF0000;  // pixels as 0xAARRGGBB
constexpr uint32_t kBlue = 0xFF0000FF;

class LabelTest : public SkinFolderFixture {
 protected:
  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
    GlobalResources::AddFont(L"test", L"Arial", 16, false, false, false, true);
    GlobalResources::SetTextColor(L"red", kRed);
    GlobalResources::SetTextColor(L"blue", kBlue);
    canvas_ = GlobalResources::GetRenderFactory()->CreateRenderContext();
    canvas_->Resize(160, 30, true);
    canvas_->Clear();
  }
  void TearDown() override {
    canvas_.reset();
    SkinFolderFixture::TearDown();
  }
  uint32_t Pixel(int x, int y) const { return CanvasPixel(*canvas_, x, y); }
  std::pair<int, int> RedAndBlueInk(int left, int right) const {
    return ui::RedAndBlueInk(*canvas_, left, right);
  }

  std::unique_ptr<IRenderContext> canvas_;
};

TEST_F(LabelTest, EachKindStartsWithItsSizeStyleAndPadding) {
  struct Case {
    const char* kind;
    std::unique_ptr<Control> control;
    int size;
    UINT style;
    LONG bottomPadding;
  };
  Case cases[] = {
      {"Label", std::make_unique<Label>(), kSizeAuto, 0x8120, 0},
      {"LabelBox", std::make_unique<LabelBox>(), kSizeStretch, 0x8120, 0},
      {"Button", std::make_unique<Button>(), kSizeAuto, 0x8125, 5},
      {"ButtonBox", std::make_unique<ButtonBox>(), kSizeStretch, 0x8125, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.control->GetFixedWidth(), c.size) << c.kind;
    EXPECT_EQ(c.control->GetFixedHeight(), c.size) << c.kind;
    const auto* label = dynamic_cast<const Label*>(c.control.get());
    const auto* labelBox = dynamic_cast<const LabelBox*>(c.control.get());
    ASSERT_TRUE(label != nullptr || labelBox != nullptr) << c.kind;
    const UINT style = label ? label->GetTextStyle() : labelBox->GetTextStyle();
    const RECT padding = label ? label->GetTextPadding() : labelBox->GetTextPadding();
    EXPECT_EQ(style, c.style) << c.kind;
    EXPECT_EQ(padding.bottom, c.bottomPadding) << c.kind;
    EXPECT_EQ(padding.left + padding.top + padding.right, 0) << c.kind;
  }

  // The button's padding is scaled with the DPI.
  ScopedDpi dpi(150);
  EXPECT_EQ(Button().GetTextPadding().bottom, 8);
  EXPECT_EQ(Label().GetStateTextColor(kControlStateNormal),
            GlobalResources::GetDefaultTextColorName());
  EXPECT_EQ(Label().GetStateTextColor(kControlStateDisabled),
            GlobalResources::GetDefaultDisabledTextColorName());
}

TEST_F(LabelTest, StyleAttributesChangeTheStyleBits) {
  struct Case {
    bool button;
    const wchar_t* name;
    const wchar_t* value;
    UINT style;
  };
  const Case cases[] = {
      // "vcenter" also matches "center": right and centre bits both end up set.
      {false, L"align", L"right vcenter", 0x8127}, {false, L"align", L"center", 0x8121},
      {false, L"align", L"bottom", 0x8128},        {false, L"align", L"right bottom", 0x812A},
      {false, L"align", L"left", 0x8100},          {false, L"align", L"middle", 0x8120},
      {true, L"align", L"left top", 0x8120},       {true, L"align", L"right", 0x8102},
      {false, L"endellipsis", L"false", 0x0120},   {false, L"endellipsis", L"TRUE", 0x0120},
      {true, L"endellipsis", L"true", 0x8125},
  };
  for (const Case& c : cases) {
    Button button;
    Label label;
    Label& target = c.button ? static_cast<Label&>(button) : label;
    target.SetAttribute(L"endellipsis", L"false");
    target.SetAttribute(L"endellipsis", L"true");
    target.SetAttribute(c.name, c.value);
    EXPECT_EQ(target.GetTextStyle(), c.style) << c.name << "=" << c.value << " button " << c.button;
  }
}

TEST_F(LabelTest, FlagFontAndColourAttributesAreStoredAndOthersReachTheBase) {
  Label label;
  label.SetAttribute(L"singleline", L"false");
  label.SetAttribute(L"linelimit", L"true");
  label.SetAttribute(L"font", L"test");
  label.SetAttribute(L"normaltextcolor", L"red");
  label.SetAttribute(L"pushedtextcolor", L"blue");
  label.SetAttribute(L"disabledtextcolor", L"blue");
  label.SetAttribute(L"name", L"caption");
  label.SetAttribute(L"width", L"40");
  EXPECT_FALSE(label.IsSingleLine());
  EXPECT_TRUE(label.IsLineLimit());
  EXPECT_EQ(label.GetFont(), L"test");
  EXPECT_EQ(label.GetStateTextColor(kControlStateNormal), L"red");
  EXPECT_EQ(label.GetStateTextColor(kControlStatePushed), L"blue");
  EXPECT_EQ(label.GetStateTextColor(kControlStateDisabled), L"blue");
  EXPECT_EQ(label.GetName(), L"caption");
  EXPECT_EQ(label.GetFixedWidth(), 40);

  // A hot text colour gives the label a hot state and its hover fade.
  EXPECT_FALSE(label.HasHotState());
  EXPECT_EQ(label.GetAnimations().GetPlayer(kAnimationHot), nullptr);
  label.SetAttribute(L"hottextcolor", L"blue");
  EXPECT_TRUE(label.HasHotState());
  EXPECT_NE(label.GetAnimations().GetPlayer(kAnimationHot), nullptr);

  // A label box hands layout attributes to its box.
  LabelBox box;
  box.SetAttribute(L"padding", L"1,2,3,4");
  EXPECT_EQ(box.GetLayout()->GetPadding().bottom, 4);
}

TEST_F(LabelTest, TextPaddingIsStoredScaledAsARectangle) {
  for (const int percent : {100, 150}) {
    ScopedDpi dpi(percent);
    Label label;
    label.SetAttribute(L"textpadding", L"2,3,4,5");
    RECT expected{2, 3, 4, 5};
    DpiScale::GetInstance().ScaleRect(expected);
    const RECT padding = label.GetTextPadding();
    EXPECT_TRUE(EqualRect(&padding, &expected)) << percent;
    EXPECT_EQ(percent == 100, padding.bottom == 5) << percent;
  }
  // Missing numbers read 0.
  Label label;
  label.SetAttribute(L"textpadding", L"7");
  EXPECT_EQ(label.GetTextPadding().left, 7);
  EXPECT_EQ(label.GetTextPadding().bottom, 0);
}

TEST_F(LabelTest, TextFollowsTheLanguageIdUnlessALiteralIsSet) {
  const std::string language = "STRING_HELLO=Hello\nSTRING_BYE=Bye\n";
  ASSERT_TRUE(LangStringTable::GetInstance().LoadFromMemory(language.data(), language.size()));
  Label label;
  label.SetAttribute(L"textid", L"STRING_HELLO");
  EXPECT_EQ(label.GetText(), L"Hello");
  EXPECT_EQ(label.GetTextId(), L"STRING_HELLO");
  label.SetText(L"Literal");
  EXPECT_EQ(label.GetText(), L"Literal");
  label.SetTextId(L"STRING_BYE", false);
  EXPECT_EQ(label.GetText(), L"Literal");
  label.SetTextId(L"STRING_BYE", true);
  EXPECT_EQ(label.GetText(), L"Bye");

  // The id is looked up at every use: a reloaded language shows at once.
  const std::string reloaded = "STRING_BYE=Adieu\n";
  ASSERT_TRUE(LangStringTable::GetInstance().LoadFromMemory(reloaded.data(), reloaded.size()));
  EXPECT_EQ(label.GetText(), L"Adieu");
  EXPECT_EQ(label.GetUTF8Text(), "Adieu");

  label.SetUTF8Text("Gr\xC3\xBC\xC3\x9F\x65");
  EXPECT_EQ(label.GetText(), L"Gr\u00FC\u00DFe");
  EXPECT_EQ(label.GetUTF8Text(), "Gr\xC3\xBC\xC3\x9F\x65");
  label.SetUTF8TextId("STRING_HELLO", true);
  EXPECT_EQ(label.GetTextId(), L"STRING_HELLO");
  EXPECT_EQ(label.GetText(), L"");  // no longer in the reloaded language
}

TEST_F(LabelTest, OnlyARealTextChangeOfAnAutoSizedLabelAsksForANewEstimate) {
  struct Case {
    const char* what;
    bool autoSized;
    const wchar_t* text;
    bool estimate;
  };
  const Case cases[] = {
      {"same text", true, L"a", false},
      {"new text", true, L"b", true},
      {"new text, fixed size", false, L"b", false},
  };
  for (const Case& c : cases) {
    Label label;
    if (!c.autoSized) {
      label.SetFixedWidth(40, false, false);
      label.SetFixedHeight(20, false);
    }
    label.SetText(L"a");
    label.SetNeedsEstimate(false);
    label.SetText(c.text);
    EXPECT_EQ(label.NeedsEstimate(), c.estimate) << c.what;
  }
}

TEST_F(LabelTest, EffectAttributesCreateTheTextEffectWithItsSpacing) {
  struct Case {
    const wchar_t* name;
    const wchar_t* value;
    bool effect;
    int spacing;
  };
  const Case cases[] = {
      {L"gradient_text", L"red,blue,1,1,2", true, 2},
      {L"gradient_text", L"red,blue,1,1,2,9", true, 0},
      {L"gradient_text", L"red,blue,1,1", true, 0},
      {L"gradient_text", L"red,blue,1,1,x", true, 0},
      {L"gradient_text", L"red,blue,1", false, 0},
      {L"gradient_outline", L"red,blue,3", true, 0},
      {L"gradient_outline", L"red,blue,3,0", true, 0},
      {L"gradient_outline", L"red,blue", false, 0},
  };
  for (const Case& c : cases) {
    Label label;
    label.SetAttribute(c.name, c.value);
    ASSERT_EQ(label.GetTextEffect() != nullptr, c.effect) << c.name << "=" << c.value;
    if (c.effect) {
      EXPECT_EQ(label.GetTextEffect()->GetCharSpacing(), c.spacing) << c.value;
    }
  }
  // Spacing alone needs an effect to exist.
  Label label;
  label.SetTextCharSpacing(3);
  EXPECT_EQ(label.GetTextEffect(), nullptr);
}

TEST_F(LabelTest, GradientTextPaintsThroughTheEffectFromTheFirstToTheSecondColour) {
  Label label;
  label.SetPos(RECT{0, 0, 160, 30});
  label.SetText(L"MMMMMMMMMMMMMMMM");
  label.SetAttribute(L"normaltextcolor", L"red");
  label.SetAttribute(L"gradient_text", L"red,blue,1,1");
  label.Paint(canvas_.get(), RECT{0, 0, 160, 30});
  const auto [leftRed, leftBlue] = RedAndBlueInk(0, 30);
  const auto [rightRed, rightBlue] = RedAndBlueInk(110, 160);
  // The gradient runs along the diagonal, so each end holds some of the other colour.
  EXPECT_GT(leftRed, 2 * leftBlue);
  EXPECT_GT(rightBlue, 2 * rightRed);
}

// A wide outline around a tall glyph: with the gradient flag its rings blend from the first
// colour into the second; without it they are the first colour, then the second.
TEST_F(LabelTest, TheOutlineBlendsItsColoursOnlyWithTheGradientFlag) {
  GlobalResources::AddFont(L"big", L"Arial", 60, false, false, false, false);
  canvas_->Resize(120, 120, true);
  const auto mixedInk = [this](const wchar_t* outline) {
    canvas_->Clear();
    Label label;
    label.SetPos(RECT{0, 0, 120, 120});
    label.SetText(L"I");
    label.SetAttribute(L"font", L"big");
    label.SetAttribute(L"align", L"center vcenter");
    label.SetAttribute(L"normaltextcolor", L"red");
    label.SetAttribute(L"gradient_outline", outline);
    label.Paint(canvas_.get(), RECT{0, 0, 120, 120});
    int mixed = 0;
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 120; ++x) {
        const uint32_t p = Pixel(x, y);
        if ((p >> 24) > 200 && ((p >> 16) & 0xFF) > 60 && (p & 0xFF) > 60) ++mixed;
      }
    }
    return mixed;
  };
  const int twoColours = mixedInk(L"red,blue,20,0");
  const std::pair<const wchar_t*, bool> cases[] = {{L"red,blue,20", true},
                                                   {L"red,blue,20,false", false},
                                                   {L"red,blue,20,no", true},
                                                   {L"red,blue,20,1", true}};
  for (const auto& [outline, gradient] : cases) {
    const int mixed = mixedInk(outline);
    EXPECT_EQ(mixed > 2 * twoColours + 20, gradient)
        << outline << " " << mixed << " " << twoColours;
  }
}

TEST_F(LabelTest, TextIsPaintedInTheColourOfTheStateWithItsFallbacks) {
  struct Case {
    const char* what;
    ControlState state;
    const wchar_t* hotColor;     // empty: none
    const wchar_t* pushedColor;  // empty: none
    const wchar_t* disabledColor;
    int hotAlpha;
    bool red;  // else blue
  };
  const Case cases[] = {
      {"normal", kControlStateNormal, L"", L"", L"blue", 0, true},
      {"disabled without colour", kControlStateDisabled, L"", L"", L"", 0, true},
      {"disabled", kControlStateDisabled, L"", L"", L"blue", 0, false},
      {"pushed", kControlStatePushed, L"", L"blue", L"", 0, false},
      {"pushed without colour, no hot", kControlStatePushed, L"", L"", L"", 0, true},
      {"hot, faded in", kControlStateHot, L"blue", L"", L"", 255, false},
      {"hot, faded out", kControlStateHot, L"blue", L"", L"", 0, true},
  };
  for (const Case& c : cases) {
    canvas_->Clear();
    Label label;
    label.SetPos(RECT{0, 0, 160, 30});
    label.SetText(L"MMMMMMMM");
    label.SetAttribute(L"normaltextcolor", L"red");
    if (*c.hotColor) label.SetAttribute(L"hottextcolor", c.hotColor);
    if (*c.pushedColor) label.SetAttribute(L"pushedtextcolor", c.pushedColor);
    label.SetAttribute(L"disabledtextcolor", c.disabledColor);
    label.SetState(c.state);
    label.SetHotAlpha(c.hotAlpha);
    label.Paint(canvas_.get(), RECT{0, 0, 160, 30});
    const auto [red, blue] = RedAndBlueInk(0, 160);
    EXPECT_EQ(red > 0, c.red) << c.what;
    EXPECT_EQ(blue > 0, !c.red) << c.what;
  }
}

TEST_F(LabelTest, TextPaddingMovesThePaintedText) {
  for (const LONG left : {0L, 100L}) {
    canvas_->Clear();
    Label label;
    label.SetPos(RECT{0, 0, 160, 30});
    label.SetText(L"MM");
    label.SetAttribute(L"normaltextcolor", L"red");
    label.SetAttribute(L"textpadding", std::to_wstring(left) + L",0,0,0");
    label.Paint(canvas_.get(), RECT{0, 0, 160, 30});
    EXPECT_EQ(RedAndBlueInk(0, 100).first > 0, left == 0) << left;
    EXPECT_EQ(RedAndBlueInk(100, 160).first > 0, left == 100) << left;
  }
}

}  // namespace
}  // namespace ui
