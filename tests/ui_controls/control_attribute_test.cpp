/*
 * Feeds attribute names and text values to controls and checks, through the getters, what was
 * stored. The tests are mostly tables run against a fresh control per row, so a row starts from
 * the defaults and not from what an earlier row left. Scaled values are read inside a ScopedDpi,
 * and a parent box reveals relayouts. The channel code and the global style classes outlive a
 * single test, so two fixtures put them back or blank them afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/ui_controls/scoped_dpi.h"
#include "tests/ui_window/plain_window.h"
#include "ui/controls/box.h"
#include "ui/controls/control.h"
#include "ui/window/global_resources.h"

namespace ui {
namespace {

// A control in a box, so that a relayout shows as the box's arrange mark.
struct BoxedControl {
  BoxedControl() {
    control.SetWindow(nullptr, &box, false);
    // Starts with a clean mark, so that TakeRelayout reports only what later attributes cause.
    box.SetNeedsArrange(false);
  }
  // Reading also clears the mark, so two calls in a row separate the effect of one attribute from
  // that of the next.
  bool TakeRelayout() {
    const bool relayout = box.NeedsArrange();
    box.SetNeedsArrange(false);
    return relayout;
  }
  // Declared before the control, so the control is destroyed first, while its parent still exists.
  Box box;
  Control control;
};

// The first value only prepares the control; the stored number and the relayout are checked for
// the second. "auto" reads back as -2 and "stretch" as -1, and neither is scaled.
TEST(ControlAttributes, SizeAttributesStoreScaledValuesAndRelayoutOnlyOnChange) {
  struct Case {
    int dpi;
    const wchar_t* name;
    const wchar_t* first;
    const wchar_t* second;
    int expected;
    bool secondRelayouts;
  };
  // At 150, a height of 7 gives 10.5 and is stored as 11, and a maxheight of -10 becomes -15. A
  // minwidth of -4 leaves the earlier 10, stored as 15, and asks for no relayout. Text without
  // digits counts as 0 for width.
  const Case cases[] = {
      {100, L"width", L"auto", L"auto", -2, false},
      {100, L"width", L"auto", L"-3", -2, false},
      {150, L"width", L"auto", L"10", 15, true},
      {150, L"width", L"10", L"-1", -1, true},
      {100, L"width", L"10", L"abc", 0, true},
      {150, L"height", L"stretch", L"7", 11, true},
      {150, L"height", L"auto", L"-2", -2, false},
      {150, L"maxwidth", L"auto", L"stretch", -1, true},
      {150, L"maxwidth", L"9", L"auto", -2, true},
      {100, L"maxwidth", L"stretch", L"stretch", -1, false},
      {150, L"maxheight", L"8", L"-10", -15, true},
      {150, L"minwidth", L"10", L"-4", 15, false},
      {150, L"minheight", L"10", L"12", 18, true},
  };
  // Finds the getter by attribute name. A name in the case table needs an entry here too, because
  // at() throws for an unknown key.
  const std::map<std::wstring, std::function<int(const Control&)>> read = {
      {L"width", [](const Control& c) { return c.GetFixedWidth(); }},
      {L"height", [](const Control& c) { return c.GetFixedHeight(); }},
      {L"maxwidth", [](const Control& c) { return c.GetMaxWidth(); }},
      {L"maxheight", [](const Control& c) { return c.GetMaxHeight(); }},
      {L"minwidth", [](const Control& c) { return c.GetMinWidth(); }},
      {L"minheight", [](const Control& c) { return c.GetMinHeight(); }},
  };
  for (const Case& c : cases) {
    ScopedDpi dpi(c.dpi);
    BoxedControl boxed;
    boxed.control.SetAttribute(c.name, c.first);
    // Drops the mark left by the first value; otherwise a second value that changes nothing would
    // seem to relayout.
    boxed.TakeRelayout();
    boxed.control.SetAttribute(c.name, c.second);
    EXPECT_EQ(read.at(c.name)(boxed.control), c.expected) << c.name << " " << c.second;
    EXPECT_EQ(boxed.TakeRelayout(), c.secondRelayouts) << c.name << " " << c.second;
  }
}

// At 150, a side of 3 gives 4.5 and is stored as 5, and a side of 2 becomes 3. Setting the uniform
// size afterwards zeroes the four sides.
TEST(ControlAttributes, UniformAndSideBorderSizesReplaceEachOther) {
  ScopedDpi dpi(150);
  Control sidesThenUniform;
  sidesThenUniform.SetAttribute(L"leftbordersize", L"3");
  sidesThenUniform.SetAttribute(L"bottombordersize", L"2");
  EXPECT_EQ(sidesThenUniform.GetSideBorderSizes().left, 5);
  EXPECT_EQ(sidesThenUniform.GetSideBorderSizes().bottom, 3);
  sidesThenUniform.SetAttribute(L"bordersize", L"2");
  EXPECT_EQ(sidesThenUniform.GetBorderSize(), 3);
  EXPECT_TRUE(SameRect(sidesThenUniform.GetSideBorderSizes(), RECT{0, 0, 0, 0}));

  Control uniformThenSides;
  uniformThenSides.SetAttribute(L"bordersize", L"4");
  // Four numbers under the same attribute name set the sides in the order left, top, right,
  // bottom: 1.5, 3, 4.5 and 6 are stored as 2, 3, 5 and 6. The uniform 6 from the line before can
  // still be read.
  uniformThenSides.SetAttribute(L"bordersize", L"1,2,3,4");
  EXPECT_EQ(uniformThenSides.GetBorderSize(), 6);
  EXPECT_TRUE(SameRect(uniformThenSides.GetSideBorderSizes(), RECT{2, 3, 5, 6}));
}

TEST(ControlAttributes, ValuesAreReadAsTheParserSpecifies) {
  struct Case {
    const wchar_t* name;
    const wchar_t* value;
    std::function<bool(const Control&)> holds;
  };
  // Leading blanks are skipped but trailing ones stay, and names and keywords are case-sensitive:
  // "True" disables the control, and "Width" leaves the width at -1. Numbers stop at the first
  // other character, so " 12px" is 12, and an alpha of 300 is kept as it is. For nofocus even
  // "false" turns the flag on.
  const Case cases[] = {
      {L"bkcolor", L"  red", [](const Control& c) { return c.GetBkColor() == L"red"; }},
      {L"bkcolor1", L"\tblue ", [](const Control& c) { return c.GetBkColor() == L"blue "; }},
      {L"nofocus", L"false", [](const Control& c) { return c.IsNoFocus(); }},
      {L"enabled", L"True",
       [](const Control& c) { return !c.IsEnabled() && c.GetState() == kControlStateDisabled; }},
      {L"mouse", L"1", [](const Control& c) { return !c.IsMouseEnabled(); }},
      {L"keyboard", L"false", [](const Control& c) { return !c.IsKeyboardEnabled(); }},
      {L"halign", L"center", [](const Control& c) { return c.GetHorAlignType() == 1; }},
      {L"halign", L"middle", [](const Control& c) { return c.GetHorAlignType() == 0; }},
      {L"valign", L"bottom", [](const Control& c) { return c.GetVerAlignType() == 2; }},
      {L"cursortype", L"ibeam", [](const Control& c) { return c.GetCursorType() == 2; }},
      {L"cursortype", L"pointer", [](const Control& c) { return c.GetCursorType() == 0; }},
      {L"state", L"hot",
       [](const Control& c) { return c.GetState() == kControlStateHot && c.GetHotAlpha() == 255; }},
      {L"state", L"Hot", [](const Control& c) { return c.GetState() == kControlStateNormal; }},
      {L"alpha", L"300", [](const Control& c) { return c.GetAlpha() == 300; }},
      {L"alpha", L" 12px", [](const Control& c) { return c.GetAlpha() == 12; }},
      {L"tooltiptext", L"one<n>two<n>",
       [](const Control& c) { return c.GetToolTipText() == L"one\r\ntwo\r\n"; }},
      {L"dataid", L"id-7", [](const Control& c) { return c.GetDataID() == L"id-7"; }},
      {L"name", L"close", [](const Control& c) { return c.GetName() == L"close"; }},
      {L"float", L"true", [](const Control& c) { return c.IsFloat(); }},
      {L"menu", L"true", [](const Control& c) { return c.IsContextMenuUsed(); }},
      {L"cache", L"true", [](const Control& c) { return c.IsUseCache(); }},
      {L"receivepointer", L"no", [](const Control& c) { return !c.IsReceivePointerMsg(); }},
      {L"margin", L"1,2,3,4",
       [](const Control& c) {
         return SameRect(c.GetMargin(), RECT{1, 2, 3, 4});
       }},
      {L"margin", L"5",
       [](const Control& c) {
         // A single number fills only the left side; the other three are 0.
         return SameRect(c.GetMargin(), RECT{5, 0, 0, 0});
       }},
      {L"hotcolor", L"white",
       [](const Control& c) { return c.GetStateColor(kControlStateHot) == L"white"; }},
      {L"Width", L"40", [](const Control& c) { return c.GetFixedWidth() == -1; }},
  };
  for (const Case& c : cases) {
    Control control;
    control.SetAttribute(c.name, c.value);
    EXPECT_TRUE(c.holds(control)) << c.name << "=" << c.value;
  }
}

// Halves round up here as well: an offset of 3 gives 4.5 and is stored as 5, while 4 gives exactly
// 6.
TEST(ControlAttributes, OffsetsAndRoundingAreScaled) {
  ScopedDpi dpi(150);
  Control control;
  control.SetAttribute(L"renderoffset", L"3,4");
  control.SetAttribute(L"borderround", L"4,6");
  EXPECT_EQ(control.GetRenderOffset().x, 5);
  EXPECT_EQ(control.GetRenderOffset().y, 6);
  EXPECT_EQ(control.GetBorderRound().cx, 6);
  EXPECT_EQ(control.GetBorderRound().cy, 9);
}

// Disabling overwrites the hot state, so enabling has nothing to go back to: the control ends up
// normal with a hot alpha of 0.
TEST(ControlAttributes, EnablingAgainReturnsToTheNormalState) {
  Control control;
  control.SetAttribute(L"state", L"hot");
  control.SetAttribute(L"enabled", L"false");
  control.SetAttribute(L"enabled", L"true");
  EXPECT_EQ(control.GetState(), kControlStateNormal);
  EXPECT_EQ(control.GetHotAlpha(), 0);
}

class ChannelCode : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be read before the next line overwrites it, since TearDown restores this value.
    previous_ = GlobalResources::GetChannelCode();
    GlobalResources::SetChannelCode(L"CN");
  }
  void TearDown() override { GlobalResources::SetChannelCode(previous_); }

 private:
  std::wstring previous_;
};

// The list is matched by whole, case-sensitive names, in any position: "CNX" and "cn" do not match
// CN. An empty list names no channel and therefore hides the control.
TEST_F(ChannelCode, OnlyAListNamingTheChannelKeepsTheControlVisible) {
  const std::pair<const wchar_t*, bool> cases[] = {
      {L"CN TW", true}, {L"TW CN", true}, {L"CN", true},   {L"TW", false},
      {L"", false},     {L"cn", false},   {L"CNX", false}, {L"AppStore", false},
  };
  for (const auto& [list, visible] : cases) {
    Control control;
    control.SetAttribute(L"channel", list);
    EXPECT_EQ(control.IsVisible(), visible) << list;
    // The text is kept as given, even when it hides the control.
    EXPECT_EQ(control.GetChannel(), list);
  }
}

// The order matters: the control is hidden first, so a matching channel that set visibility to
// true would be noticed.
TEST_F(ChannelCode, AMatchDoesNotShowAHiddenControl) {
  Control control;
  control.SetAttribute(L"visible", L"false");
  control.SetAttribute(L"channel", L"CN");
  EXPECT_FALSE(control.IsVisible());
}

TEST(ControlAttributeList, PairsApplyUntilTheFirstMalformedOne) {
  struct Case {
    const wchar_t* list;
    const wchar_t* name;
    const wchar_t* dataId;
  };
  // A pair is a name, an equals sign and a quoted value, with one space between pairs. Either
  // quote may enclose the value, and the other kind is then plain text inside it. Pairs before a
  // malformed one stay applied, while an unclosed value is dropped whole. An empty value is well
  // formed, so the name after it is still read.
  const Case cases[] = {
      {L"name=\"a\" dataid='say \"hi\"'", L"a", L"say \"hi\""},
      {L"name='it\"s' dataid=\"x\"", L"it\"s", L"x"},
      {L"name=\"a\"  dataid=\"b\"", L"a", L""},  // the second name is " dataid"
      {L"name=\"a\" dataid=b", L"a", L""},
      {L"name=\"a\"dataid=\"b\"", L"a", L""},
      {L"name=\"a\" dataid=\"b", L"a", L""},
      {L"name=\"a", L"", L""},
      {L"name", L"", L""},
      {L"name=\"a\" ", L"a", L""},
      {L"dataid=\"\" name=\"z\"", L"z", L""},
  };
  for (const Case& c : cases) {
    Control control;
    control.ApplyAttributeList(c.list);
    EXPECT_EQ(control.GetName(), c.name) << c.list;
    EXPECT_EQ(control.GetDataID(), c.dataId) << c.list;
  }
}

class StyleClasses : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const wchar_t* name : {L"wide", L"tall", L"loop", L"ping", L"pong"}) {
      // Replaces the definition with an empty one, so the next test finds no attributes under that
      // name. A new global class used in a test must be added to the list above.
      GlobalResources::SetClass(name, L"");
    }
  }
};

// A class name is looked up globally first. The window's own "wide" is not merged in: both the
// width of 30 and the data id come from the global one.
TEST_F(StyleClasses, GlobalClassesComeFirstThenTheWindowsAndLaterOnesOverride) {
  GlobalResources::SetClass(L"wide", L"width=\"30\" dataid=\"global\"");
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 100, 100}));
  window.AddClass(L"wide", L"width=\"50\" dataid=\"window\"");
  window.AddClass(L"tall", L"height=\"70\" dataid=\"tall\"");
  Box box;
  Control control;
  control.SetWindow(&window, &box, false);

  control.SetAttribute(L"class", L"wide");
  EXPECT_EQ(control.GetFixedWidth(), 30);
  EXPECT_EQ(control.GetDataID(), L"global");

  // Names apply from left to right, so the data id of "tall" replaces the one "wide" has just set.
  control.SetAttribute(L"class", L"wide tall");
  EXPECT_EQ(control.GetFixedHeight(), 70);
  EXPECT_EQ(control.GetDataID(), L"tall");

  // An unknown name is skipped and does not end the list.
  control.SetAttribute(L"class", L"missing wide");
  EXPECT_EQ(control.GetDataID(), L"global");

  // Without a window there is nowhere to find "tall", so the height stays at -1.
  Control detached;
  detached.SetAttribute(L"class", L"tall");
  EXPECT_EQ(detached.GetFixedHeight(), -1);
}

// "loop" names itself, and "ping" and "pong" name each other. Expansion has to stop at a class
// already being applied, yet the other attributes of the classes on the way must still take
// effect.
TEST_F(StyleClasses, AClassThatNamesItselfEnds) {
  GlobalResources::SetClass(L"loop", L"class=\"loop\" dataid=\"looped\"");
  GlobalResources::SetClass(L"ping", L"class=\"pong\" width=\"3\"");
  GlobalResources::SetClass(L"pong", L"class=\"ping\" height=\"4\"");
  Control control;
  control.SetAttribute(L"class", L"loop ping");
  EXPECT_EQ(control.GetDataID(), L"looped");
  EXPECT_EQ(control.GetFixedWidth(), 3);
  EXPECT_EQ(control.GetFixedHeight(), 4);
}

}  // namespace
}  // namespace ui
