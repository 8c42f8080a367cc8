// A control of the control tree that shows one browser of the runtime. It owns the browser's
// event handler and the launcher's side of the script bridge, is the handler's delegate, and
// offers the browser's events to its owner through hooks. UI thread only; the hooks marked
// runtime are called on the runtime's thread, so owners set every hook before the control's
// first page is loaded and leave them unchanged afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "browser/browser_handler.h"
#include "ui/controls/control.h"

namespace comp {

class CefJSBridge;

class CefControlBase : public ui::Control, public BrowserHandler::HandlerDelegate {
 public:
  CefControlBase();
  ~CefControlBase() override;

  // Loads the URL in the browser's main frame; before the browser exists, as soon as it does.
  // Nothing before Init.
  void LoadURL(const CefString& url);

  virtual void StartBrowser() { CreateBrowser(); }
  // Shows this browser's developer tools in `view`; true.
  virtual bool OpenDevTools(ui::Control* view) = 0;
  virtual void CloseDevTools();
  virtual bool IsDevToolsOpen() const { return devtools_open_; }
  virtual void CreateBrowser() = 0;

  // The URL up to its first "#".
  static CefString UrlWithoutFragment(const CefString& url);

  // The owner's hooks; an empty hook is skipped and its result taken as false.
  std::function<void(const std::wstring& title)> title_change_hook;
  std::function<void(const std::wstring& url)> url_change_hook;
  std::function<void(const std::wstring& oldUrl, const std::wstring& newUrl)> main_url_change_hook;
  std::function<bool(const std::wstring& url)> popup_request_hook;
  std::function<void(bool isLoading, bool canGoBack, bool canGoForward)> loading_state_hook;
  std::function<void()> load_start_hook;
  std::function<void(int httpStatusCode)> load_end_hook;
  std::function<void(int errorCode, const std::wstring& errorText, const std::wstring& failedUrl)>
      load_error_hook;
  std::function<void(CefRefPtr<CefBrowser> browser)> after_created_hook;
  std::function<void(CefRefPtr<CefBrowser> browser)> before_close_hook;
  // Runtime: true cancels the navigation.
  std::function<bool(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                     const std::wstring& url, bool isRedirect)>
      before_browse_hook;
  std::function<void(bool open)> devtools_state_hook;

  // --- The handler's delegate.
  void OnPaint(CefRefPtr<CefBrowser> browser, cef_paint_element_type_t type,
               const std::vector<CefRect>& dirtyRects,
               const std::shared_ptr<const FrameBuffer>& frame) override;
  void OnPopupShow(CefRefPtr<CefBrowser> browser, bool show) override;
  void OnPopupSize(CefRefPtr<CefBrowser> browser, const CefRect& rect) override;
  void OnAddressChange(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                       const CefString& url) override;
  void OnTitleChange(CefRefPtr<CefBrowser> browser, const CefString& title) override;
  void OnLoadingStateChange(CefRefPtr<CefBrowser> browser, bool isLoading, bool canGoBack,
                            bool canGoForward) override;
  void OnLoadStart(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame) override;
  void OnLoadEnd(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                 int httpStatusCode) override;
  void OnLoadError(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                   cef_errorcode_t errorCode, const CefString& errorText,
                   const CefString& failedUrl) override;
  bool OnBeforePopup(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                     const CefString& targetUrl, const CefString& targetFrameName,
                     bool userGesture) override;
  void OnAfterCreated(CefRefPtr<CefBrowser> browser) override;
  void OnBeforeClose(CefRefPtr<CefBrowser> browser) override;
  bool OnBeforeBrowse(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                      const CefString& url, bool isRedirect) override;
  void OnRenderProcessTerminated(CefRefPtr<CefBrowser> browser,
                                 cef_termination_status_t status) override;
  bool OnCallCppFunction(const CefString& name, const CefString& parameters, int pageCallbackId,
                         CefRefPtr<CefBrowser> browser) override;

  const CefString& main_url() const { return main_url_; }

 protected:
  // The current browser, or null.
  CefRefPtr<CefBrowser> Browser() const;
  // Makes the handler, attached to the host window and to this control, and the bridge.
  void MakeHandler();
  void MakeBridge();
  // Detaches this control from the handler: no event of it reaches the control afterwards.
  void DetachHandler();

  CefRefPtr<BrowserHandler> browser_handler_;
  std::shared_ptr<CefJSBridge> js_bridge_;
  CefString main_url_;
  bool devtools_open_ = false;
};

}  // namespace comp
