// A registered window class (classes belong to the process).
#pragma once

#include <string>

#include "platform/win_window.h"

namespace platform {

struct WindowClass {
  std::wstring name;  // as registered
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int classExtra = 0;
  int windowExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON smallIcon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  int windowCount = 0;  // live windows of the class
};

}  // namespace platform
