// The main window's news: one tab in the list `tab_labels` and one page of lines in the tab box
// `tab_pages` per news group; pressing a tab shows its page. Without either control it does
// nothing. UI thread only.
#pragma once

#include <vector>

#include "base/support_weak_callback.h"
#include "launcher/news_group.h"
#include "ui/controls/list_box.h"
#include "ui/controls/tab_box.h"
#include "ui/window/window.h"

class NewsTabs : public base::SupportWeakCallback {
 public:
  // Finds the controls in the window and fills.
  void Bind(ui::Window& window, const std::vector<NewsGroup>& groups);
  // Builds one tab and one page per group and shows the first.
  void Fill(const std::vector<NewsGroup>& groups);
  // Removes every tab, line and page; then drops the controls, before the window's tree goes
  // away.
  void Clear();
  void Forget();

  // Shows page `index` and marks its tab (ignored when out of range).
  void SelectNewsTab(int index);

 private:
  bool OnLabelsSelect(ui::EventArgs* event);

  // Borrowed from the window's tree; null when the skin lacks them.
  ui::ListBox* labels_ = nullptr;
  ui::TabBox* pages_ = nullptr;
};
