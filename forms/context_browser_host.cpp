/*
 * Answers the browser view's questions from the one launcher context. Nothing is kept here: each
 * call reads the context anew, so a changed language or address shows at the next call.
 */
#include "forms/context_browser_host.h"

#include "launcher/launcher_context.h"

namespace forms {

namespace {

LauncherContext& Context() { return LauncherContext::GetInstance(); }

}  // namespace

std::string ContextBrowserHost::ActivityOverride() {
  return Context().endpointOverrides.ActivityURL;
}
std::string ContextBrowserHost::ActivityAddress() { return Context().activityAddr; }
std::string ContextBrowserHost::LanguageCode() { return Context().GetEnvConfig().languageCode; }
std::vector<JumpLink> ContextBrowserHost::JumpLinks() { return Context().jumpLinks; }
HWND ContextBrowserHost::MainWindow() { return Context().GetMainWindow(); }
void ContextBrowserHost::OpenLinkByKey(const std::string& key) { Context().OpenLink(key, true); }
// The group is fixed as "community"; only the action comes from the caller.
void ContextBrowserHost::ReportCommunityClick(const std::string& action) {
  Context().telemetry.ReportUiClick("community", action);
}

}  // namespace forms
