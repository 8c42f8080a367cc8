#include "ui/controls/tab_box.h"

#include "ui/controls/control_animations.h"
#include "ui/render/attribute_numbers.h"
#include "ui/render/attribute_text.h"
#include "ui/window/event_args.h"
#include "ui/window/window.h"

namespace ui {

namespace {

constexpr double kSlideSpeedUp = 0.015;

// Mouse, mouse children (of a box page) and alpha of a shown or a hidden page.
void SetPageReachable(Control* page, bool reachable) {
  page->SetMouseEnabled(reachable);
  if (auto* box = dynamic_cast<Box*>(page)) box->SetMouseChildEnabled(reachable);
  page->SetAlpha(reachable ? 255 : 0);
  page->Invalidate();
}

}  // namespace

TabBox::TabBox(std::unique_ptr<Layout> layout) : Box(std::move(layout)) {}

void TabBox::SetAttribute(const std::wstring& name, const std::wstring& value) {
  if (name == L"selectedid") {
    currentIndex_ = ReadAttributeInt(value);
  } else if (name == L"fadeswitch") {
    fadeSwitch_ = IsTrueAttribute(value);
  } else {
    Box::SetAttribute(name, value);
  }
}

bool TabBox::Add(Control* control) {
  // Box::Add would come back through this class's AddAt.
  if (!Box::AddAt(control, GetCount())) return false;
  const int index = static_cast<int>(GetCount()) - 1;
  if (currentIndex_ == -1 && control->IsVisible()) currentIndex_ = index;
  if (currentIndex_ != index || !control->IsVisible()) HidePageOf(control);
  return true;
}

bool TabBox::AddAt(Control* control, size_t index) {
  if (!Box::AddAt(control, index)) return false;
  if (currentIndex_ == -1 && control->IsVisible()) {
    currentIndex_ = static_cast<int>(index);
    return true;
  }
  HidePageOf(control);
  if (static_cast<int>(index) <= currentIndex_) ++currentIndex_;
  return true;
}

bool TabBox::Remove(Control* control) {
  if (control == nullptr) return false;
  const int index = GetItemIndex(control);
  if (!Box::Remove(control)) return false;
  if (index == currentIndex_) {
    if (GetCount() == 0) {
      currentIndex_ = -1;
    } else {
      currentIndex_ = 0;
      ShowPageOf(GetItemAt(0));
    }
    RelayoutAncestors();
  } else if (index < currentIndex_) {
    --currentIndex_;
  }
  return true;
}

bool TabBox::RemoveAt(size_t index) {
  Control* page = GetItemAt(index);
  return page != nullptr && Remove(page);
}

void TabBox::RemoveAll() {
  currentIndex_ = -1;
  Box::RemoveAll();
  RelayoutAncestors();
}

bool TabBox::SelectItem(int index) {
  if (index < 0 || index >= static_cast<int>(GetCount())) return false;
  if (index == currentIndex_) return true;
  const int previous = currentIndex_;
  currentIndex_ = index;
  const int width = GetPos(true).right - GetPos(true).left;
  const int direction = index > previous ? 1 : -1;
  for (int i = 0; i < static_cast<int>(GetCount()); ++i) {
    Control* page = GetItemAt(static_cast<size_t>(i));
    if (i == index) {
      ShowPageOf(page);
      if (fadeSwitch_) Slide(page, -direction * width, 0, nullptr);
    } else if (i == previous && fadeSwitch_) {
      // Pages may be added or removed before the slide ends: the page is found again then.
      Slide(page, 0, direction * width,
            MakeWeakCallback([this, page] { HidePage(GetItemIndex(page)); }));
    } else {
      HidePageOf(page);
    }
  }
  if (window_ != nullptr) {
    const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
    window_->FocusNextTabControl(true);
    if (alive.expired()) return true;
    SendEvent(kEventSelect, static_cast<WPARAM>(index), static_cast<LPARAM>(previous));
  }
  return true;
}

void TabBox::HidePageOf(Control* page) {
  SetPageReachable(page, false);
  if (!fadeSwitch_) page->SetVisibleAnimated(false);
}

void TabBox::ShowPageOf(Control* page) {
  SetPageReachable(page, true);
  if (!fadeSwitch_) page->SetVisibleAnimated(true);
}

void TabBox::HidePage(int index) {
  if (Control* page = GetItemAt(static_cast<size_t>(index))) SetPageReachable(page, false);
}

void TabBox::Slide(Control* page, int from, int to, std::function<void()> complete) {
  AnimationPlayer* player = page->GetAnimations().SetSlideX(true, true);
  player->SetStartValue(from);
  player->SetEndValue(to);
  player->SetSpeedUpFactor(kSlideSpeedUp);
  player->SetCompleteCallback(std::move(complete));
  player->Start();
}

}  // namespace ui
