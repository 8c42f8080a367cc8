// One poster of the main window's pager, built from "main/scroll_page.xml": the image `bk_image`
// shows the poster, and a press on it opens the poster's link. UI thread only.
#pragma once

#include <string>

#include "ui/controls/list_container_element.h"

namespace MainComponents {

class ScrollPage : public ui::ListContainerElement {
 public:
  // Shows `image` (UTF-8 image attribute text) on `bk_image` and keeps `linkKey`.
  void Bind(const std::string& image, const std::string& linkKey);
  // Drops the image control and the link before the page goes away.
  void Forget();

 private:
  bool OnImageButtonDown(ui::EventArgs* event);

  ui::Control* image_ = nullptr;  // borrowed from the element's children
  std::string linkKey_;
};

}  // namespace MainComponents
