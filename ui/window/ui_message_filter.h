// Something that sees a window's messages before its controls do (browser views, for example).
#pragma once

#include "platform/win_types.h"

namespace ui {

class IUIMessageFilter {
 public:
  // Sets `handled` to claim the message; the result is then the message's result.
  virtual LRESULT MessageHandler(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) = 0;

 protected:
  ~IUIMessageFilter() = default;
};

}  // namespace ui
