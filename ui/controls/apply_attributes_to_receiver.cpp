#include "ui/controls/apply_attributes_to_receiver.h"

#include "ui/controls/control.h"
#include "ui/window/window.h"

namespace ui {

bool ApplyAttributesToReceiver(Control* control, const std::wstring& receiver,
                               const std::wstring& attributes) {
  Control* found = nullptr;
  if (receiver.size() >= 2 && receiver[0] == L'.' &&
      (receiver[1] == L'/' || receiver[1] == L'\\')) {
    std::wstring name = receiver.substr(2);
    found = control->FindControl(Window::MatchControlName, name.data(), 0, POINT{0, 0});
  } else if (Window* window = control->GetWindow()) {
    found = window->FindControlByName(receiver);
  }
  if (found != nullptr) found->ApplyAttributeList(attributes);
  return true;
}

}  // namespace ui
