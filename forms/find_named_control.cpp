/*
 * Searches a control subtree for an exact name, handing the name to the matcher through the
 * framework's untyped argument.
 */
#include "forms/find_named_control.h"

ui::Control* FindNamedControl(ui::Control& root, const std::wstring& name) {
  const auto matches = [](ui::Control* control, LPVOID data) -> ui::Control* {
    return control->GetName() == *static_cast<const std::wstring*>(data) ? control : nullptr;
  };
  return root.FindControl(matches, const_cast<std::wstring*>(&name), 0, POINT{0, 0});
}
