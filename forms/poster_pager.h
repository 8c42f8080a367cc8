// The main window's poster pager: a row of posters in the list `scroll_pages` with one dot per
// poster in `dot_list`, the buttons `btn_scroll_left` and `btn_scroll_right`, and paging by
// itself every two seconds. A manual change (a dot or a button) holds the automatic paging for
// the next four ticks. Without either list it does nothing. UI thread only; the two-second tick is
// a framework timer, so it runs on the UI thread too.
#pragma once

#include <cstdint>
#include <vector>

#include "base/support_weak_callback.h"
#include "launcher/poster_entry.h"
#include "ui/controls/list_box.h"
#include "ui/window/window.h"

class PosterPager : public base::SupportWeakCallback {
 public:
  static constexpr uint32_t kTickMs = 2000;
  // The countdown a manual change sets; the tick that finds it at 0 still waits.
  static constexpr int kHoldCountdown = 3;

  // Finds the controls in the window, starts the tick when both lists exist, and fills.
  void Bind(ui::Window& window, const std::vector<PosterEntry>& posters);
  // Builds one dot and one page per poster and shows the first page.
  void Fill(const std::vector<PosterEntry>& posters);
  // Removes every dot and page; then drops the controls, before the window's tree goes away.
  void Clear();
  void Forget();

  // Shows page `index` (ignored when out of range), sliding the row when `animated`.
  void SelectPage(int index, bool animated);

 private:
  void OnTick();
  // The automatic step to the next page, back to the first after the last.
  void Advance();
  bool OnButtonClick(ui::EventArgs* event);
  bool OnDotSelect(ui::EventArgs* event);
  void ChangeManually(int index);

  // Borrowed from the window's tree; null when the skin lacks them.
  ui::ListBox* pages_ = nullptr;
  ui::ListBox* dots_ = nullptr;
  ui::Control* left_ = nullptr;
  ui::Control* right_ = nullptr;
  int currentPage_ = -1;
  // Lowered by each tick while held; a tick that finds it below 0 turns the page.
  int countdown_ = -1;
};
