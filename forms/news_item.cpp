#include "forms/news_item.h"

#include "forms/find_named_control.h"
#include "launcher/launcher_context.h"
#include "ui/window/event_args.h"

namespace MainComponents {

void TabPage::NewsItem::Bind() {
  content_ = dynamic_cast<ui::Label*>(FindNamedControl(*this, L"news_content"));
  date_ = dynamic_cast<ui::Label*>(FindNamedControl(*this, L"news_date"));
  if (content_ != nullptr) {
    content_->GetCodeEventHandlers()[ui::kEventMouseButtonDown].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnContentButtonDown(event); }));
  }
}

void TabPage::NewsItem::SetTexts(const std::string& text, const std::string& date,
                                 const std::string& tooltip) {
  if (content_ != nullptr) {
    content_->SetUTF8Text(text);
    content_->SetUTF8ToolTipText(tooltip);
  }
  if (date_ != nullptr) date_->SetUTF8Text(date);
}

bool TabPage::NewsItem::OnContentButtonDown(ui::EventArgs* event) {
  if (content_ == nullptr || event->sender != content_) return true;
  LauncherContext::GetInstance().OpenLink(linkKey_, true);
  return false;
}

}  // namespace MainComponents
