#include "base/ui_message_loop.h"

#include "base/win_ui_message_pump.h"

namespace base {

UIMessageLoop::UIMessageLoop() : MessageLoop(kUILoop, std::make_shared<WinUIMessagePump>()) {}

WinUIMessagePump* UIMessageLoop::ui_pump() const { return static_cast<WinUIMessagePump*>(pump()); }

}  // namespace base
