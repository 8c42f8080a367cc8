// One line of a news tab, built from "main/news_item.xml": the text `news_content`, which opens
// the line's link when pressed, and the date `news_date`. UI thread only.
#pragma once

#include <string>

#include "forms/tab_page.h"
#include "ui/controls/label.h"
#include "ui/controls/list_container_element.h"

namespace MainComponents {

class TabPage::NewsItem : public ui::ListContainerElement {
 public:
  // Finds both labels and follows presses on the text.
  void Bind();
  void SetTexts(const std::string& text, const std::string& date, const std::string& tooltip);
  void SetLinkKey(const std::string& linkKey) { linkKey_ = linkKey; }

 private:
  bool OnContentButtonDown(ui::EventArgs* event);

  ui::Label* content_ = nullptr;  // borrowed from the element's children
  ui::Label* date_ = nullptr;     // borrowed from the element's children
  std::string linkKey_;
};

}  // namespace MainComponents
