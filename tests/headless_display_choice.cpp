// Linked into every test executable: tests draw on the headless display, whatever display
// the developer's session has, unless a test chooses another back end before its first window.
#include <cstdlib>

namespace {

const bool kHeadlessChosen = [] {
  setenv("LAUNCHER_DISPLAY_BACKEND", "headless", 1);
  return true;
}();

}  // namespace
