// The Chromium runtime is named before anything asks for the active runtime.
#include <stdlib.h>

namespace {

const bool kChosen = setenv("LAUNCHER_BROWSER_RUNTIME", "chromium", 1) == 0;

}  // namespace
