// The window of the screenshot comparison: a literal skin with one button, built by the skin
// builder into a framework window at a fixed place. The test process opens it on the GTK
// display and a helper process opens the same scene on the headless display, so both
// renderings come from one definition.
#pragma once

#include <memory>
#include <string>

#include "platform/windows.h"

namespace ui {
class Control;
}
class PlainWindow;

namespace platform_test {

class SkinScene {
 public:
  static constexpr RECT kRect{120, 90, 120 + 240, 90 + 130};
  // The button's rectangle in client coordinates, as the skin places it.
  static constexpr RECT kButton{40, 40, 40 + 160, 40 + 48};

  SkinScene();
  ~SkinScene();
  SkinScene(const SkinScene&) = delete;
  SkinScene& operator=(const SkinScene&) = delete;

  // Starts the global resources, builds the skin, shows the window and paints it; false with
  // a reason when a step fails.
  bool Open(std::string* error);
  HWND hwnd() const;
  ui::Control* button() const { return button_; }
  // Clicks the button has raised.
  int clicks() const { return clicks_; }

 private:
  std::unique_ptr<PlainWindow> window_;
  ui::Control* button_ = nullptr;  // owned by the window's tree
  int clicks_ = 0;
};

}  // namespace platform_test
