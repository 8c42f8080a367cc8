// The news lines of one tab of the main window, a list built from "main/tab_page.xml" that
// keeps the four lines added last. UI thread only.
#pragma once

#include <string>

#include "ui/controls/list_box.h"

namespace MainComponents {

class TabPage : public ui::ListBox {
 public:
  class NewsItem;

  TabPage();

  // Appends a line built from "main/news_item.xml" (texts UTF-8), then drops the oldest lines
  // beyond four.
  void AddNewsItem(const std::string& text, const std::string& date, const std::string& tooltip,
                   const std::string& linkKey);
};

}  // namespace MainComponents
