#include "browser/browser_handler.h"

#include <algorithm>

#include "base/thread_registry.h"
#include "base/weak_callback.h"
#include "browser/cef_manager.h"
#include "browser/closure_task.h"
#include "platform/browser/cef_browser.h"
#include "platform/browser/cef_browser_host.h"
#include "platform/browser/cef_frame.h"
#include "platform/browser/cef_process_message.h"
#include "platform/browser/cef_string_conversion.h"
#include "platform/browser/cef_task.h"
#include "platform/win_window.h"

namespace comp {

BrowserHandler::BrowserHandler()
    : viewFrame_(std::make_shared<FrameBuffer>()), popupFrame_(std::make_shared<FrameBuffer>()) {}

BrowserHandler::~BrowserHandler() = default;

// --- For the control --------------------------------------------------------------------

void BrowserHandler::SetHostWindow(HWND window) {
  std::lock_guard<std::mutex> guard(lock_);
  hostWindow_ = window;
}

void BrowserHandler::SetHandlerDelegate(HandlerDelegate* delegate) {
  // The flag is taken here, on the UI thread, where the delegate hands it out.
  std::weak_ptr<base::WeakFlag> flag;
  if (delegate != nullptr) flag = delegate->GetWeakFlag();
  std::lock_guard<std::mutex> guard(delegateLock_);
  delegate_ = delegate;
  delegateFlag_ = std::move(flag);
}

CefRefPtr<CefBrowser> BrowserHandler::GetBrowser() {
  std::lock_guard<std::mutex> guard(lock_);
  return mainBrowser_;
}

void BrowserHandler::SetViewRect(RECT rect) {
  if (!CefCurrentlyOn(TID_UI)) {
    auto self = shared_from_this();
    CefPostTask(TID_UI, std::make_shared<ClosureTask>([self, rect] { self->SetViewRect(rect); }));
    return;
  }
  viewRect_ = rect;
  if (CefRefPtr<CefBrowser> browser = GetBrowser()) browser->GetHost()->WasResized();
}

void BrowserHandler::AddAfterCreatedTask(std::function<void()> task) {
  afterCreatedTasks_.push_back(std::move(task));
}

void BrowserHandler::CloseAllBrowser() {
  std::vector<CefRefPtr<CefBrowser>> browsers;
  {
    std::lock_guard<std::mutex> guard(lock_);
    browsers = browserList_;
  }
  CefPostTask(TID_UI, std::make_shared<ClosureTask>([browsers] {
                for (const auto& browser : browsers) browser->GetHost()->CloseBrowser(true);
              }));
}

BrowserHandler::HandlerDelegate* BrowserHandler::Delegate() {
  std::lock_guard<std::mutex> guard(delegateLock_);
  return delegate_;
}

HWND BrowserHandler::HostWindow() {
  std::lock_guard<std::mutex> guard(lock_);
  return hostWindow_;
}

void BrowserHandler::PostToDelegate(std::function<void(HandlerDelegate&)> call) {
  HandlerDelegate* delegate = nullptr;
  std::weak_ptr<base::WeakFlag> flag;
  {
    std::lock_guard<std::mutex> guard(delegateLock_);
    delegate = delegate_;
    flag = delegateFlag_;
  }
  if (delegate == nullptr) return;
  base::ThreadRegistry::Instance().PostTask(
      base::kThreadUI, base::WeakCallback<base::TaskClosure>(
                           flag, [delegate, call = std::move(call)] { call(*delegate); }));
}

// --- Process messages -------------------------------------------------------------------

bool BrowserHandler::OnProcessMessageReceived(CefRefPtr<CefBrowser> browser, cef_process_id_t,
                                              CefRefPtr<CefProcessMessage> message) {
  const CefString& name = message->GetName();
  if (name == u"FocusedNodeChanged") return true;
  if (name == u"CallCppFunction") {
    const CefListValue& arguments = message->GetArgumentList();
    std::lock_guard<std::mutex> guard(delegateLock_);
    if (delegate_ != nullptr) {
      delegate_->OnCallCppFunction(arguments.GetString(0), arguments.GetString(1),
                                   arguments.GetInt(2), browser);
    }
    return true;
  }
  // No native callback ever waits for a page function's answer: it is taken and dropped.
  if (name == u"ExecuteCppCallback") return true;
  return false;
}

// --- Life span --------------------------------------------------------------------------

bool BrowserHandler::OnBeforePopup(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                                   const CefString& targetUrl, const CefString& targetFrameName,
                                   bool userGesture) {
  // Answered at once: no window is ever opened; the owner decides on the UI thread.
  if (!targetUrl.empty()) {
    auto self = shared_from_this();
    base::ThreadRegistry::Instance().PostTask(base::kThreadUI, [=] {
      self->LoadPopup(browser, frame, targetUrl, targetFrameName, userGesture);
    });
  }
  return true;
}

void BrowserHandler::LoadPopup(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                               const CefString& targetUrl, const CefString& targetFrameName,
                               bool userGesture) {
  CefRefPtr<CefBrowser> main = GetBrowser();
  HandlerDelegate* delegate = Delegate();
  if (!main || delegate == nullptr) return;
  if (delegate->OnBeforePopup(browser, frame, targetUrl, targetFrameName, userGesture))
    main->GetMainFrame()->LoadURL(targetUrl);
}

void BrowserHandler::OnAfterCreated(CefRefPtr<CefBrowser> browser) {
  auto self = shared_from_this();
  base::ThreadRegistry::Instance().PostTask(base::kThreadUI,
                                            [self, browser] { self->BrowserCreated(browser); });
}

void BrowserHandler::OnBeforeClose(CefRefPtr<CefBrowser> browser) {
  auto self = shared_from_this();
  base::ThreadRegistry::Instance().PostTask(base::kThreadUI,
                                            [self, browser] { self->BrowserClosed(browser); });
}

void BrowserHandler::BrowserCreated(CefRefPtr<CefBrowser> browser) {
  CefRefPtr<CefBrowser> previous;
  {
    std::lock_guard<std::mutex> guard(lock_);
    browserList_.push_back(browser);
    previous = std::exchange(mainBrowser_, browser);
  }
  if (previous) previous->GetHost()->WasHidden(true);
  CefManager::GetInstance().AddBrowserCount(1);

  HandlerDelegate* delegate = Delegate();
  if (delegate == nullptr) {
    // The control went before its browser came: nothing will show it, so it closes now.
    afterCreatedTasks_.clear();
    browser->GetHost()->CloseBrowser(true);
    return;
  }
  delegate->OnAfterCreated(browser);
  std::vector<std::function<void()>> tasks = std::exchange(afterCreatedTasks_, {});
  for (const auto& task : tasks) task();
}

void BrowserHandler::BrowserClosed(CefRefPtr<CefBrowser> browser) {
  CefManager::GetInstance().AddBrowserCount(-1);
  CefRefPtr<CefBrowser> newMain;
  {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = std::find_if(browserList_.begin(), browserList_.end(),
                                    [&](const auto& open) { return open->IsSame(browser); });
    if (found != browserList_.end()) {
      const bool wasMain = mainBrowser_ && (*found)->IsSame(mainBrowser_);
      browserList_.erase(found);
      if (wasMain) {
        mainBrowser_ = browserList_.empty() ? nullptr : browserList_.back();
        newMain = mainBrowser_;
      }
    }
  }
  if (newMain) {
    newMain->GetHost()->WasHidden(false);
    newMain->Reload();
  }
  if (HandlerDelegate* delegate = Delegate()) delegate->OnBeforeClose(browser);
}

// --- Render -----------------------------------------------------------------------------

bool BrowserHandler::GetRootScreenRect(CefRefPtr<CefBrowser>, CefRect& rect) {
  RECT window{};
  if (!GetWindowRect(GetAncestor(HostWindow(), GA_ROOT), &window)) return false;
  rect = CefRect{window.left, window.top, window.right - window.left, window.bottom - window.top};
  return true;
}

bool BrowserHandler::GetViewRect(CefRefPtr<CefBrowser>, CefRect& rect) {
  if (Delegate() != nullptr) {
    rect = CefRect{0, 0, viewRect_.right - viewRect_.left, viewRect_.bottom - viewRect_.top};
    return true;
  }
  RECT client{};
  if (!GetClientRect(HostWindow(), &client)) return false;
  rect = CefRect{0, 0, client.right, client.bottom};
  return true;
}

bool BrowserHandler::GetScreenPoint(CefRefPtr<CefBrowser>, int viewX, int viewY, int& screenX,
                                    int& screenY) {
  const HWND host = HostWindow();
  if (!IsWindow(host)) return false;
  POINT point{viewX, viewY};
  ClientToScreen(host, &point);
  screenX = point.x;
  screenY = point.y;
  return true;
}

void BrowserHandler::OnPopupShow(CefRefPtr<CefBrowser> browser, bool show) {
  PostToDelegate([=](HandlerDelegate& delegate) { delegate.OnPopupShow(browser, show); });
}

void BrowserHandler::OnPopupSize(CefRefPtr<CefBrowser> browser, const CefRect& rect) {
  PostToDelegate([=](HandlerDelegate& delegate) { delegate.OnPopupSize(browser, rect); });
}

void BrowserHandler::OnPaint(CefRefPtr<CefBrowser> browser, cef_paint_element_type_t type,
                             const RectList& dirtyRects, const void* buffer, int width,
                             int height) {
  if (Delegate() == nullptr || buffer == nullptr) return;
  if (type != PET_VIEW && type != PET_POPUP) return;
  const std::shared_ptr<FrameBuffer>& target = type == PET_VIEW ? viewFrame_ : popupFrame_;
  target->Store(buffer, width, height);
  std::shared_ptr<const FrameBuffer> frame = target;
  PostToDelegate(
      [=](HandlerDelegate& delegate) { delegate.OnPaint(browser, type, dirtyRects, frame); });
}

// --- Fixed policies ---------------------------------------------------------------------

void BrowserHandler::OnBeforeContextMenu(CefRefPtr<CefBrowser>, CefRefPtr<CefFrame>,
                                         CefRefPtr<CefMenuModel> model) {
  if (model->GetCount() > 0) model->Clear();
}

bool BrowserHandler::OnConsoleMessage(CefRefPtr<CefBrowser>, const CefString&, const CefString&,
                                      int) {
  return true;
}

bool BrowserHandler::OnJSDialog(CefRefPtr<CefBrowser>, const CefString&, const CefString&,
                                bool& suppressMessage) {
  suppressMessage = true;
  return false;
}

bool BrowserHandler::OnQuotaRequest(CefRefPtr<CefBrowser>, const CefString&, int64_t newSize,
                                    CefRefPtr<CefRequestCallback> callback) {
  callback->Continue(newSize <= kQuotaLimit);
  return true;
}

// --- Forwarded --------------------------------------------------------------------------

void BrowserHandler::OnAddressChange(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                                     const CefString& url) {
  PostToDelegate([=](HandlerDelegate& delegate) { delegate.OnAddressChange(browser, frame, url); });
}

void BrowserHandler::OnTitleChange(CefRefPtr<CefBrowser> browser, const CefString& title) {
  PostToDelegate([=](HandlerDelegate& delegate) { delegate.OnTitleChange(browser, title); });
}

void BrowserHandler::OnLoadingStateChange(CefRefPtr<CefBrowser> browser, bool isLoading,
                                          bool canGoBack, bool canGoForward) {
  PostToDelegate([=](HandlerDelegate& delegate) {
    delegate.OnLoadingStateChange(browser, isLoading, canGoBack, canGoForward);
  });
}

void BrowserHandler::OnLoadStart(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame) {
  PostToDelegate([=](HandlerDelegate& delegate) { delegate.OnLoadStart(browser, frame); });
}

void BrowserHandler::OnLoadEnd(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                               int httpStatusCode) {
  PostToDelegate(
      [=](HandlerDelegate& delegate) { delegate.OnLoadEnd(browser, frame, httpStatusCode); });
}

void BrowserHandler::OnLoadError(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                                 cef_errorcode_t errorCode, const CefString& errorText,
                                 const CefString& failedUrl) {
  PostToDelegate([=](HandlerDelegate& delegate) {
    delegate.OnLoadError(browser, frame, errorCode, errorText, failedUrl);
  });
}

bool BrowserHandler::OnBeforeBrowse(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame> frame,
                                    const CefString& url, bool isRedirect) {
  std::lock_guard<std::mutex> guard(delegateLock_);
  return delegate_ != nullptr && delegate_->OnBeforeBrowse(browser, frame, url, isRedirect);
}

void BrowserHandler::OnRenderProcessTerminated(CefRefPtr<CefBrowser> browser,
                                               cef_termination_status_t status) {
  PostToDelegate(
      [=](HandlerDelegate& delegate) { delegate.OnRenderProcessTerminated(browser, status); });
}

}  // namespace comp
