/*
 * Keeps a row of posters, a row of dots and two arrow buttons on the same page. Bind finds the
 * controls, hooks their events, adds the timer and hands over to Fill, which puts a dot and a page
 * at the same index for each poster. Timer, arrows and dots all end in SelectPage, which scrolls
 * the row and records the page; arrows and dots pass through ChangeManually, which also sets the
 * countdown that OnTick reads. At teardown Clear has to run before Forget, since it needs the list
 * pointers.
 */
#include "forms/poster_pager.h"

#include <memory>

#include "forms/scroll_dot.h"
#include "forms/scroll_page.h"
#include "ui/controls/scroll_bar.h"
#include "ui/window/event_args.h"
#include "ui/window/global_resources.h"
#include "ui/window/timer_manager.h"

namespace {

// Null both when the window has no such control and when the control is of another class.
template <typename T>
T* Find(ui::Window& window, const wchar_t* name) {
  return dynamic_cast<T*>(window.FindControlByName(name));
}

// Builds an item of the list from its skin and inserts it at `index`; null when the list
// refused it.
template <typename Item>
Item* InsertItem(ui::ListBox& list, const wchar_t* skin, size_t index) {
  // The unique_ptr still owns the item if the list refuses it, so that path frees it.
  auto item = std::make_unique<Item>();
  ui::GlobalResources::FillBoxFromXml(item.get(), skin, nullptr);
  if (!list.AddAt(item.get(), index)) return nullptr;
  return item.release();  // the list owns it now
}

}  // namespace

// Meant for one call per window: each call appends handlers and adds another timer.
void PosterPager::Bind(ui::Window& window, const std::vector<PosterEntry>& posters) {
  pages_ = Find<ui::ListBox>(window, L"scroll_pages");
  if (pages_ != nullptr) {
    // Bar, keys and wheel would move the row without updating the dots, the arrows or
    // currentPage_.
    if (ui::ScrollBar* bar = pages_->GetHorizontalScrollBar()) bar->SetVisible(false);
    pages_->SetKeyboardEnabled(false);
    pages_->SetMouseWheelScrollEnabled(false);
  }
  dots_ = Find<ui::ListBox>(window, L"dot_list");
  if (dots_ != nullptr) {
    dots_->GetCodeEventHandlers()[ui::kEventSelect].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnDotSelect(event); }));
  }
  left_ = Find<ui::Control>(window, L"btn_scroll_left");
  right_ = Find<ui::Control>(window, L"btn_scroll_right");
  for (ui::Control* button : {left_, right_}) {
    if (button == nullptr) continue;
    button->GetCodeEventHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnButtonClick(event); }));
  }
  currentPage_ = -1;
  countdown_ = -1;
  // Without the lists no tick could page anything.
  if (pages_ != nullptr && dots_ != nullptr) {
    ui::TimerManager::GetInstance().AddTimer(
        GetWeakFlag(), [this] { OnTick(); }, kTickMs, -1);
  }
  Fill(posters);
}

void PosterPager::Fill(const std::vector<PosterEntry>& posters) {
  if (pages_ == nullptr || dots_ == nullptr) return;
  Clear();
  for (size_t i = 0; i < posters.size(); ++i) {
    if (auto* dot = InsertItem<MainComponents::ScrollDot>(*dots_, L"main/scroll_dot.xml", i)) {
      dot->Bind();
    }
    if (auto* page = InsertItem<MainComponents::ScrollPage>(*pages_, L"main/scroll_page.xml", i)) {
      page->Bind(posters[i].image, posters[i].linkKey);
    }
  }
  // A single poster still shows both arrows; SelectPage then disables them.
  for (ui::Control* button : {left_, right_}) {
    if (button != nullptr) button->SetVisible(!posters.empty());
  }
  if (!posters.empty()) SelectPage(0, false);
}

void PosterPager::Clear() {
  if (dots_ != nullptr) dots_->RemoveAll();
  if (pages_ != nullptr) {
    // Pages drop their image pointers while their child controls still exist, so this comes before
    // RemoveAll.
    for (size_t i = 0; i < pages_->GetCount(); ++i) {
      if (auto* page = dynamic_cast<MainComponents::ScrollPage*>(pages_->GetItemAt(i))) {
        page->Forget();
      }
    }
    pages_->RemoveAll();
  }
  currentPage_ = -1;
  countdown_ = -1;
}

// The timer is not stopped here; a later tick finds null lists in Advance and turns nothing.
void PosterPager::Forget() {
  pages_ = dots_ = nullptr;
  left_ = right_ = nullptr;
}

void PosterPager::SelectPage(int index, bool animated) {
  if (pages_ == nullptr || dots_ == nullptr) return;
  const int count = static_cast<int>(dots_->GetCount());
  if (index < 0 || index >= count) return;
  dots_->SelectItem(index, true, false);
  for (int j = 0; j < count; ++j) {
    auto* dot = dynamic_cast<MainComponents::ScrollDot*>(dots_->GetItemAt(static_cast<size_t>(j)));
    if (dot == nullptr) continue;
    dot->Selected(j == index, false);
    if (dot->dot() != nullptr) dot->dot()->SetEnabled(j != index);
  }
  // Measured from where the row stands now, not from currentPage_. With a unit of 800 and the row
  // at 800, page 2 gives 1600 - 800 = 800 to the right and page 0 gives -800, so 800 to the left.
  const int distance = index * pages_->GetHorizontalScrollUnit() - pages_->GetScrollPos().cx;
  if (distance > 0) {
    pages_->LineRight(distance, animated);
  } else if (distance < 0) {
    pages_->LineLeft(-distance, animated);
  }
  currentPage_ = index;
  const bool several = count > 1;
  // The arrows stop at both ends, while the timer wraps around.
  if (left_ != nullptr) left_->SetEnabled(several && index > 0);
  if (right_ != nullptr) right_->SetEnabled(several && index < count - 1);
}

// After a manual change the ticks find 3, 2, 1 and 0 and lower the countdown to -1; the fifth one
// turns the page.
void PosterPager::OnTick() {
  if (countdown_ < 0) {
    Advance();
  } else {
    --countdown_;
  }
}

void PosterPager::Advance() {
  if (pages_ == nullptr || dots_ == nullptr) return;
  const int count = static_cast<int>(pages_->GetCount());
  // Of three pages, page 2 leads to (2 + 1) % 3 = 0; the initial -1 also leads to page 0.
  if (count > 0) SelectPage((currentPage_ + 1) % count, true);
}

bool PosterPager::OnButtonClick(ui::EventArgs* event) {
  if (dots_ == nullptr) return true;
  const int selected = dots_->GetSelectedIndex();
  const int last = static_cast<int>(dots_->GetCount()) - 1;
  if (event->sender == right_ && selected < last) {
    ChangeManually(selected + 1);
  } else if (event->sender == left_ && selected > 0) {
    ChangeManually(selected - 1);
  }
  return true;
}

bool PosterPager::OnDotSelect(ui::EventArgs* event) {
  if (event->sender == dots_) ChangeManually(dots_->GetSelectedIndex());
  return false;
}

void PosterPager::ChangeManually(int index) {
  // Set anew on each manual change, so repeated clicks restart the hold, even if SelectPage
  // ignored the index.
  SelectPage(index, true);
  countdown_ = kHoldCountdown;
}
