// The browser tests run over the scripted runtime: it is named before anything asks for the
// active runtime.
#include <stdlib.h>

namespace {

const bool kChosen = setenv("LAUNCHER_BROWSER_RUNTIME", "fake", 1) == 0;

}  // namespace
