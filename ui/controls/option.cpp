#include "ui/controls/option.h"

#include <algorithm>
#include <vector>

#include "ui/window/window.h"

namespace ui {

namespace {

// A group member as a check box: either instance, or a class built on one.
void UnselectMember(Control* member, bool trigger) {
  if (auto* plain = dynamic_cast<CheckBoxTemplate<Control>*>(member)) {
    plain->Selected(false, trigger);
  } else if (auto* box = dynamic_cast<CheckBoxTemplate<Box>*>(member)) {
    box->Selected(false, trigger);
  }
}

bool IsMember(const Window& window, const std::wstring& group, Control* control) {
  const std::vector<Control*>* members = window.GetOptionGroup(group);
  return members != nullptr &&
         std::find(members->begin(), members->end(), control) != members->end();
}

}  // namespace

template <typename Base>
OptionTemplate<Base>::~OptionTemplate() {
  if (!group_.empty() && this->window_ != nullptr) {
    this->window_->UnregisterOptionFromGroup(group_, this);
  }
}

template <typename Base>
void OptionTemplate<Base>::SetWindow(Window* window, Box* parent, bool init) {
  CheckBoxTemplate<Base>::SetWindow(window, parent, init);
  if (init && !group_.empty() && this->window_ != nullptr) {
    this->window_->RegisterOptionInGroup(group_, this);
  }
}

template <typename Base>
void OptionTemplate<Base>::Activate() {
  const std::weak_ptr<base::WeakFlag> alive = this->GetWeakFlag();
  LabelTemplate<Base>::Activate();  // the click, when activatable and in a window
  if (!alive.expired() && this->IsActivatable()) Selected(true, true);
}

template <typename Base>
void OptionTemplate<Base>::SetAttribute(const std::wstring& name, const std::wstring& value) {
  if (name == L"group") {
    SetGroup(value);
  } else {
    CheckBoxTemplate<Base>::SetAttribute(name, value);
  }
}

template <typename Base>
void OptionTemplate<Base>::Selected(bool selected, bool trigger) {
  this->selected_ = selected;
  if (this->window_ != nullptr) {
    const std::weak_ptr<base::WeakFlag> alive = this->GetWeakFlag();
    if (selected) {
      if (!UnselectOthers(trigger)) return;
      if (trigger) this->SendSelectionEvent(true);
    } else {
      this->SendSelectionEvent(false);
    }
    if (alive.expired()) return;
  }
  this->Invalidate();
}

template <typename Base>
std::wstring OptionTemplate<Base>::GetGroup() const {
  return group_;
}

template <typename Base>
void OptionTemplate<Base>::SetGroup(const std::wstring& name) {
  if (name == group_) return;
  if (!group_.empty() && this->window_ != nullptr) {
    this->window_->UnregisterOptionFromGroup(group_, this);
  }
  group_ = name;
  if (!group_.empty() && this->window_ != nullptr) {
    this->window_->RegisterOptionInGroup(group_, this);
  }
  Selected(this->selected_, true);
}

template <typename Base>
bool OptionTemplate<Base>::UnselectOthers(bool trigger) {
  if (group_.empty()) return true;
  const std::vector<Control*>* members = this->window_->GetOptionGroup(group_);
  if (members == nullptr) return true;
  const std::weak_ptr<base::WeakFlag> alive = this->GetWeakFlag();
  // Handlers of the unselect events may change the group: walk a copy and skip members that
  // have left it meanwhile.
  const std::vector<Control*> snapshot = *members;
  Window* window = this->window_;
  const std::wstring group = group_;
  for (Control* member : snapshot) {
    if (member == this || !IsMember(*window, group, member)) continue;
    UnselectMember(member, trigger);
    if (alive.expired()) return false;
  }
  return true;
}

template class OptionTemplate<Control>;
template class OptionTemplate<Box>;

}  // namespace ui
