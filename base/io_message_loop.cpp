#include "base/io_message_loop.h"

#include "base/win_io_message_pump.h"

namespace base {

IOMessageLoop::IOMessageLoop() : MessageLoop(kIOLoop, std::make_shared<WinIOMessagePump>()) {}

}  // namespace base
