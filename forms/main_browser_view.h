// The main window's content from the publisher: the browser view "webview" with the activity
// page (and its developer tools in "webview_debug" when the address is overridden), and the
// row "jump_links" of community link buttons. The main window makes its controls through
// CreateControl, binds them with Init once the skin is built, forwards the language change and
// the news refresh, and closes it with its window. UI thread only.
#pragma once

#include <string>
#include <vector>

#include "base/support_weak_callback.h"
#include "launcher/jump_link.h"
#include "platform/win_types.h"

namespace comp {
class CefControlBase;
}
namespace ui {
class Box;
class Control;
class EventArgs;
class Window;
}  // namespace ui

namespace forms {

class MainBrowserView : public virtual base::SupportWeakCallback {
 public:
  // What the view reads of the launcher and asks of it; the launcher context in the program.
  class Host {
   public:
    virtual ~Host() = default;
    // The address from the settings file that replaces the activity page; empty for none.
    virtual std::string ActivityOverride() = 0;
    // The directory answer's activity address; empty until it arrived.
    virtual std::string ActivityAddress() = 0;
    virtual std::string LanguageCode() = 0;
    virtual std::vector<JumpLink> JumpLinks() = 0;
    // The main window, for opening URLs; null while there is none.
    virtual HWND MainWindow() = 0;
    // Opens the URL registered under the key of the channel configuration.
    virtual void OpenLinkByKey(const std::string& key) = 0;
    virtual void ReportCommunityClick(const std::string& action) = 0;
  };

  // `host` outlives the view.
  explicit MainBrowserView(Host& host) : host_(host) {}

  // The control for the skin tag "CefControl" (exactly that tag; null for any other): an
  // off-screen browser view when the runtime started, else an empty placeholder.
  ui::Control* CreateControl(const std::wstring& tagName);
  // Binds the views and the link row of the built skin, loads the activity page and builds
  // the link buttons.
  void Init(ui::Window& window);
  // The launcher's messages this part answers: the language change and the news refresh.
  void HandleLauncherMessage(UINT msg);
  // The window closes: the UI loop ends once the browsers are closed, and the controls are
  // forgotten.
  void Close();

  // The activity page's address as it is loaded.
  std::string ActivityUrl();
  void LoadActivityPage();
  void BuildJumpLinks();

 private:
  void OnActivityPageLoaded();
  bool OnActivityPopup(const std::wstring& url);
  bool OnJumpLinkClick(ui::EventArgs* event);

  Host& host_;
  comp::CefControlBase* webview_ = nullptr;  // borrowed from the window's tree
  ui::Box* jumpLinks_ = nullptr;             // borrowed from the window's tree
};

}  // namespace forms
