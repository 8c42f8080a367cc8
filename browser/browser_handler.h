// What the browser runtime talks to for the browsers of one browser control. It answers the
// runtime's questions about the view from values it keeps, settles fixed policies itself (no
// context menu, no script dialogs, no console output, at most 20 MiB of storage, no pop-up
// windows), keeps its browsers and the count of the runtime manager, and passes every other
// event to its delegate, the control: notifications as weak callbacks posted to the UI
// thread, questions whose answer the runtime waits for on the runtime's thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "base/support_weak_callback.h"
#include "browser/frame_buffer.h"
#include "platform/browser/cef_client.h"
#include "platform/browser/cef_context_menu_handler.h"
#include "platform/browser/cef_display_handler.h"
#include "platform/browser/cef_js_dialog_handler.h"
#include "platform/browser/cef_life_span_handler.h"
#include "platform/browser/cef_load_handler.h"
#include "platform/browser/cef_render_handler.h"
#include "platform/browser/cef_request_handler.h"
#include "platform/win_types.h"

namespace comp {

class BrowserHandler : public CefClient,
                       public CefLifeSpanHandler,
                       public CefRenderHandler,
                       public CefContextMenuHandler,
                       public CefDisplayHandler,
                       public CefJSDialogHandler,
                       public CefLoadHandler,
                       public CefRequestHandler,
                       public std::enable_shared_from_this<BrowserHandler> {
 public:
  // The storage a page may ask for.
  static constexpr int64_t kQuotaLimit = 20 * 1024 * 1024;

  // The receiver of a handler's events. Posted calls run on the UI thread while the delegate
  // lives; the created and closed steps call it on the UI thread; the questions marked as
  // runtime run on the runtime's thread while the handler holds the delegate attached.
  class HandlerDelegate : public virtual base::SupportWeakCallback {
   public:
    // Posted. `frame` holds the pixels of the element, with their size.
    virtual void OnPaint(CefRefPtr<CefBrowser> browser, cef_paint_element_type_t type,
                         const std::vector<CefRect>& dirtyRects,
                         const std::shared_ptr<const FrameBuffer>& frame) = 0;
    virtual void OnPopupShow(CefRefPtr<CefBrowser> browser, bool show) = 0;
    virtual void OnPopupSize(CefRefPtr<CefBrowser> browser, const CefRect& rect) = 0;
    virtual void OnAddressChange(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                                 const CefString& url) = 0;
    virtual void OnTitleChange(CefRefPtr<CefBrowser> browser, const CefString& title) = 0;
    virtual void OnLoadingStateChange(CefRefPtr<CefBrowser> browser, bool isLoading, bool canGoBack,
                                      bool canGoForward) = 0;
    virtual void OnLoadStart(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame) = 0;
    virtual void OnLoadEnd(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                           int httpStatusCode) = 0;
    virtual void OnLoadError(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                             cef_errorcode_t errorCode, const CefString& errorText,
                             const CefString& failedUrl) = 0;
    // Posted: true loads the target into the main browser.
    virtual bool OnBeforePopup(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                               const CefString& targetUrl, const CefString& targetFrameName,
                               bool userGesture) = 0;
    // Steps.
    virtual void OnAfterCreated(CefRefPtr<CefBrowser> browser) = 0;
    virtual void OnBeforeClose(CefRefPtr<CefBrowser> browser) = 0;
    // Runtime: true cancels the navigation.
    virtual bool OnBeforeBrowse(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                                const CefString& url, bool isRedirect) = 0;
    // Posted.
    virtual void OnRenderProcessTerminated(CefRefPtr<CefBrowser> browser,
                                           cef_termination_status_t status) = 0;
    // Runtime, from the message "CallCppFunction".
    virtual bool OnCallCppFunction(const CefString& name, const CefString& parameters,
                                   int pageCallbackId, CefRefPtr<CefBrowser> browser) = 0;

   protected:
    ~HandlerDelegate() override = default;
  };

  BrowserHandler();
  ~BrowserHandler() override;

  // --- For the control, on the UI thread.
  void SetHostWindow(HWND window);
  // Null detaches: no event reaches the control afterwards.
  void SetHandlerDelegate(HandlerDelegate* delegate);
  // The browser created last among those still open; null before and after.
  CefRefPtr<CefBrowser> GetBrowser();
  // Moves to the runtime's UI thread, where the view takes the rectangle's size.
  void SetViewRect(RECT rect);
  // Runs once, on the UI thread, after the next browser of this handler is created; dropped
  // when the control is gone by then.
  void AddAfterCreatedTask(std::function<void()> task);
  // Closes every browser, on the runtime's UI thread.
  void CloseAllBrowser();

  // --- CefClient.
  CefRefPtr<CefContextMenuHandler> GetContextMenuHandler() override { return shared_from_this(); }
  CefRefPtr<CefDisplayHandler> GetDisplayHandler() override { return shared_from_this(); }
  CefRefPtr<CefJSDialogHandler> GetJSDialogHandler() override { return shared_from_this(); }
  CefRefPtr<CefLifeSpanHandler> GetLifeSpanHandler() override { return shared_from_this(); }
  CefRefPtr<CefLoadHandler> GetLoadHandler() override { return shared_from_this(); }
  CefRefPtr<CefRenderHandler> GetRenderHandler() override { return shared_from_this(); }
  CefRefPtr<CefRequestHandler> GetRequestHandler() override { return shared_from_this(); }
  bool OnProcessMessageReceived(CefRefPtr<CefBrowser> browser, cef_process_id_t source,
                                CefRefPtr<CefProcessMessage> message) override;

  // --- CefLifeSpanHandler.
  bool OnBeforePopup(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                     const CefString& targetUrl, const CefString& targetFrameName,
                     bool userGesture) override;
  void OnAfterCreated(CefRefPtr<CefBrowser> browser) override;
  void OnBeforeClose(CefRefPtr<CefBrowser> browser) override;

  // --- CefRenderHandler.
  bool GetRootScreenRect(CefRefPtr<CefBrowser> browser, CefRect& rect) override;
  bool GetViewRect(CefRefPtr<CefBrowser> browser, CefRect& rect) override;
  bool GetScreenPoint(CefRefPtr<CefBrowser> browser, int viewX, int viewY, int& screenX,
                      int& screenY) override;
  void OnPopupShow(CefRefPtr<CefBrowser> browser, bool show) override;
  void OnPopupSize(CefRefPtr<CefBrowser> browser, const CefRect& rect) override;
  void OnPaint(CefRefPtr<CefBrowser> browser, cef_paint_element_type_t type,
               const RectList& dirtyRects, const void* buffer, int width, int height) override;

  // --- CefContextMenuHandler.
  void OnBeforeContextMenu(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                           CefRefPtr<CefMenuModel> model) override;

  // --- CefDisplayHandler.
  void OnAddressChange(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                       const CefString& url) override;
  void OnTitleChange(CefRefPtr<CefBrowser> browser, const CefString& title) override;
  bool OnConsoleMessage(CefRefPtr<CefBrowser> browser, const CefString& message,
                        const CefString& source, int line) override;

  // --- CefJSDialogHandler.
  bool OnJSDialog(CefRefPtr<CefBrowser> browser, const CefString& originUrl,
                  const CefString& messageText, bool& suppressMessage) override;

  // --- CefLoadHandler.
  void OnLoadingStateChange(CefRefPtr<CefBrowser> browser, bool isLoading, bool canGoBack,
                            bool canGoForward) override;
  void OnLoadStart(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame) override;
  void OnLoadEnd(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                 int httpStatusCode) override;
  void OnLoadError(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                   cef_errorcode_t errorCode, const CefString& errorText,
                   const CefString& failedUrl) override;

  // --- CefRequestHandler.
  bool OnBeforeBrowse(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                      const CefString& url, bool isRedirect) override;
  bool OnQuotaRequest(CefRefPtr<CefBrowser> browser, const CefString& originUrl, int64_t newSize,
                      CefRefPtr<CefRequestCallback> callback) override;
  void OnRenderProcessTerminated(CefRefPtr<CefBrowser> browser,
                                 cef_termination_status_t status) override;

 private:
  // Posts `call` of the delegate to the UI thread as a weak callback; nothing when detached.
  void PostToDelegate(std::function<void(HandlerDelegate&)> call);
  // The attached delegate, or null; the UI thread.
  HandlerDelegate* Delegate();
  HWND HostWindow();
  void BrowserCreated(CefRefPtr<CefBrowser> browser);
  void BrowserClosed(CefRefPtr<CefBrowser> browser);
  void LoadPopup(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                 const CefString& targetUrl, const CefString& targetFrameName, bool userGesture);

  // Held while the delegate is asked on the runtime's thread, so that it cannot be detached
  // (and the control destroyed) during the question.
  std::mutex delegateLock_;
  HandlerDelegate* delegate_ = nullptr;         // guarded by delegateLock_; not owned
  std::weak_ptr<base::WeakFlag> delegateFlag_;  // guarded by delegateLock_

  std::mutex lock_;
  HWND hostWindow_ = nullptr;                       // guarded by lock_
  CefRefPtr<CefBrowser> mainBrowser_;               // guarded by lock_; written on the UI thread
  std::vector<CefRefPtr<CefBrowser>> browserList_;  // guarded by lock_; written on the UI thread

  RECT viewRect_{0, 0, 0, 0};  // the runtime's UI thread only
  const std::shared_ptr<FrameBuffer> viewFrame_;
  const std::shared_ptr<FrameBuffer> popupFrame_;
  std::vector<std::function<void()>> afterCreatedTasks_;  // UI thread only
};

}  // namespace comp
