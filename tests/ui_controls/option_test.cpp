// Options: radio groups of the host window, the order of their click, select and unselect
// events, joining and leaving a group, and group changes.
#include "ui/controls/option.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui_controls/control_window_fixture.h"

namespace ui {
namespace {

class OptionTest : public SlotWindowFixture {
 protected:
  // Places an option (a box option when asked) in the group and watches it under the name.
  template <typename T = Option>
  T* Member(const std::string& name, const std::wstring& group) {
    auto option = std::make_unique<T>();
    option->SetAttribute(L"group", group);
    T* raw = Place(std::move(option));
    Watch(raw, name);
    return raw;
  }
  size_t GroupSize(const std::wstring& group) const {
    const std::vector<Control*>* members = window_->GetOptionGroup(group);
    return members == nullptr ? 0 : members->size();
  }
};

TEST_F(OptionTest, ActivatingAMemberClicksThenUnselectsTheOthersThenSelectsIt) {
  Option* a = Member("a", L"g");
  OptionBox* b = Member<OptionBox>("b", L"g");
  Option* c = Member("c", L"g");
  Click(1);
  EXPECT_EQ(trace_, "b:click a:unselect c:unselect b:select ");
  EXPECT_TRUE(b->IsSelected());
  trace_.clear();
  Click(1);  // a selected option runs the steps again
  EXPECT_EQ(trace_, "b:click a:unselect c:unselect b:select ");
  trace_.clear();
  Click(2);
  EXPECT_EQ(trace_, "c:click a:unselect b:unselect c:select ");
  EXPECT_FALSE(a->IsSelected());
  EXPECT_FALSE(b->IsSelected());
  EXPECT_TRUE(c->IsSelected());
}

TEST_F(OptionTest, SelectedPassesTheTriggerOnAndAlwaysRaisesUnselect) {
  struct Case {
    bool selected;
    bool trigger;
    const char* trace;
  };
  const Case cases[] = {
      {true, true, "b:unselect c:unselect a:select "},
      {true, false, "b:unselect c:unselect "},
      {false, false, "a:unselect "},
      {false, true, "a:unselect "},
  };
  for (const Case& c : cases) {
    Clear();
    Option* a = Member("a", L"g");
    Member("b", L"g");
    Member("c", L"g");
    trace_.clear();
    a->Selected(c.selected, c.trigger);
    EXPECT_EQ(trace_, c.trace) << c.selected << c.trigger;
    EXPECT_EQ(a->IsSelected(), c.selected);
  }
}

TEST_F(OptionTest, AnOptionWithoutAGroupOrWindowTouchesNoOtherOption) {
  Member("a", L"g");
  Option* loose = Member("loose", L"");
  trace_.clear();
  loose->Selected(true, true);
  EXPECT_EQ(trace_, "loose:select ");
  Option outside;
  outside.SetAttribute(L"group", L"g");
  Watch(&outside, "outside");
  trace_.clear();
  outside.Activate();
  EXPECT_EQ(trace_, "");
  EXPECT_TRUE(outside.IsSelected());
}

TEST_F(OptionTest, AGroupIsJoinedOnAttachmentWithInitAndLeftOnDestruction) {
  auto option = std::make_unique<Option>();
  Option* raw = option.get();
  option->SetAttribute(L"group", L"g");
  EXPECT_EQ(window_->GetOptionGroup(L"g"), nullptr);
  option->SetWindow(window_.get(), root_, false);
  EXPECT_EQ(window_->GetOptionGroup(L"g"), nullptr);
  option->SetWindow(nullptr, nullptr, false);
  Place(std::move(option));
  EXPECT_EQ(GroupSize(L"g"), 1u);
  raw->SetWindow(window_.get(), root_, true);  // not entered twice
  EXPECT_EQ(GroupSize(L"g"), 1u);
  Member("other", L"g");
  EXPECT_EQ(GroupSize(L"g"), 2u);
  Clear();
  EXPECT_EQ(window_->GetOptionGroup(L"g"), nullptr);
}

TEST_F(OptionTest, AnEmptyGroupTakesTheOptionOutOfItsGroup) {
  Option* a = Member("a", L"A");
  Option* b = Member("b", L"A");
  a->Selected(true, false);
  b->SetGroup(L"");
  EXPECT_EQ(GroupSize(L"A"), 1u);
  EXPECT_EQ(b->GetGroup(), L"");
  trace_.clear();
  b->Selected(true, true);
  EXPECT_EQ(trace_, "b:select ");
  EXPECT_TRUE(a->IsSelected());
}

TEST_F(OptionTest, ASelectedOptionMovedToAnotherGroupUnselectsItsMembers) {
  Option* a = Member("a", L"A");
  Option* b = Member("b", L"B");
  a->Selected(true, false);
  b->Selected(true, false);
  trace_.clear();
  a->SetGroup(L"B");
  EXPECT_EQ(trace_, "b:unselect a:select ");
  EXPECT_EQ(window_->GetOptionGroup(L"A"), nullptr);
  EXPECT_EQ(GroupSize(L"B"), 2u);
  trace_.clear();
  a->SetGroup(L"B");  // the same group again changes nothing
  EXPECT_EQ(trace_, "");
}

TEST_F(OptionTest, AClickHandlerThatDestroysTheOptionEndsItsActivation) {
  root_->SetDelayedDestroy(false);
  Member("a", L"g");
  Option* b = Member("b", L"g");
  b->GetCodeEventHandlers()[kEventClick].push_back([this, b](EventArgs*) {
    root_->Remove(b);
    return true;
  });
  trace_.clear();
  b->Activate();
  EXPECT_EQ(trace_, "b:click ");
  EXPECT_EQ(GroupSize(L"g"), 1u);
}

TEST_F(OptionTest, AnUnselectHandlerThatRemovesAMemberDoesNotReachIt) {
  root_->SetDelayedDestroy(false);
  Option* a = Member("a", L"g");
  Option* b = Member("b", L"g");
  Member("c", L"g");
  a->GetCodeEventHandlers()[kEventUnSelect].push_back([this, b](EventArgs*) {
    root_->Remove(b);
    return true;
  });
  Option* d = Member("d", L"g");
  trace_.clear();
  d->Selected(true, true);
  EXPECT_EQ(trace_, "a:unselect c:unselect d:select ");
}

}  // namespace
}  // namespace ui
