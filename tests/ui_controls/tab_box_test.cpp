// Tab boxes: which page is shown after building, adding and removing pages, selection with its
// event, and the sliding switch on driven timers. Child boxes: their skin file built on
// attachment to a window.
#include "ui/controls/tab_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui_controls/control_window_fixture.h"
#include "ui/controls/child_box.h"
#include "ui/controls/control_animations.h"
#include "ui/window/skin_builder.h"

namespace ui {
namespace {

class TabBoxTest : public ControlWindowFixture<Box> {
 protected:
  // A 400 x 100 tab box in the window with `count` box pages.
  TabBox* MakeTabs(int count, bool fadeSwitch = false) {
    auto tabs = std::make_unique<TabBox>(std::make_unique<Layout>());
    tabs->SetAttribute(L"fadeswitch", fadeSwitch ? L"true" : L"false");
    TabBox* raw = tabs.get();
    EXPECT_TRUE(root_->Add(tabs.release()));
    for (int i = 0; i < count; ++i) raw->Add(new Box());
    ArrangeRoot();
    raw->GetCodeEventHandlers()[kEventSelect].push_back([this](EventArgs* event) {
      selects_.push_back({static_cast<int>(event->wParam), static_cast<int>(event->lParam)});
      return true;
    });
    return raw;
  }
  // Polls the driven timers until the player stops; false when it never does.
  bool PlayToEnd(AnimationPlayer* player) {
    for (int step = 0; step < 10000 && player->IsPlaying(); ++step) {
      window_->timers().PollAt(window_->timers().NowMs() + 10);
    }
    return !player->IsPlaying();
  }

  std::vector<std::pair<int, int>> selects_;  // new and previous index of each select event
};

// Which pages are shown (visible, opaque, reachable by the mouse), as a text of 1 and 0.
std::string ShownPages(const TabBox& tabs) {
  std::string shown;
  for (size_t i = 0; i < tabs.GetCount(); ++i) {
    auto* page = static_cast<Box*>(tabs.GetItemAt(i));
    const bool on = page->IsVisible() && page->GetAlpha() == 255 && page->IsMouseEnabled() &&
                    page->IsMouseChildEnabled();
    const bool off =
        page->GetAlpha() == 0 && !page->IsMouseEnabled() && !page->IsMouseChildEnabled();
    shown += on ? "1" : off ? "0" : "?";
  }
  return shown;
}

std::string VisiblePages(const TabBox& tabs) {
  std::string visible;
  for (size_t i = 0; i < tabs.GetCount(); ++i)
    visible += tabs.GetItemAt(i)->IsVisible() ? "1" : "0";
  return visible;
}

TEST_F(TabBoxTest, TheSelectedIdOfTheSkinIsThePageShownAfterBuilding) {
  const std::pair<const wchar_t*, std::string> cases[] = {
      {LR"(<Window><TabBox selectedid="1"><Box/><Box/><Box/></TabBox></Window>)", "010"},
      {LR"(<Window><TabBox><Box/><Box/><Box/></TabBox></Window>)", "100"},
      {LR"(<Window><TabBox><Box visible="false"/><Box/><Box/></TabBox></Window>)", "010"},
  };
  for (const auto& [xml, expected] : cases) {
    SkinBuilder builder;
    auto* tabs = dynamic_cast<TabBox*>(builder.Create(xml, nullptr, window_.get(), root_, nullptr));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(ShownPages(*tabs), expected);
    EXPECT_EQ(VisiblePages(*tabs), expected);
    EXPECT_EQ(tabs->GetCurSel(), static_cast<int>(expected.find('1')));
    root_->Remove(tabs);
  }
}

TEST_F(TabBoxTest, SelectingAPageShowsOnlyItAndRaisesSelectWithBothIndexes) {
  TabBox* tabs = MakeTabs(3);
  EXPECT_TRUE(tabs->SelectItem(2));
  EXPECT_EQ(ShownPages(*tabs), "001");
  EXPECT_EQ(VisiblePages(*tabs), "001");
  EXPECT_TRUE(tabs->SelectItem(1));
  EXPECT_EQ(ShownPages(*tabs), "010");
  EXPECT_EQ(selects_, (std::vector<std::pair<int, int>>{{2, 0}, {1, 2}}));

  EXPECT_TRUE(tabs->SelectItem(1));  // the current page: no change, no event
  for (const int outside : {-1, 3}) EXPECT_FALSE(tabs->SelectItem(outside)) << outside;
  EXPECT_EQ(selects_.size(), 2u);
  EXPECT_EQ(tabs->GetCurSel(), 1);
  EXPECT_EQ(ShownPages(*tabs), "010");
}

TEST_F(TabBoxTest, PagesAddedLaterAreHiddenAndTheCurrentIndexFollowsInsertions) {
  TabBox* tabs = MakeTabs(2);
  Control* current = tabs->GetItemAt(0);
  EXPECT_TRUE(tabs->AddAt(new Box(), 0));
  EXPECT_EQ(tabs->GetCurSel(), 1);
  EXPECT_EQ(tabs->GetItemAt(1), current);
  EXPECT_EQ(ShownPages(*tabs), "010");
  EXPECT_TRUE(tabs->AddAt(new Box(), 3));  // after the current page
  EXPECT_EQ(tabs->GetCurSel(), 1);
  EXPECT_EQ(ShownPages(*tabs), "0100");
  EXPECT_FALSE(tabs->AddAt(nullptr, 0));
  EXPECT_FALSE(tabs->Add(nullptr));
  EXPECT_EQ(tabs->GetCurSel(), 1);

  // Into an empty tab box a visible page inserted anywhere becomes the current one.
  TabBox* empty = MakeTabs(0);
  EXPECT_TRUE(empty->AddAt(new Box(), 0));
  EXPECT_EQ(empty->GetCurSel(), 0);
  EXPECT_EQ(ShownPages(*empty), "1");
}

TEST_F(TabBoxTest, RemovingTheCurrentPageMakesTheFirstPageCurrent) {
  TabBox* tabs = MakeTabs(3);
  ASSERT_TRUE(tabs->SelectItem(2));
  EXPECT_TRUE(tabs->Remove(tabs->GetItemAt(2)));
  EXPECT_EQ(tabs->GetCurSel(), 0);
  EXPECT_EQ(ShownPages(*tabs), "10");
  EXPECT_EQ(VisiblePages(*tabs), "10");

  ASSERT_TRUE(tabs->SelectItem(1));
  EXPECT_TRUE(tabs->RemoveAt(0));  // an earlier page
  EXPECT_EQ(tabs->GetCurSel(), 0);
  EXPECT_EQ(ShownPages(*tabs), "1");
  EXPECT_FALSE(tabs->RemoveAt(1));
  EXPECT_FALSE(tabs->Remove(nullptr));
  EXPECT_TRUE(tabs->RemoveAt(0));  // the last page
  EXPECT_EQ(tabs->GetCurSel(), -1);

  TabBox* full = MakeTabs(2);
  ASSERT_TRUE(full->SelectItem(1));
  full->RemoveAll();
  EXPECT_EQ(full->GetCurSel(), -1);
  EXPECT_EQ(full->GetCount(), 0u);
}

TEST_F(TabBoxTest, TheFadeSwitchSlidesThePagesAndHidesTheOldOneWhenItsSlideEnds) {
  TabBox* tabs = MakeTabs(3, true);
  ASSERT_EQ(tabs->GetPos(true).right - tabs->GetPos(true).left, 400);
  struct Case {
    int from;
    int to;
    int width;  // the sign of the new page's start and of the old page's end
  };
  const Case cases[] = {{0, 2, 400}, {2, 0, -400}};
  for (const Case& c : cases) {
    ASSERT_EQ(tabs->GetCurSel(), c.from);
    ASSERT_TRUE(tabs->SelectItem(c.to));
    AnimationPlayer* in =
        tabs->GetItemAt(c.to)->GetAnimations().GetPlayer(kAnimationInoutXFromRight);
    AnimationPlayer* out =
        tabs->GetItemAt(c.from)->GetAnimations().GetPlayer(kAnimationInoutXFromRight);
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(in->GetStartValue(), -c.width);
    EXPECT_EQ(in->GetEndValue(), 0);
    EXPECT_EQ(out->GetStartValue(), 0);
    EXPECT_EQ(out->GetEndValue(), c.width);
    EXPECT_DOUBLE_EQ(in->GetSpeedUpFactor(), 0.015);
    // Until its slide ends the old page is left as it was; every page stays visible.
    EXPECT_EQ(ShownPages(*tabs), "101");
    EXPECT_EQ(VisiblePages(*tabs), "111");
    EXPECT_TRUE(PlayToEnd(in));
    EXPECT_TRUE(PlayToEnd(out));
    EXPECT_EQ(ShownPages(*tabs), c.to == 2 ? "001" : "100");
    EXPECT_EQ(VisiblePages(*tabs), "111");
    EXPECT_EQ(tabs->GetItemAt(c.to)->GetRenderOffset().x, 0);
    EXPECT_EQ(tabs->GetItemAt(c.from)->GetRenderOffset().x, c.width);
  }
}

TEST_F(TabBoxTest, TheEndOfASlideHidesTheOldPageWhereverItHasMovedTo) {
  // Pages are added and removed while the old page slides out: its end must hide that page,
  // not whichever page its former index now names.
  struct Case {
    const char* what;
    bool removeFirst;  // else a page is inserted at the front
    const char* shownAfter;
  };
  const Case cases[] = {{"an earlier page removed", true, "01"},
                        {"a page inserted in front", false, "0001"}};
  for (const Case& c : cases) {
    TabBox* tabs = MakeTabs(3, true);
    ASSERT_TRUE(tabs->SelectItem(1));
    for (size_t i : {0u, 1u}) {
      ASSERT_TRUE(
          PlayToEnd(tabs->GetItemAt(i)->GetAnimations().GetPlayer(kAnimationInoutXFromRight)));
    }
    Control* old = tabs->GetItemAt(1);
    ASSERT_TRUE(tabs->SelectItem(2));
    if (c.removeFirst) {
      ASSERT_TRUE(tabs->RemoveAt(0));
    } else {
      ASSERT_TRUE(tabs->AddAt(new Box(), 0));
    }
    EXPECT_TRUE(PlayToEnd(old->GetAnimations().GetPlayer(kAnimationInoutXFromRight))) << c.what;
    EXPECT_EQ(ShownPages(*tabs), c.shownAfter) << c.what;
  }
}

using ChildBoxTest = ControlWindowFixture<Box>;

constexpr char kSkin[] = "resources/themes/default/";

std::vector<std::wstring> ChildNames(const Box& box) {
  std::vector<std::wstring> names;
  for (size_t i = 0; i < box.GetCount(); ++i) names.push_back(box.GetItemAt(i)->GetName());
  return names;
}

TEST_F(ChildBoxTest, TheFileIsBuiltIntoTheBoxWhenItIsAttachedToAWindow) {
  dir_.WriteFile(std::string(kSkin) + "child_content.xml",
                 R"(<Window><VBox name="content"><Control name="leaf"/></VBox></Window>)");
  struct Case {
    const wchar_t* file;  // null: no xmlfile
    std::vector<std::wstring> children;
  };
  const Case cases[] = {
      {nullptr, {L"own"}},
      {L"child_content.xml", {L"own", L"content"}},
      {L"child_missing.xml", {}},
  };
  for (const Case& c : cases) {
    auto child = std::make_unique<ChildBox>();
    if (c.file != nullptr) child->SetAttribute(L"xmlfile", c.file);
    auto* own = new Control();
    own->SetName(L"own");
    child->Add(own);
    ASSERT_EQ(child->GetCount(), 1u);  // nothing is built before the box has a window
    ChildBox* raw = child.get();
    ASSERT_TRUE(root_->Add(child.release()));
    EXPECT_EQ(ChildNames(*raw), c.children);
    EXPECT_EQ(window_->FindControlByName(L"leaf") != nullptr, c.children.size() == 2);
    root_->Remove(raw);
    PumpMessages();
  }
}

TEST_F(ChildBoxTest, AFileThatHoldsItselfEndsSixteenLevelsDown) {
  dir_.WriteFile(
      std::string(kSkin) + "child_self.xml",
      R"(<Window><Box name="level"><ChildBox xmlfile="child_self.xml"/></Box></Window>)");
  auto* child = new ChildBox();
  child->SetAttribute(L"xmlfile", L"child_self.xml");
  ASSERT_TRUE(root_->Add(child));
  const auto levels = [child] {
    int count = 0;
    for (Box* box = child; box->GetCount() > 0;) {
      auto* level = static_cast<Box*>(box->GetItemAt(0));
      EXPECT_EQ(level->GetName(), L"level");
      EXPECT_EQ(level->GetCount(), 1u);
      if (level->GetCount() != 1) break;
      ++count;
      box = static_cast<Box*>(level->GetItemAt(0));
    }
    return count;
  };
  EXPECT_EQ(levels(), ChildBox::kMaxNestingDepth);
  // Attached again (as a tree built with its window is), nothing is built a second time.
  child->SetWindow(window_.get(), root_, true);
  EXPECT_EQ(levels(), ChildBox::kMaxNestingDepth);
}

TEST_F(ChildBoxTest, ATabBoxOfTheSkinTakesItsPagesFromChildFiles) {
  dir_.WriteFile(std::string(kSkin) + "child_page_a.xml",
                 R"(<Window><Box name="page_a"/></Window>)");
  dir_.WriteFile(std::string(kSkin) + "child_page_b.xml",
                 R"(<Window><Box name="page_b"/></Window>)");
  SkinBuilder builder;
  auto* tabs = dynamic_cast<TabBox*>(
      builder.Create(LR"(<Window><TabBox selectedid="1"><ChildBox xmlfile="child_page_a.xml"/>)"
                     LR"(<ChildBox xmlfile="child_page_b.xml"/></TabBox></Window>)",
                     nullptr, window_.get(), root_, nullptr));
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->GetCount(), 2u);
  EXPECT_EQ(ChildNames(*static_cast<Box*>(tabs->GetItemAt(1))),
            std::vector<std::wstring>{L"page_b"});
  EXPECT_FALSE(tabs->GetItemAt(0)->IsVisible());
  EXPECT_TRUE(tabs->GetItemAt(1)->IsVisible());
  EXPECT_NE(window_->FindControlByName(L"page_a"), nullptr);
}

}  // namespace
}  // namespace ui
