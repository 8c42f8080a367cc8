#include "forms/tab_page.h"

#include <memory>

#include "forms/news_item.h"
#include "ui/controls/vlayout.h"
#include "ui/window/global_resources.h"

namespace MainComponents {

namespace {
constexpr size_t kMaxNewsItems = 4;
}  // namespace

TabPage::TabPage() : ui::ListBox(std::make_unique<ui::VLayout>()) {}

void TabPage::AddNewsItem(const std::string& text, const std::string& date,
                          const std::string& tooltip, const std::string& linkKey) {
  auto item = std::make_unique<NewsItem>();
  ui::GlobalResources::FillBoxFromXml(item.get(), L"main/news_item.xml", nullptr);
  if (!AddAt(item.get(), GetCount())) return;
  NewsItem* added = item.release();  // the list owns it now
  added->Bind();
  added->SetLinkKey(linkKey);
  added->SetTexts(text, date, tooltip);
  while (GetCount() > kMaxNewsItems) RemoveAt(0);
}

}  // namespace MainComponents
