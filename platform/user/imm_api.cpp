#include <map>
#include <mutex>

#include "platform/win_imm.h"

namespace {

struct CompositionPlaces {
  std::mutex mutex;                       // guards forms
  std::map<HIMC, COMPOSITIONFORM> forms;  // by context, which is the window's handle
};

CompositionPlaces& Places() {
  static CompositionPlaces places;
  return places;
}

}  // namespace

HIMC ImmGetContext(HWND hwnd) { return reinterpret_cast<HIMC>(hwnd); }

BOOL ImmReleaseContext(HWND hwnd, HIMC context) {
  return hwnd != nullptr && context == reinterpret_cast<HIMC>(hwnd) ? TRUE : FALSE;
}

BOOL ImmSetCompositionWindow(HIMC context, const COMPOSITIONFORM* form) {
  if (context == nullptr || form == nullptr) return FALSE;
  CompositionPlaces& places = Places();
  const std::lock_guard<std::mutex> lock(places.mutex);
  places.forms[context] = *form;
  return TRUE;
}

BOOL ImmGetCompositionWindow(HIMC context, COMPOSITIONFORM* form) {
  if (context == nullptr || form == nullptr) return FALSE;
  CompositionPlaces& places = Places();
  const std::lock_guard<std::mutex> lock(places.mutex);
  const auto found = places.forms.find(context);
  if (found == places.forms.end()) return FALSE;
  *form = found->second;
  return TRUE;
}
