// The main window's browser view over the launcher context.
#pragma once

#include "forms/main_browser_view.h"

namespace forms {

class ContextBrowserHost : public MainBrowserView::Host {
 public:
  std::string ActivityOverride() override;
  // Written by the worker when the directory answer arrives; the main window reads it after
  // the news refresh that follows.
  std::string ActivityAddress() override;
  std::string LanguageCode() override;
  std::vector<JumpLink> JumpLinks() override;
  HWND MainWindow() override;
  void OpenLinkByKey(const std::string& key) override;
  void ReportCommunityClick(const std::string& action) override;
};

}  // namespace forms
