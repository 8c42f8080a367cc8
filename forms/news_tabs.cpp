#include "forms/news_tabs.h"

#include <memory>

#include "forms/tab_label.h"
#include "forms/tab_page.h"
#include "ui/window/event_args.h"
#include "ui/window/global_resources.h"

void NewsTabs::Bind(ui::Window& window, const std::vector<NewsGroup>& groups) {
  labels_ = dynamic_cast<ui::ListBox*>(window.FindControlByName(L"tab_labels"));
  if (labels_ != nullptr) {
    labels_->GetCodeEventHandlers()[ui::kEventSelect].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnLabelsSelect(event); }));
  }
  pages_ = dynamic_cast<ui::TabBox*>(window.FindControlByName(L"tab_pages"));
  Fill(groups);
}

void NewsTabs::Fill(const std::vector<NewsGroup>& groups) {
  if (labels_ == nullptr || pages_ == nullptr) return;
  Clear();
  for (size_t i = 0; i < groups.size(); ++i) {
    auto label = std::make_unique<MainComponents::TabLabel>();
    ui::GlobalResources::FillBoxFromXml(label.get(), L"main/tab_label.xml", nullptr);
    if (labels_->AddAt(label.get(), i)) {
      MainComponents::TabLabel* added = label.release();  // the list owns it now
      added->Bind();
      if (added->name() != nullptr) added->name()->SetUTF8Text(groups[i].title);
      added->GetCodeEventHandlers()[ui::kEventMouseButtonDown].push_back(
          MakeWeakCallback([this, added](ui::EventArgs*) {
            SelectNewsTab(added->GetIndex());
            return false;
          }));
    }
    auto page = std::make_unique<MainComponents::TabPage>();
    ui::GlobalResources::FillBoxFromXml(page.get(), L"main/tab_page.xml", nullptr);
    if (!pages_->AddAt(page.get(), i)) continue;
    MainComponents::TabPage* added = page.release();  // the tab box owns it now
    for (const NewsEntry& entry : groups[i].entries) {
      added->AddNewsItem(entry.text, entry.date, entry.tooltip, entry.linkKey);
    }
  }
  if (!groups.empty()) SelectNewsTab(0);
}

void NewsTabs::Clear() {
  if (labels_ != nullptr) labels_->RemoveAll();
  if (pages_ == nullptr) return;
  for (size_t i = 0; i < pages_->GetCount(); ++i) {
    if (auto* page = dynamic_cast<ui::Box*>(pages_->GetItemAt(i))) page->RemoveAll();
  }
  pages_->RemoveAll();
}

void NewsTabs::Forget() {
  labels_ = nullptr;
  pages_ = nullptr;
}

void NewsTabs::SelectNewsTab(int index) {
  if (labels_ == nullptr || pages_ == nullptr) return;
  const int count = static_cast<int>(pages_->GetCount());
  if (index < 0 || index >= count) return;
  for (int i = 0; i < count && static_cast<size_t>(i) < labels_->GetCount(); ++i) {
    auto* label =
        dynamic_cast<MainComponents::TabLabel*>(labels_->GetItemAt(static_cast<size_t>(i)));
    if (label == nullptr) continue;
    const bool selected = i == index;
    label->Selected(selected, false);
    if (label->name() != nullptr) label->name()->SetEnabled(!selected);
    if (label->line() != nullptr) label->line()->SetVisible(selected);
  }
  pages_->SelectItem(index);
}

bool NewsTabs::OnLabelsSelect(ui::EventArgs* event) {
  if (event->sender == labels_) SelectNewsTab(labels_->GetSelectedIndex());
  return false;
}
