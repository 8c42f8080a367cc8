// The pages of the main window's pre-download panel. The base is the empty page; each page
// finds its controls once its skin is built, drops them before it goes away, rewrites its texts
// when the update engine moves the panel, and tells the running game which stage it shows.
// UI thread only.
#pragma once

#include <string>

#include "ui/controls/tab_box.h"
#include "ui/controls/vbox.h"

// What the running game is told of the pre-download (lParam of the stage reply).
enum PreDlcStage : int {
  kPreDlcStageNone = 0,
  kPreDlcStageOffered = 1,
  kPreDlcStageBlocked = 2,  // busy, paused or interrupted
  kPreDlcStageDownloading = 3,
  kPreDlcStageFinished = 4,
};

namespace MainComponents {

class TabPreDlc : public ui::VBox {
 public:
  virtual void BindControls() {}
  virtual void ForgetControls() {}
  // `value` as the update engine sends it with the page (-11: the language changed).
  virtual void RefreshTexts(int /*value*/) {}
  // Posts the page's stage to the game windows.
  virtual void ReportStageToGame() { PostStage(kPreDlcStageNone); }

  // The panel's tab box; the download page places its popup over it.
  void SetAnchor(ui::TabBox* anchor) { anchor_ = anchor; }

 protected:
  static void PostStage(PreDlcStage stage);
  // The page's own control of that name and class (pages share names), or null.
  template <typename T>
  T* FindPageControl(const std::wstring& name) {
    return dynamic_cast<T*>(FindNamed(name));
  }
  // The sender is `box` or lies inside it.
  static bool IsInside(const ui::Control* sender, const ui::Control* box);
  // The occupied notice of a click while an update is busy.
  static void ShowOccupiedNotice();

  ui::TabBox* anchor_ = nullptr;  // borrowed from the window's tree

 private:
  ui::Control* FindNamed(const std::wstring& name);
};

}  // namespace MainComponents
