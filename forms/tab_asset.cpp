#include "forms/tab_asset.h"

namespace MainComponents {

ui::Control* TabAsset::FindNamed(const std::wstring& name) {
  const auto matches = [](ui::Control* control, LPVOID data) -> ui::Control* {
    return control->GetName() == *static_cast<const std::wstring*>(data) ? control : nullptr;
  };
  return FindControl(matches, const_cast<std::wstring*>(&name), 0, POINT{0, 0});
}

}  // namespace MainComponents
