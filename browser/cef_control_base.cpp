/*
 * Holds what browser controls share: making and detaching the handler, loading pages, and passing
 * the handler's events on to the owner's hooks. The handler calls this object as its delegate, and
 * most events only have their strings converted before the matching hook runs. Address changes
 * also update main_url_, and script calls go to the bridge. A derived class creates the browser
 * and has to call DetachHandler before it is destroyed, as the destructor here does not.
 */
#include "browser/cef_control_base.h"

#include "browser/cef_js_bridge.h"
#include "platform/browser/cef_browser.h"
#include "platform/browser/cef_browser_host.h"
#include "platform/browser/cef_frame.h"
#include "platform/browser/cef_string_conversion.h"
#include "ui/window/window.h"

namespace comp {

CefControlBase::CefControlBase() = default;
CefControlBase::~CefControlBase() = default;

CefRefPtr<CefBrowser> CefControlBase::Browser() const {
  // Null before MakeHandler, and also while the handler has no browser yet.
  return browser_handler_ ? browser_handler_->GetBrowser() : nullptr;
}

void CefControlBase::MakeHandler() {
  browser_handler_ = std::make_shared<BrowserHandler>();
  browser_handler_->SetHostWindow(window_ != nullptr ? window_->GetHWND() : nullptr);
  browser_handler_->SetHandlerDelegate(this);
}

void CefControlBase::MakeBridge() {
  // An existing bridge is kept, so Init can be repeated without losing its state.
  if (!js_bridge_) js_bridge_ = std::make_shared<CefJSBridge>();
}

void CefControlBase::DetachHandler() {
  if (!browser_handler_) return;
  browser_handler_->SetHostWindow(nullptr);
  browser_handler_->SetHandlerDelegate(nullptr);
}

void CefControlBase::LoadURL(const CefString& url) {
  if (CefRefPtr<CefBrowser> browser = Browser()) {
    browser->GetMainFrame()->LoadURL(url);
  } else if (browser_handler_) {
    // The task calls LoadURL again once a browser exists. It holds its own copy of the URL and,
    // being a weak callback, does nothing if the control has gone by then.
    browser_handler_->AddAfterCreatedTask(MakeWeakCallback([this, url] { LoadURL(url); }));
  }
}

void CefControlBase::CloseDevTools() {
  if (!devtools_open_) return;
  CefRefPtr<CefBrowser> browser = Browser();
  if (!browser) return;
  browser->GetHost()->CloseDevTools();
  // The flag changes before the hook runs, so IsDevToolsOpen already gives false inside it.
  devtools_open_ = false;
  if (devtools_state_hook) devtools_state_hook(false);
}

CefString CefControlBase::UrlWithoutFragment(const CefString& url) {
  // Without a "#", find gives npos and substr returns the whole URL; "a/b#c" becomes "a/b".
  return url.substr(0, url.find(u'#'));
}

// Frames and popups are ignored by default; CefControl overrides these three methods.
void CefControlBase::OnPaint(CefRefPtr<CefBrowser>, cef_paint_element_type_t,
                             const std::vector<CefRect>&,
                             const std::shared_ptr<const FrameBuffer>&) {}

void CefControlBase::OnPopupShow(CefRefPtr<CefBrowser>, bool) {}
void CefControlBase::OnPopupSize(CefRefPtr<CefBrowser>, const CefRect&) {}

void CefControlBase::OnAddressChange(CefRefPtr<CefBrowser>, CefRefPtr<CefFrame> frame,
                                     const CefString& url) {
  // This hook hears of address changes in any frame; the rest concerns the main frame alone.
  if (url_change_hook) url_change_hook(CefStringToWide(url));
  if (!frame->IsMain()) return;
  // main_url_ is replaced before the hook runs, so main_url() already gives the new address there.
  // Going from "page#a" to "page#b" updates it too, but does not call the hook, because the URLs
  // are equal without their fragments.
  const CefString old = std::exchange(main_url_, frame->GetURL());
  if (main_url_change_hook && UrlWithoutFragment(old) != UrlWithoutFragment(main_url_))
    main_url_change_hook(CefStringToWide(old), CefStringToWide(main_url_));
}

void CefControlBase::OnTitleChange(CefRefPtr<CefBrowser>, const CefString& title) {
  if (title_change_hook) title_change_hook(CefStringToWide(title));
}

void CefControlBase::OnLoadingStateChange(CefRefPtr<CefBrowser>, bool isLoading, bool canGoBack,
                                          bool canGoForward) {
  if (loading_state_hook) loading_state_hook(isLoading, canGoBack, canGoForward);
}

void CefControlBase::OnLoadStart(CefRefPtr<CefBrowser>, CefRefPtr<CefFrame>) {
  if (load_start_hook) load_start_hook();
}

void CefControlBase::OnLoadEnd(CefRefPtr<CefBrowser>, CefRefPtr<CefFrame>, int httpStatusCode) {
  if (load_end_hook) load_end_hook(httpStatusCode);
}

void CefControlBase::OnLoadError(CefRefPtr<CefBrowser>, CefRefPtr<CefFrame>,
                                 cef_errorcode_t errorCode, const CefString& errorText,
                                 const CefString& failedUrl) {
  if (load_error_hook)
    load_error_hook(errorCode, CefStringToWide(errorText), CefStringToWide(failedUrl));
}

bool CefControlBase::OnBeforePopup(CefRefPtr<CefBrowser>, CefRefPtr<CefFrame>,
                                   const CefString& targetUrl, const CefString&, bool) {
  // An empty target never reaches the hook.
  if (targetUrl.empty() || !popup_request_hook) return false;
  return popup_request_hook(CefStringToWide(targetUrl));
}

void CefControlBase::OnAfterCreated(CefRefPtr<CefBrowser> browser) {
  if (after_created_hook) after_created_hook(browser);
}

void CefControlBase::OnBeforeClose(CefRefPtr<CefBrowser> browser) {
  if (before_close_hook) before_close_hook(browser);
}

bool CefControlBase::OnBeforeBrowse(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                                    const CefString& url, bool isRedirect) {
  // With no hook set the result is false, and the navigation goes on.
  return before_browse_hook && before_browse_hook(browser, frame, CefStringToWide(url), isRedirect);
}

void CefControlBase::OnRenderProcessTerminated(CefRefPtr<CefBrowser>, cef_termination_status_t) {}

bool CefControlBase::OnCallCppFunction(const CefString& name, const CefString& parameters,
                                       int pageCallbackId, CefRefPtr<CefBrowser> browser) {
  if (!js_bridge_) return false;
  return js_bridge_->RunCppFunction(name, parameters, pageCallbackId, browser);
}

}  // namespace comp
