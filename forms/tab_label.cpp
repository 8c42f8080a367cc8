#include "forms/tab_label.h"

#include "forms/find_named_control.h"
#include "ui/window/event_args.h"

namespace MainComponents {

void TabLabel::Bind() {
  name_ = dynamic_cast<ui::Label*>(FindNamedControl(*this, L"tab_name"));
  line_ = FindNamedControl(*this, L"tab_line");
  auto& handlers = GetCodeEventHandlers();
  handlers[ui::kEventMouseEnter].push_back(
      MakeWeakCallback([this](ui::EventArgs*) { return OnMouseEnter(); }));
  handlers[ui::kEventMouseLeave].push_back(
      MakeWeakCallback([this](ui::EventArgs*) { return OnMouseLeave(); }));
}

void TabLabel::Forget() {
  name_ = nullptr;
  line_ = nullptr;
}

bool TabLabel::OnMouseEnter() {
  if (name_ != nullptr) name_->SetAttribute(L"state", L"hot");
  return false;
}

bool TabLabel::OnMouseLeave() {
  if (name_ != nullptr && !IsSelected()) name_->SetAttribute(L"state", L"normal");
  return false;
}

}  // namespace MainComponents
