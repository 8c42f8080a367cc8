// The process's shared icons: each handle stands for the pixels of one icon at one size and
// lives as long as the process. Any thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/surface.h"
#include "platform/win_types.h"

namespace platform {

class IconTable {
 public:
  using Loader = std::function<std::shared_ptr<const Surface>()>;

  static IconTable& GetInstance();

  // The icon of `key`, made from what `load` gives the first time; null (and asked again the
  // next time) when `load` gives nothing.
  HICON Shared(const std::wstring& key, const Loader& load);
  // The pixels of an icon handle; null for a handle that is no icon of the table.
  std::shared_ptr<const Surface> Pixels(HICON icon) const;

 private:
  mutable std::mutex mutex_;  // guards both maps
  std::map<std::wstring, HICON> byKey_;
  // A handle is the address of its pixels, which the table holds for good.
  std::map<HICON, std::shared_ptr<const Surface>> pixels_;
};

}  // namespace platform
