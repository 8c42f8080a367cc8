// The process's menus: each handle names a list of items; a popup entry refers to another
// menu by handle. Any thread.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace platform {

class MenuTable {
 public:
  struct Item {
    UINT flags = 0;   // MF_STRING or MF_POPUP
    UINT_PTR id = 0;  // the command, or the popup's handle
    std::wstring text;
  };

  static MenuTable& GetInstance();

  HMENU Create();
  // False for an unknown menu.
  bool Append(HMENU menu, const Item& item);
  // Removes the menu and, depth first, the menus its popup entries open; false when unknown.
  bool Destroy(HMENU menu);
  // The items of a menu; nullopt for an unknown one.
  std::optional<std::vector<Item>> Items(HMENU menu) const;

 private:
  mutable std::mutex mutex_;  // guards menus_ and next_
  std::map<HMENU, std::vector<Item>> menus_;
  uintptr_t next_ = 0;
};

}  // namespace platform
