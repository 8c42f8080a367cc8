// Touch-input handles: the contacts of each WM_TOUCH message, kept until the receiver closes
// its handle.
#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "platform/user/system_modules.h"
#include "platform/win_error.h"
#include "platform/win_message.h"
#include "platform/win_window.h"

namespace {

struct OpenTouchInputs {
  std::mutex lock;  // guards contacts and lastHandle
  std::map<HTOUCHINPUT, std::vector<TOUCHINPUT>> contacts;
  uintptr_t lastHandle = 0;
};

// Never destroyed: a message may be handled while the process ends.
OpenTouchInputs& Inputs() {
  static auto* inputs = new OpenTouchInputs;
  return *inputs;
}

}  // namespace

BOOL GetTouchInputInfo(HTOUCHINPUT handle, UINT count, TOUCHINPUT* inputs, int size) {
  if (inputs == nullptr || count == 0 || size != static_cast<int>(sizeof(TOUCHINPUT))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  OpenTouchInputs& open = Inputs();
  std::lock_guard<std::mutex> guard(open.lock);
  const auto found = open.contacts.find(handle);
  if (found == open.contacts.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // A smaller buffer takes the first contacts.
  const std::vector<TOUCHINPUT>& contacts = found->second;
  std::copy_n(contacts.begin(), std::min<size_t>(count, contacts.size()), inputs);
  return TRUE;
}

BOOL CloseTouchInputHandle(HTOUCHINPUT handle) {
  OpenTouchInputs& open = Inputs();
  std::lock_guard<std::mutex> guard(open.lock);
  if (open.contacts.erase(handle) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

namespace platform {

HTOUCHINPUT PostTouchInput(HWND hwnd, const std::vector<TOUCHINPUT>& contacts) {
  OpenTouchInputs& open = Inputs();
  HTOUCHINPUT handle = nullptr;
  {
    std::lock_guard<std::mutex> guard(open.lock);
    handle = reinterpret_cast<HTOUCHINPUT>(++open.lastHandle);
    open.contacts[handle] = contacts;
  }
  if (PostMessageW(hwnd, WM_TOUCH, contacts.size(), reinterpret_cast<LPARAM>(handle))) {
    return handle;
  }
  std::lock_guard<std::mutex> guard(open.lock);
  open.contacts.erase(handle);
  return nullptr;
}

}  // namespace platform
