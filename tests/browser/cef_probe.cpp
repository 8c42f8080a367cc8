// Started by the browser manager tests from a folder of their own: prepares the runtime path
// of that folder and prints what came of it.
#include <cstdio>
#include <cstdlib>

#include "browser/cef_manager.h"

int main() {
  comp::CefManager& manager = comp::CefManager::GetInstance();
  const bool prepared = manager.PrepareRuntimePath();
  const char* path = std::getenv("PATH");
  const char* comSpec = std::getenv("ComSpec");
  std::printf("prepared=%d\nPATH=%s\nComSpec=%s\ninitialized=%d\n", prepared ? 1 : 0,
              path ? path : "", comSpec ? comSpec : "", manager.initialized() ? 1 : 0);
  return 0;
}
