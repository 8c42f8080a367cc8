// The system modules known by name and the functions they export.
#include <cstring>
#include <cwctype>
#include <string_view>

#include "platform/user/system_modules.h"
#include "platform/win_error.h"

namespace {

// The address of this token is the handle of "user32.dll".
char user32Token;

// The address is unique in the process, which is all a handle needs here: it is compared and never
// read through.
HMODULE User32() { return reinterpret_cast<HMODULE>(&user32Token); }

struct Export {
  const char* name;
  FARPROC address;
};

// The casts drop the signatures, so a caller has to cast an address back to the exact type before
// calling it.
const Export kUser32Exports[] = {
    {"GetTouchInputInfo", reinterpret_cast<FARPROC>(&GetTouchInputInfo)},
    {"CloseTouchInputHandle", reinterpret_cast<FARPROC>(&CloseTouchInputHandle)},
    {"GetPointerType", reinterpret_cast<FARPROC>(&GetPointerType)},
    {"GetPointerTouchInfo", reinterpret_cast<FARPROC>(&GetPointerTouchInfo)},
    {"GetPointerPenInfo", reinterpret_cast<FARPROC>(&GetPointerPenInfo)},
};

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
  // Equal lengths let the loop index both strings with one counter.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  }
  return true;
}

}  // namespace

namespace platform {

HMODULE FindSystemModule(LPCWSTR name) {
  // Null is tested first because a string view cannot be built from a null pointer.
  return name != nullptr && EqualIgnoringCase(name, L"user32.dll") ? User32() : nullptr;
}

}  // namespace platform

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
  if (module != User32()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (procName != nullptr) {
    for (const Export& entry : kUser32Exports) {
      // Export names match by exact case, unlike module names: "getpointertype" is not found.
      if (std::strcmp(entry.name, procName) == 0) return entry.address;
    }
  }
  SetLastError(ERROR_PROC_NOT_FOUND);
  return nullptr;
}
