#include "forms/tab_predlc.h"

#include "forms/find_named_control.h"
#include "launcher/launcher_context.h"

namespace MainComponents {

void TabPreDlc::PostStage(PreDlcStage stage) {
  LauncherContext::GetInstance().PostToGameWindows(kGamePreDownloadStage, 0, stage);
}

bool TabPreDlc::IsInside(const ui::Control* sender, const ui::Control* box) {
  for (const ui::Control* c = sender; c != nullptr; c = c->GetParent()) {
    if (c == box) return true;
  }
  return false;
}

void TabPreDlc::ShowOccupiedNotice() {
  LauncherContext::GetInstance().ShowMsgBox(nullptr, L"STRING_ERROR_NOTICE",
                                            L"STRING_ERROR_DLC_OCCUPIED", L"", L"STRING_CONFIRM",
                                            nullptr, false);
}

ui::Control* TabPreDlc::FindNamed(const std::wstring& name) {
  return FindNamedControl(*this, name);
}

}  // namespace MainComponents
