#include "ui/controls/button.h"

#include "ui/window/dpi_scale.h"
#include "ui/window/event_args.h"
#include "ui/window/window.h"

namespace ui {

namespace {

constexpr uint16_t kKeySpace = 0x20;
constexpr uint16_t kKeyEnter = 0x0D;

}  // namespace

template <typename Base>
ButtonTemplate<Base>::ButtonTemplate() {
  this->textStyle_ = kTextCenter | kTextVCenter | kTextSingleLine | kTextNoClip | kTextEndEllipsis;
  RECT padding{0, 0, 0, 5};
  DpiScale::GetInstance().ScaleRect(padding);
  this->textPadding_ = padding;
  this->RelayoutOrRedraw();
}

template <typename Base>
bool ButtonTemplate<Base>::IsTabStop() const {
  return this->IsKeyboardEnabled() && this->IsEnabled();
}

template <typename Base>
void ButtonTemplate<Base>::HandleMessage(EventArgs& event) {
  const bool mouseEvent = IsMouseEvent(event.type);
  if (!this->IsMouseEnabled() && mouseEvent) {
    Control::HandleMessage(event);  // hands it to the parent
    return;
  }
  if (event.type == kEventKeyDown && this->IsKeyboardEnabled() &&
      (event.keyChar == kKeySpace || event.keyChar == kKeyEnter)) {
    this->Activate();
    return;
  }
  if (event.type == kEventContextMenuRequest) {
    // Unlike a plain control, a button swallows the request when it uses no menu.
    if (this->IsContextMenuUsed()) {
      this->SendEvent(kEventMouseMenu, event.wParam, event.lParam, 0, this->LastMousePosOfWindow());
    }
    return;
  }
  Control::HandleMessage(event);
}

template class ButtonTemplate<Control>;
template class ButtonTemplate<Box>;

}  // namespace ui
