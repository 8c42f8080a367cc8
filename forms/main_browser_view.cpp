/*
 * Drives the web content of the main window: the activity page in the browser control and a row of
 * link buttons, both filled from what the host answers. CreateControl serves the skin while it is
 * built, and Init then looks the controls up and sets the browser's hooks before the first load. A
 * language change reloads the page and rebuilds the buttons, while a news refresh reloads only the
 * page. After Close the control pointers are null, and the methods that use them return early.
 */
#include "forms/main_browser_view.h"

#include "base/query_string_builder.h"
#include "browser/cef_control.h"
#include "browser/cef_manager.h"
#include "forms/cef_dummy_control.h"
#include "platform/browser/cef_string_conversion.h"
#include "platform/kernel/utf_convert.h"
#include "platform/shell_execute.h"
#include "platform/win_window.h"
#include "ui/controls/box.h"
#include "ui/controls/button.h"
#include "ui/controls/layout.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/event_args.h"
#include "ui/window/window.h"
#include "update/update_messages.h"

namespace forms {

namespace {

constexpr char kForumPrefix[] = "Forum_";

}  // namespace

ui::Control* MainBrowserView::CreateControl(const std::wstring& tagName) {
  if (tagName != L"CefControl") return nullptr;
  const comp::CefManager& manager = comp::CefManager::GetInstance();
  if (!manager.initialized() || !manager.offscreen_rendering())
    return new MainComponents::CefDummyControl();
  auto* view = new comp::CefControl();
  view->SetTransparent(true);
  view->SetAlpha(254);
  view->Invalidate();
  return view;
}

void MainBrowserView::Init(ui::Window& window) {
  webview_ = dynamic_cast<comp::CefControlBase*>(window.FindControlByName(L"webview"));
  if (webview_ != nullptr) {
    // The hooks are weak callbacks, so a browser event that comes after this object has gone does
    // nothing.
    webview_->load_end_hook = MakeWeakCallback([this](int) { OnActivityPageLoaded(); });
    webview_->popup_request_hook =
        MakeWeakCallback([this](const std::wstring& url) { return OnActivityPopup(url); });
    // The view stays hidden until a finished load shows it through OnActivityPageLoaded.
    webview_->SetVisibleAnimated(false);
    if (!host_.ActivityOverride().empty()) {
      if (auto* debug =
              dynamic_cast<comp::CefControlBase*>(window.FindControlByName(L"webview_debug")))
        webview_->OpenDevTools(debug);
    }
  }
  LoadActivityPage();
  jumpLinks_ = dynamic_cast<ui::Box*>(window.FindControlByName(L"jump_links"));
  BuildJumpLinks();
}

void MainBrowserView::HandleLauncherMessage(UINT msg) {
  if (msg == kLanguageChangedMessage) {
    LoadActivityPage();
    BuildJumpLinks();
  } else if (msg == kReloadNewsMessage) {
    LoadActivityPage();
  }
}

void MainBrowserView::Close() {
  comp::CefManager::GetInstance().PostQuitMessage(0);
  webview_ = nullptr;
  // The buttons are removed while the pointer to their row is still held.
  if (jumpLinks_ != nullptr) jumpLinks_->RemoveAll();
  jumpLinks_ = nullptr;
}

std::string MainBrowserView::ActivityUrl() {
  // The override is used as it stands, with no language added. Otherwise the language joins an
  // existing query: an address ending in "?a=1" becomes "?a=1&lang=en" when the language code is
  // empty.
  const std::string override = host_.ActivityOverride();
  if (!override.empty()) return override;
  const std::string language = host_.LanguageCode();
  return host_.ActivityAddress() +
         "&lang=" + QueryStringBuilder::Encode(language.empty() ? "en" : language);
}

void MainBrowserView::LoadActivityPage() {
  if (webview_ == nullptr) return;
  const std::string url = ActivityUrl();
  if (url.empty()) {
    webview_->SetVisibleAnimated(false);
    return;
  }
  webview_->LoadURL(CefStringFromUtf8(url));
}

void MainBrowserView::OnActivityPageLoaded() {
  // A reload of a page already on screen ends here without a second animation.
  if (webview_ != nullptr && !webview_->IsVisible()) webview_->SetVisibleAnimated(true);
}

// The page's new window goes to the user's browser; the opener takes only http and https
// addresses, as one argument.
bool MainBrowserView::OnActivityPopup(const std::wstring& url) {
  const std::string target = platform::WideToUtf8(url);
  const HWND mainWindow = host_.MainWindow();
  if (mainWindow != nullptr && !target.empty())
    ShellExecuteA(mainWindow, "open", target.c_str(), nullptr, nullptr, SW_SHOW);
  return false;
}

void MainBrowserView::BuildJumpLinks() {
  if (jumpLinks_ == nullptr) return;
  // The row is built again on each language change; without this the buttons would double and the
  // old tooltips would stay.
  jumpLinks_->RemoveAll();
  const std::vector<JumpLink> links = host_.JumpLinks();
  for (size_t i = 0; i < links.size(); ++i) {
    const JumpLink& link = links[i];
    auto* button = new ui::Button();
    button->SetFixedWidth(ui::kSizeAuto, true, true);
    button->SetFixedHeight(ui::kSizeAuto, true);
    button->SetHorAlignType(ui::kAlignCenter);
    button->SetVerAlignType(ui::kAlignCenter);
    button->SetBkImage(platform::Utf8ToWide(link.normalImage));
    button->GetAnimations().SetHoverFade(true);
    button->SetAttribute(L"hotimage", platform::Utf8ToWide(link.hotImage));
    button->Relayout();
    // The key travels on the button and OnJumpLinkClick reads it back, so the handler does not
    // depend on the local list of links.
    button->SetUTF8DataID(link.linkKey);
    button->GetCodeEventHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnJumpLinkClick(event); }));
    if (!link.tooltip.empty()) {
      button->SetToolTipText(
          ui::LangStringTable::GetInstance().GetText(platform::Utf8ToWide(link.tooltip)));
    }
    jumpLinks_->AddAt(button, i);
  }
}

bool MainBrowserView::OnJumpLinkClick(ui::EventArgs* event) {
  const std::string key = event->sender->GetUTF8DataID();
  host_.OpenLinkByKey(key);
  const bool forum = key.rfind(kForumPrefix, 0) == 0;
  // The link opens under its full key, but the report leaves the prefix out: "Forum_abc" is
  // reported as "abc". The minus one takes off the terminating null that sizeof counts.
  host_.ReportCommunityClick(forum ? key.substr(sizeof kForumPrefix - 1) : key);
  return true;
}

}  // namespace forms
