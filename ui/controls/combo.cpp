#include "ui/controls/combo.h"

#include "platform/win_message.h"
#include "platform/win_window.h"
#include "ui/controls/combo_wnd.h"
#include "ui/controls/list_box.h"
#include "ui/controls/list_container_element.h"
#include "ui/controls/vlayout.h"
#include "ui/render/attribute_numbers.h"
#include "ui/render/attribute_text.h"
#include "ui/render/i_render_context.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/event_args.h"
#include "ui/window/global_resources.h"

namespace ui {

namespace {

// Left aligned, vertically centred, one line, end ellipsis.
constexpr UINT kSelectedTextStyle = 0x8024;

}  // namespace

Combo::Combo() : dropList_(std::make_unique<ListBox>(std::make_unique<VLayout>())) {
  const DpiScale& dpi = DpiScale::GetInstance();
  dropList_->GetLayout()->SetPadding(RECT{1, 1, 1, 1}, true);
  dropList_->SetSideBorderSizes(
      RECT{dpi.ScaleInt(1), dpi.ScaleInt(1), dpi.ScaleInt(1), dpi.ScaleInt(1)});
  dropList_->EnableScrollBar(true, false);
  dropList_->GetCodeEventHandlers()[kEventSelect].push_back(
      MakeWeakCallback([this](EventArgs* event) { return OnDropListSelect(*event); }));
}

Combo::~Combo() {
  if (popup_ != nullptr) popup_->CloseForGoneOwner();
}

void Combo::Activate() {
  if (!IsActivatable() || popup_ != nullptr) return;
  popup_ = new CComboWnd();
  if (!popup_->Init(this)) {
    delete popup_;
    popup_ = nullptr;
  }
  if (popup_ != nullptr) {
    // A click handler may destroy the combo.
    const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
    SendEvent(kEventClick, 0, 0, 0, popup_->GetLastMousePos());
    if (alive.expired()) return;
  }
  Invalidate();
}

void Combo::Deactivate() {
  if (popup_ != nullptr) PostMessageW(popup_->GetHWND(), WM_KILLFOCUS, 0, 0);
}

size_t Combo::GetCount() const { return dropList_->GetCount(); }

bool Combo::Add(Control* control) {
  dropList_->Add(control);
  if (control != nullptr) control->SetReceivePointerMsg(true);
  currentSelection_ = dropList_->GetSelectedIndex();
  return true;
}

bool Combo::Remove(Control* control) {
  const bool removed = dropList_->Remove(control);
  currentSelection_ = dropList_->GetSelectedIndex();
  return removed;
}

bool Combo::RemoveAt(size_t index) {
  const bool removed = dropList_->RemoveAt(index);
  currentSelection_ = dropList_->GetSelectedIndex();
  return removed;
}

void Combo::RemoveAll() {
  dropList_->RemoveAll();
  currentSelection_ = -1;
}

void Combo::SetAttribute(const std::wstring& name, const std::wstring& value) {
  if (name == L"dropbox") {
    SetDropBoxAttributeList(value);
  } else if (name == L"vscrollbar") {
    // The list always has its vertical scroll bar.
  } else if (name == L"dropboxsize") {
    LONG size[2];
    ReadAttributeNumbers(value, size, 2);
    const DpiScale& dpi = DpiScale::GetInstance();
    SetDropBoxSize(SIZE{dpi.ScaleInt(size[0]), dpi.ScaleInt(size[1])});
  } else if (name == L"popuptop") {
    SetPopupTop(IsTrueAttribute(value));
  } else {
    Box::SetAttribute(name, value);
  }
}

void Combo::SetDropBoxAttributeList(const std::wstring& attributes) {
  dropBoxAttributes_ = attributes;
  dropList_->ApplyAttributeList(attributes);
}

bool Combo::OnDropListSelect(EventArgs& /*event*/) {
  if (popup_ != nullptr) PostMessageW(popup_->GetHWND(), WM_KILLFOCUS, 0, 0);
  currentSelection_ = dropList_->GetSelectedIndex();
  if (currentSelection_ >= 0) {
    if (Control* item = dropList_->GetItemAt(static_cast<size_t>(currentSelection_))) {
      // No hover look is left for the next time the list opens.
      item->SetHotAlpha(0);
      item->SetState(kControlStateNormal);
      item->Invalidate();
    }
  }
  // The popup closes asynchronously: it is still recorded while a pick is being handled, and
  // a selection made by code while the popup is closed raises nothing here.
  if (popup_ != nullptr) {
    SendEvent(kEventSelect, static_cast<WPARAM>(currentSelection_), static_cast<LPARAM>(-1), 0,
              popup_->GetLastMousePos());
  }
  return true;
}

void Combo::OnPopupGone() {
  popup_ = nullptr;
  Invalidate();
}

void Combo::PaintText(IRenderContext* context) {
  if (currentSelection_ < 0) return;
  const auto* item = dynamic_cast<ListContainerElement*>(
      dropList_->GetItemAt(static_cast<size_t>(currentSelection_)));
  if (item == nullptr) return;
  const std::wstring text = item->GetText();
  if (text.empty() || item->GetOwner() == nullptr) return;
  const RECT padding = item->GetTextPadding();
  const RECT rect{rect_.left + padding.left, rect_.top + padding.top, rect_.right - padding.right,
                  rect_.bottom - padding.bottom};
  context->DrawText(rect, text,
                    GlobalResources::GetTextColor(item->GetStateTextColor(kControlStateNormal)),
                    item->GetFont(), kSelectedTextStyle, 255, false);
}

}  // namespace ui
