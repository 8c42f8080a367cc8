// The poster pager and the news tabs of the main window over a skin that has them: paging by
// itself every two seconds on the driven clock, holding after a manual change, the news tabs and
// their lines, and the links of posters and lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/find_named_control.h"
#include "forms/poster_pager.h"
#include "tests/forms/main_form_fixture.h"
#include "tests/forms/poster_news_skin.h"
#include "tests/platform/stand_in_opener.h"
#include "ui/controls/label.h"
#include "ui/controls/list_box.h"
#include "ui/controls/tab_box.h"

namespace {

using poster_news_skin::kPosterWidth;

// What the pager shows: the selected dot, the dot drawn filled (-1 none, -2 several), the
// scroll position of the row, and which buttons are visible and enabled.
struct PagerView {
  int dot = -1;
  int filled = -1;
  int scrollX = 0;
  bool buttonsVisible = false;
  bool leftEnabled = false;
  bool rightEnabled = false;
  bool operator==(const PagerView&) const = default;
};

// GoogleTest uses this to print both views when a comparison fails, so a mismatch names the field
// that differs instead of showing raw bytes.
std::ostream& operator<<(std::ostream& out, const PagerView& v) {
  return out << "{dot " << v.dot << ", filled " << v.filled << ", x " << v.scrollX << ", visible "
             << v.buttonsVisible << ", left " << v.leftEnabled << ", right " << v.rightEnabled
             << "}";
}

// The view of page `page` out of `count` posters.
PagerView Showing(int page, int count) {
  // Builds the one view that fits a page at rest, so a single comparison checks the dot, the
  // scroll position and both buttons. Showing(0, 3) has left disabled and right enabled,
  // Showing(2, 3) the reverse, and Showing(0, 1) has both disabled although visible. It has no
  // form for zero posters, because the buttons always read visible here.
  return {
      page, page, page * kPosterWidth, true, count > 1 && page > 0, count > 1 && page < count - 1};
}

// The second string of each entry is its link key. Open maps only "poster_0", so every later
// poster has a key without a link.
std::vector<PosterEntry> Posters(int count) {
  std::vector<PosterEntry> posters;
  for (int i = 0; i < count; ++i) {
    posters.push_back({"poster" + std::to_string(i) + ".png", "poster_" + std::to_string(i)});
  }
  return posters;
}

class PosterNewsTest : public MainFormFixture {
 protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    // The skin files must be on disk before StartUi. The shutdown of the global resources in
    // between drops what the base SetUp may have left loaded, so that the window is built from
    // this skin.
    poster_news_skin::WriteSkin(
        [this](const std::string& path, const std::string& bytes) { Write(path, bytes); });
    OnUi([] { ui::GlobalResources::Shutdown(); });
    StartUi(false);
  }
  void Open(const std::vector<PosterEntry>& posters, const std::vector<NewsGroup>& news = {}) {
    // The lists go into the context before the window opens, because the window reads them from
    // there. "news_a6" is the last entry of the first group that News makes, and the other keys of
    // the tests stay unmapped.
    OnUi([&] {
      LauncherContext& context = LauncherContext::GetInstance();
      context.posters = posters;
      context.news = news;
      context.links = {{"poster_0", "https://posters.example/0"},
                       {"news_a6", "https://news.example/a6"}};
      // Taken from the driven clock just before the window opens. Tick and EndSlide count from
      // this value, so nothing may move the clock between here and the creation of the pager.
      nextTick_ = timers_.NowMs() + PosterPager::kTickMs;
    });
    ASSERT_TRUE(OpenMain());
  }
  // One tick of the pager, then time enough for the row's slide to end before the next.
  void Tick() {
    // With T for kTickMs and the tick due at T, the clock is polled at T and then at 1.5 T, and
    // nextTick_ becomes 2 T. The second poll finishes the slide but stays short of the next tick,
    // so one call turns at most one page.
    OnUi([this] {
      timers_.PollAt(nextTick_);
      timers_.PollAt(nextTick_ + PosterPager::kTickMs / 2);
    });
    Settle();
    nextTick_ += PosterPager::kTickMs;
  }
  // Lets the slide of a manual change end without reaching the pager's next tick.
  void EndSlide() {
    // After a Tick the clock stands half a tick before nextTick_, and right after Open a whole
    // tick before it. A quarter tick before it is therefore forward in time in both cases.
    // nextTick_ stays as it is, since no tick was used up.
    OnUi([this] { timers_.PollAt(nextTick_ - PosterPager::kTickMs / 4); });
    Settle();
  }
  PagerView Pager() {
    PagerView view;
    // All fields are read in one call on the UI thread, so no message can change the pager between
    // two of them.
    OnUi([&] {
      auto* dots = dynamic_cast<ui::ListBox*>(form_->FindControlByName(L"dot_list"));
      auto* pages = dynamic_cast<ui::ListBox*>(form_->FindControlByName(L"scroll_pages"));
      ui::Control* left = form_->FindControlByName(L"btn_scroll_left");
      ui::Control* right = form_->FindControlByName(L"btn_scroll_right");
      view.dot = dots->GetSelectedIndex();
      for (size_t i = 0; i < dots->GetCount(); ++i) {
        ui::Control* dot = FindNamedControl(*dots->GetItemAt(i), L"btn_dot");
        // The filled dot is the disabled one, so enabled dots are skipped.
        if (dot->IsEnabled()) continue;
        // The first disabled dot stores its index. A second one finds a value other than -1 and
        // stores -2, and further ones keep it at -2.
        view.filled = view.filled == -1 ? static_cast<int>(i) : -2;
      }
      view.scrollX = pages->GetScrollPos().cx;
      // One field covers both buttons, so a single hidden button already reads as not visible.
      view.buttonsVisible = left->IsVisible() && right->IsVisible();
      view.leftEnabled = left->IsEnabled();
      view.rightEnabled = right->IsEnabled();
    });
    return view;
  }
  size_t CountOf(const wchar_t* list) {
    size_t count = 0;
    OnUi([&] { count = dynamic_cast<ui::Box*>(form_->FindControlByName(list))->GetCount(); });
    return count;
  }
  // The list keeps the item. The pointer must not be used after a refresh that builds the list
  // again.
  ui::Control* ItemOf(const wchar_t* list, size_t index) {
    ui::Control* item = nullptr;
    OnUi([&] { item = dynamic_cast<ui::Box*>(form_->FindControlByName(list))->GetItemAt(index); });
    return item;
  }
  // Items made from one template repeat the same control names, so the search starts at one item
  // rather than at the form.
  ui::Control* Inside(ui::Control* root, const wchar_t* name) {
    ui::Control* found = nullptr;
    OnUi([&] { found = FindNamedControl(*root, name); });
    return found;
  }
  // Moves the pointer to the middle of the control, or onto the empty paper below everything.
  void PointAt(ui::Control* control) {
    POINT at{700, 700};
    if (control != nullptr) {
      OnUi([&] {
        const RECT pos = control->GetPos(true);
        at = POINT{(pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2};
      });
    }
    PostTo(Main(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  }

  int64_t nextTick_ = 0;  // UI thread: when the pager's next tick is due
};

TEST_F(PosterNewsTest, ThePagerTurnsEveryTwoSecondsAndBackToTheFirst) {
  Open(Posters(3));
  EXPECT_EQ(Pager(), Showing(0, 3));
  // The third tick wraps from the last page to the first, and the fourth shows that paging goes on
  // after the wrap.
  for (const int page : {1, 2, 0, 1}) {
    Tick();
    EXPECT_EQ(Pager(), Showing(page, 3)) << "page " << page;
  }
}

// Each manual change holds the automatic paging for four ticks; the fifth turns the page.
TEST_F(PosterNewsTest, AManualChangeHoldsThePagingForFourTicks) {
  const struct {
    const char* name;
    // Also the number of automatic ticks needed to get there, since each case starts on page 0.
    int from;
    const wchar_t* button;  // null: the dot of page `to`
    int to;
  } cases[] = {
      {"right button", 1, L"btn_scroll_right", 2},
      {"left button", 1, L"btn_scroll_left", 0},
      {"dot", 0, nullptr, 2},
  };
  Open(Posters(3));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PostTo(Main(), kReloadNewsMessage, 0, 0);  // back to the first page, paging by itself
    ASSERT_EQ(Pager(), Showing(0, 3));
    for (int page = 0; page < c.from; ++page) Tick();
    ASSERT_EQ(Pager(), Showing(c.from, 3));
    if (c.button != nullptr) {
      Click(form_, c.button);
    } else {
      ClickControl(form_, ItemOf(L"dot_list", static_cast<size_t>(c.to)));
    }
    // The scroll position matches a page only once the slide has ended, and the hold must be
    // counted from a clock that has not yet reached a tick.
    EndSlide();
    EXPECT_EQ(Pager(), Showing(c.to, 3));
    for (int held = 1; held <= 4; ++held) {
      Tick();
      EXPECT_EQ(Pager(), Showing(c.to, 3)) << "held tick " << held;
    }
    Tick();
    // The modulo covers the wrap: from page 2 the fifth tick leads to page 0, from page 0 to page
    // 1.
    EXPECT_EQ(Pager(), Showing((c.to + 1) % 3, 3));
  }
}

TEST_F(PosterNewsTest, NoPosterHidesTheButtonsAndOneKeepsItsPage) {
  Open(Posters(0));
  EXPECT_EQ(CountOf(L"dot_list"), 0u);
  EXPECT_EQ(CountOf(L"scroll_pages"), 0u);
  // A tick with nothing to page through must neither fail nor add a page.
  Tick();
  EXPECT_EQ(CountOf(L"scroll_pages"), 0u);
  // Checked field by field, because Showing cannot describe an empty pager.
  const PagerView none = Pager();
  EXPECT_FALSE(none.buttonsVisible);
  EXPECT_EQ(none.dot, -1);

  // Changing the context alone is not enough; the message that follows makes the window read the
  // list again.
  OnUi([] { LauncherContext::GetInstance().posters = Posters(1); });
  PostTo(Main(), kReloadNewsMessage, 0, 0);
  // The check comes before the tick, so the first pass sees the state straight after the refresh
  // and the later ones the state after one and two ticks.
  for (int tick = 0; tick < 3; ++tick) {
    EXPECT_EQ(Pager(), Showing(0, 1)) << "tick " << tick;
    Tick();
  }
}

// Six entries exceed the four lines a tab shows and two stay below, so both the cut and the short
// list are covered. The first two strings of an entry appear as its text and date, the last is its
// link key.
std::vector<NewsGroup> News() {
  NewsGroup first{"Updates", {}};
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    first.entries.push_back({"a" + n, "0" + n, "tip a" + n, "news_a" + n});
  }
  return {first, NewsGroup{"Events", {{"b1", "11", "", "news_b1"}, {"b2", "12", "", "news_b2"}}}};
}

TEST_F(PosterNewsTest, EachTabShowsTheLastFourLinesOfItsGroupAndPressingATabShowsItsPage) {
  Open(Posters(1), News());
  ASSERT_EQ(CountOf(L"tab_labels"), 2u);
  ASSERT_EQ(CountOf(L"tab_pages"), 2u);
  // Joins each line as text@date, so one comparison checks content, date, order and count of a
  // page.
  const auto lines = [&](size_t page) {
    std::vector<std::wstring> texts;
    OnUi([&] {
      auto* box = dynamic_cast<ui::Box*>(
          dynamic_cast<ui::Box*>(form_->FindControlByName(L"tab_pages"))->GetItemAt(page));
      for (size_t i = 0; i < box->GetCount(); ++i) {
        ui::Control& item = *box->GetItemAt(i);
        texts.push_back(
            dynamic_cast<ui::Label*>(FindNamedControl(item, L"news_content"))->GetText() + L"@" +
            dynamic_cast<ui::Label*>(FindNamedControl(item, L"news_date"))->GetText());
      }
    });
    return texts;
  };
  // Of a1 to a6 the first two are dropped and the rest keep their order.
  EXPECT_EQ(lines(0), (std::vector<std::wstring>{L"a3@03", L"a4@04", L"a5@05", L"a6@06"}));
  EXPECT_EQ(lines(1), (std::vector<std::wstring>{L"b1@11", L"b2@12"}));

  // Per tab: its title, whether its bar shows and its title is marked (disabled).
  const auto tabs = [&] {
    std::vector<std::wstring> seen;
    OnUi([&] {
      auto* labels = dynamic_cast<ui::Box*>(form_->FindControlByName(L"tab_labels"));
      for (size_t i = 0; i < labels->GetCount(); ++i) {
        auto* name = dynamic_cast<ui::Label*>(FindNamedControl(*labels->GetItemAt(i), L"tab_name"));
        const bool line = FindNamedControl(*labels->GetItemAt(i), L"tab_line")->IsVisible();
        seen.push_back(name->GetText() + (line ? L" line" : L"") +
                       (name->IsEnabled() ? L"" : L" marked"));
      }
    });
    return seen;
  };
  const auto currentPage = [&] {
    int page = -1;
    OnUi([&] {
      page = dynamic_cast<ui::TabBox*>(form_->FindControlByName(L"tab_pages"))->GetCurSel();
    });
    return page;
  };
  EXPECT_EQ(tabs(), (std::vector<std::wstring>{L"Updates line marked", L"Events"}));
  EXPECT_EQ(currentPage(), 0);

  ClickControl(form_, ItemOf(L"tab_labels", 1));
  EXPECT_EQ(tabs(), (std::vector<std::wstring>{L"Updates", L"Events line marked"}));
  EXPECT_EQ(currentPage(), 1);
  ClickControl(form_, ItemOf(L"tab_labels", 0));
  EXPECT_EQ(currentPage(), 0);

  // A refresh builds the tabs again from the context's lists.
  OnUi([] { LauncherContext::GetInstance().news.pop_back(); });
  PostTo(Main(), kReloadNewsMessage, 0, 0);
  EXPECT_EQ(tabs(), (std::vector<std::wstring>{L"Updates line marked"}));
  // The group that remains still shows its four lines, not eight, so the old lines were replaced
  // and not added to.
  EXPECT_EQ(lines(0).size(), 4u);
}

TEST_F(PosterNewsTest, HoveringATabLightsItsTitleUntilThePointerLeavesUnlessItIsCurrent) {
  Open(Posters(1), News());
  ui::Control* current = Inside(ItemOf(L"tab_labels", 0), L"tab_name");
  ui::Control* other = Inside(ItemOf(L"tab_labels", 1), L"tab_name");
  const auto state = [&](ui::Control* name) {
    ui::ControlState value = ui::kControlStateNormal;
    OnUi([&] { value = name->GetState(); });
    return value;
  };
  PointAt(ItemOf(L"tab_labels", 1));
  EXPECT_EQ(state(other), ui::kControlStateHot);
  PointAt(nullptr);
  EXPECT_EQ(state(other), ui::kControlStateNormal);
  PointAt(ItemOf(L"tab_labels", 0));
  EXPECT_EQ(state(current), ui::kControlStateHot);
  PointAt(nullptr);
  // The current tab keeps the hot state after the pointer has left, where the other tab went back
  // to normal.
  EXPECT_EQ(state(current), ui::kControlStateHot);
}

TEST_F(PosterNewsTest, PostersAndNewsTextsOpenTheirLinksButDatesAndUnknownKeysDoNot) {
  platform_test::StandInOpener opener;
  Open(Posters(2), News());
  ui::Control* lastLine = ItemOf(L"tab_pages", 0);
  // Index 3 is the last of the four lines shown, a6, whose key is in the link map.
  OnUi([&] { lastLine = dynamic_cast<ui::Box*>(lastLine)->GetItemAt(3); });
  // The date is clicked first. If it opened the link too, a second start for a6 would turn up
  // below where the poster's start is expected.
  ClickControl(form_, Inside(lastLine, L"news_date"));
  ClickControl(form_, Inside(lastLine, L"news_content"));
  auto start = opener.NextStart();
  ASSERT_TRUE(start.has_value());
  EXPECT_EQ(start->args, std::vector<std::string>{"https://news.example/a6"});

  ClickControl(form_, Inside(ItemOf(L"scroll_pages", 0), L"bk_image"));
  start = opener.NextStart();
  ASSERT_TRUE(start.has_value());
  EXPECT_EQ(start->args, std::vector<std::string>{"https://posters.example/0"});

  // The second poster's key is not in the link map.
  Click(form_, L"btn_scroll_right");
  EndSlide();
  ASSERT_EQ(Pager(), Showing(1, 2));
  ClickControl(form_, Inside(ItemOf(L"scroll_pages", 1), L"bk_image"));
  // A click that opens nothing leaves no trace to wait for, so a click with a known link follows
  // it. The next start being the news link shows that the poster started nothing.
  ClickControl(form_, Inside(lastLine, L"news_content"));
  start = opener.NextStart();
  ASSERT_TRUE(start.has_value());
  EXPECT_EQ(start->args, std::vector<std::string>{"https://news.example/a6"});
}

TEST_F(PosterNewsTest, TheSnapshotShowsTheCurrentPosterItsDotAndTheNews) {
  Open(Posters(3), News());
  // On the middle page the shown poster differs from the initial one and both arrows are enabled.
  Tick();
  ASSERT_EQ(Pager(), Showing(1, 3));
  png_uint_32 width = 0;
  const std::vector<uint32_t> pixels = Snapshot(Main(), "main_posters.png", &width);
  ASSERT_EQ(pixels.size(), 1340u * 750u);
  const auto middleOf = [&](ui::Control* control) {
    RECT pos{};
    OnUi([&] { pos = control->GetPos(true); });
    // The pixels lie row by row, so the index is y * width + x.
    return pixels[static_cast<size_t>((pos.top + pos.bottom) / 2) * width +
                  (pos.left + pos.right) / 2];
  };
  // The middle of the list is covered by whichever poster is scrolled into view, here the second.
  EXPECT_EQ(middleOf(Named<ui::Control>(L"scroll_pages")), poster_news_skin::kPosterColours[1]);
  EXPECT_EQ(middleOf(Inside(ItemOf(L"dot_list", 0), L"btn_dot")), poster_news_skin::kDotEmpty);
  EXPECT_EQ(middleOf(Inside(ItemOf(L"dot_list", 1), L"btn_dot")), poster_news_skin::kDotFilled);
  EXPECT_EQ(middleOf(Named<ui::Control>(L"btn_scroll_left")), poster_news_skin::kArrow);
}

}  // namespace
