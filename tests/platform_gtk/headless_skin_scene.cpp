// Opens the skin scene on the headless display and writes its pixels to the PNG file named
// by the first argument; prints "written" when done.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/window_surface.h"
#include "tests/platform_gtk/skin_scene.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  setenv("LAUNCHER_DISPLAY_BACKEND", "headless", 1);  // whatever display the test runs on
  platform_test::SkinScene scene;
  std::string error;
  if (!scene.Open(&error) || !platform::WriteWindowPng(scene.hwnd(), argv[1], &error)) {
    std::printf("failed: %s\n", error.c_str());
    return 1;
  }
  std::printf("written\n");
  return 0;
}
