/*
 * Holds what the pages share: the window pointer, set by InitPage and cleared by ForgetControls,
 * and the search by name.
 */
#include "forms/setting_tab_page.h"

#include <utility>

#include "forms/find_named_control.h"

namespace SettingComponents {

void TabPage::InitPage(std::wstring name, SettingForm* owner) {
  SetName(std::move(name));
  form = owner;
}

void TabPage::ForgetControls() { form = nullptr; }

ui::Control* TabPage::FindNamed(const std::wstring& name) { return FindNamedControl(*this, name); }

}  // namespace SettingComponents
