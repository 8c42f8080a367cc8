#include "platform/user/icon_table.h"

namespace platform {

IconTable& IconTable::GetInstance() {
  static IconTable table;
  return table;
}

HICON IconTable::Shared(const std::wstring& key, const Loader& load) {
  std::lock_guard lock(mutex_);
  const auto known = byKey_.find(key);
  if (known != byKey_.end()) return known->second;
  std::shared_ptr<const Surface> pixels = load();
  if (!pixels) return nullptr;
  const auto icon = reinterpret_cast<HICON>(const_cast<Surface*>(pixels.get()));
  pixels_.emplace(icon, std::move(pixels));
  byKey_.emplace(key, icon);
  return icon;
}

std::shared_ptr<const Surface> IconTable::Pixels(HICON icon) const {
  std::lock_guard lock(mutex_);
  const auto it = pixels_.find(icon);
  return it == pixels_.end() ? nullptr : it->second;
}

}  // namespace platform
