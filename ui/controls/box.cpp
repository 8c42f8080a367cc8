#include "ui/controls/box.h"

#include <algorithm>

#include "platform/win_message.h"
#include "ui/controls/list_container_element.h"
#include "ui/render/attribute_text.h"
#include "ui/window/ui_messages.h"
#include "ui/window/window.h"

namespace ui {

Box::Box() : Box(std::make_unique<Layout>()) {}

Box::Box(std::unique_ptr<Layout> layout) : layout_(std::move(layout)) { layout_->SetOwner(this); }

Box::~Box() {
  delayedDestroy_ = false;
  RemoveAll();
}

void Box::SetWindow(Window* window, Box* parent, bool init) {
  for (Control* child : children_) child->SetWindow(window, this, init);
  Control::SetWindow(window, parent, init);
}

SIZE Box::MeasureSize(SIZE available) {
  if (fixedWidth_ != kSizeAuto && fixedHeight_ != kSizeAuto) {
    return SIZE{fixedWidth_, fixedHeight_};
  }
  if (!needEstimate_) return estimatedSize_;
  const RECT padding = layout_->GetPadding();
  available.cx -= padding.left + padding.right;
  available.cy -= padding.top + padding.bottom;
  const SIZE fitted = layout_->FitSizeToChildren(children_, available);
  needEstimate_ = false;
  const SIZE size{fixedWidth_ == kSizeAuto ? fitted.cx : fixedWidth_,
                  fixedHeight_ == kSizeAuto ? fitted.cy : fixedHeight_};
  // A child that could not settle its size yet makes the next call measure anew.
  for (const Control* child : children_) {
    if (child->IsVisible() && child->IsAutoSized() && child->NeedsEstimate()) needEstimate_ = true;
  }
  estimatedSize_ = size;
  return size;
}

void Box::SetPos(RECT rect) {
  // The resize event may destroy the box.
  const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
  Control::SetPos(rect);
  if (alive.expired() || children_.empty()) return;
  layout_->LayoutChildren(children_, ShrinkByPadding(rect_));
}

void Box::SetInheritedVisible(bool visible) {
  Control::SetInheritedVisible(visible);
  for (Control* child : children_) child->SetInheritedVisible(IsVisible());
}

void Box::SetVisible(bool visible) {
  Control::SetVisible(visible);
  for (Control* child : children_) child->SetInheritedVisible(IsVisible());
}

void Box::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  Control::SetEnabled(enabled);
  for (Control* child : children_) child->SetEnabled(enabled);
  Invalidate();
}

bool Box::IsTabStop() const { return false; }

Control* Box::FindControl(FindControlProc visitor, LPVOID data, UINT flags, POINT offset) {
  if ((flags & kFindVisible) != 0 && !IsVisible()) return nullptr;
  if ((flags & kFindEnabled) != 0 && !IsEnabled()) return nullptr;
  const bool hitTest = (flags & kFindHitTest) != 0;
  if (hitTest) {
    if (!PtInRect(&rect_, *static_cast<const POINT*>(data))) return nullptr;
    if (!mouseChild_) return Control::FindControl(visitor, data, flags, offset);
  }
  if ((flags & kFindMeFirst) != 0) {
    if (Control* found = Control::FindControl(visitor, data, flags, offset)) return found;
  }
  const RECT content = ShrinkByPadding(rect_);
  const POINT given = hitTest ? *static_cast<const POINT*>(data) : POINT{0, 0};
  const bool inContent = hitTest && PtInRect(&content, given);
  // A scrolling container passes its scroll offset, which moves the point into its content;
  // float children stay where they are drawn and take the point as given.
  POINT moved{given.x + offset.x, given.y + offset.y};
  POINT unmoved = given;
  const auto visit = [&](Control* child) -> Control* {
    LPVOID childData = !hitTest ? data : child->IsFloat() ? &unmoved : &moved;
    Control* found = child->FindControl(visitor, childData, flags, POINT{0, 0});
    if (found == nullptr) return nullptr;
    return (!hitTest || found->IsFloat() || inContent) ? found : nullptr;
  };
  if ((flags & kFindTopFirst) != 0) {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
      if (Control* found = visit(*child)) return found;
    }
  } else {
    for (Control* child : children_) {
      if (Control* found = visit(child)) return found;
    }
  }
  if ((flags & kFindMeFirst) != 0) return nullptr;
  return Control::FindControl(visitor, data, flags, offset);
}

void Box::DispatchEvent(EventArgs& event) {
  if (event.type <= kEventFocusLost) {
    HandleMessage(event);
    return;
  }
  // A handler may destroy this box; each step below returns false then, and the box is left.
  bool proceed = true;
  if (event.sender == this && !InvokeOwnHandlers(event, proceed)) return;
  if (!InvokeHandlerList(codeBubbledEvents_, event.type, event, proceed) ||
      !InvokeHandlerList(codeBubbledEvents_, kEventAll, event, proceed)) {
    return;
  }
  if (proceed && (!InvokeHandlerList(skinBubbledEvents_, event.type, event, proceed) ||
                  !InvokeHandlerList(skinBubbledEvents_, kEventAll, event, proceed))) {
    return;
  }
  if (proceed) HandleMessage(event);
}

void Box::SetAttribute(const std::wstring& name, const std::wstring& value) {
  if (layout_->SetAttribute(name, value)) return;
  if (name == L"mousechild") {
    SetMouseChildEnabled(IsTrueAttribute(value));
    return;
  }
  Control::SetAttribute(name, value);
}

void Box::PaintChildren(IRenderContext* context, const RECT& dirty) {
  RECT meet{};
  if (!IntersectRect(&meet, &dirty, &rect_)) return;
  for (Control* child : children_) {
    if (child->IsVisible()) child->PaintWithAlpha(context, dirty);
  }
}

void Box::LoadImageCaches() {
  Control::LoadImageCaches();
  for (Control* child : children_) child->LoadImageCaches();
}

void Box::UnloadImageCaches() {
  Control::UnloadImageCaches();
  for (Control* child : children_) child->UnloadImageCaches();
}

void Box::ClearImageCaches() {
  Control::ClearImageCaches();
  for (Control* child : children_) child->ClearImageCaches();
}

int Box::FindSelectable(int index, bool forward) const {
  if (children_.empty()) return -1;
  const int last = static_cast<int>(children_.size()) - 1;
  const auto selectable = [this](int i) {
    const auto* item = dynamic_cast<const ListContainerElement*>(children_[i]);
    return item != nullptr && item->IsVisible() && item->IsEnabled();
  };
  const int step = forward ? 1 : -1;
  for (int i = std::clamp(index, 0, last); i >= 0 && i <= last; i += step) {
    if (selectable(i)) return i;
  }
  return forward ? -1 : FindSelectable(0, true);
}

Control* Box::GetItemAt(size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

int Box::GetItemIndex(Control* control) const {
  const auto found = std::find(children_.begin(), children_.end(), control);
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

bool Box::SetItemIndex(Control* control, size_t index) {
  const int current = GetItemIndex(control);
  if (index >= children_.size() || current < 0) return false;
  Relayout();
  children_.erase(children_.begin() + current);
  children_.insert(children_.begin() + static_cast<ptrdiff_t>(index), control);
  return true;
}

size_t Box::GetCount() const { return children_.size(); }

bool Box::Add(Control* control) { return AddAt(control, children_.size()); }

bool Box::AddAt(Control* control, size_t index) {
  if (control == nullptr || index > children_.size()) return false;
  if (window_ != nullptr) {
    control->SetWindow(window_, this, true);
    window_->RegisterControlNames(control);
  }
  if (IsVisible()) {
    Relayout();
  } else {
    control->SetInheritedVisible(false);
  }
  children_.insert(children_.begin() + static_cast<ptrdiff_t>(index), control);
  return true;
}

bool Box::Remove(Control* control) {
  const int index = GetItemIndex(control);
  if (control == nullptr || index < 0) return false;
  Relayout();
  // The child leaves the list before it is destroyed, so that nothing reached from its
  // destructor finds it there.
  children_.erase(children_.begin() + index);
  if (autoDestroy_) DestroyChild(control);
  return true;
}

bool Box::RemoveAt(size_t index) { return Remove(GetItemAt(index)); }

void Box::RemoveAll() {
  std::vector<Control*> removed;
  removed.swap(children_);
  if (autoDestroy_) {
    for (Control* child : removed) DestroyChild(child);
  }
  Relayout();
}

void Box::DestroyChild(Control* child) {
  if (delayedDestroy_ && window_ != nullptr) {
    child->SetWindow(window_, nullptr, false);
    window_->AddDelayedDestroy(child);
    PostMessageW(window_->GetHWND(), UIMSG_REAP_CONTROLS, 0, 0);
    return;
  }
  delete child;
}

bool Box::IsAutoDestroy() const { return autoDestroy_; }

void Box::SetAutoDestroy(bool autoDestroy) { autoDestroy_ = autoDestroy; }

bool Box::IsDelayedDestroy() const { return delayedDestroy_; }

void Box::SetDelayedDestroy(bool delayed) { delayedDestroy_ = delayed; }

bool Box::IsMouseChildEnabled() const { return mouseChild_; }

void Box::SetMouseChildEnabled(bool enabled) { mouseChild_ = enabled; }

Layout* Box::GetLayout() const { return layout_.get(); }

void Box::ReplaceLayout(std::unique_ptr<Layout> layout) {
  if (!layout) return;
  layout_ = std::move(layout);
  layout_->SetOwner(this);
}

RECT Box::GetContentRect() const { return ShrinkByPadding(GetPos(true)); }

void Box::SwapChild(Control* first, Control* second) {
  if (GetItemIndex(first) < 0 || GetItemIndex(second) < 0) return;
  for (Control*& child : children_) {
    if (child == first) {
      child = second;
    } else if (child == second) {
      child = first;
    }
  }
}

RECT Box::ShrinkByPadding(RECT rect) const {
  const RECT padding = layout_->GetPadding();
  return RECT{rect.left + padding.left, rect.top + padding.top, rect.right - padding.right,
              rect.bottom - padding.bottom};
}

}  // namespace ui
