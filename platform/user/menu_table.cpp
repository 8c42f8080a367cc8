#include "platform/user/menu_table.h"

#include "platform/win_menu.h"

namespace platform {

MenuTable& MenuTable::GetInstance() {
  static auto* instance = new MenuTable();  // never destroyed: menus may outlive main
  return *instance;
}

HMENU MenuTable::Create() {
  std::lock_guard lock(mutex_);
  const auto menu = reinterpret_cast<HMENU>(++next_);
  menus_[menu];
  return menu;
}

bool MenuTable::Append(HMENU menu, const Item& item) {
  std::lock_guard lock(mutex_);
  const auto it = menus_.find(menu);
  if (it == menus_.end()) return false;
  it->second.push_back(item);
  return true;
}

bool MenuTable::Destroy(HMENU menu) {
  std::vector<Item> items;
  {
    std::lock_guard lock(mutex_);
    const auto it = menus_.find(menu);
    if (it == menus_.end()) return false;
    items = std::move(it->second);
    menus_.erase(it);
  }
  // A popup destroyed before its bar is simply gone already.
  for (const Item& item : items) {
    if (item.flags & MF_POPUP) Destroy(reinterpret_cast<HMENU>(item.id));
  }
  return true;
}

std::optional<std::vector<MenuTable::Item>> MenuTable::Items(HMENU menu) const {
  std::lock_guard lock(mutex_);
  const auto it = menus_.find(menu);
  if (it == menus_.end()) return std::nullopt;
  return it->second;
}

}  // namespace platform
