#include "platform/browser/fake/fake_runtime.h"

#include <cstring>

#include "platform/browser/cef_app.h"
#include "platform/browser/cef_browser_process_handler.h"
#include "platform/browser/cef_client.h"
#include "platform/browser/cef_display_handler.h"
#include "platform/browser/cef_dom_node.h"
#include "platform/browser/cef_life_span_handler.h"
#include "platform/browser/cef_load_handler.h"
#include "platform/browser/cef_process_message.h"
#include "platform/browser/cef_render_handler.h"
#include "platform/browser/cef_render_process_handler.h"
#include "platform/browser/cef_string_conversion.h"
#include "platform/browser/cef_task.h"
#include "platform/browser/cef_v8_context.h"
#include "platform/browser/cef_v8_handler.h"
#include "platform/browser/fake/fake_browser.h"
#include "platform/browser/fake/fake_browser_host.h"
#include "platform/browser/fake/fake_cookie_manager.h"
#include "platform/browser/fake/fake_frame.h"
#include "platform/browser/fake/fake_v8_value.h"

namespace platform {

namespace {

class FakeNode : public CefDOMNode {
 public:
  explicit FakeNode(bool editable) : editable_(editable) {}
  bool IsEditable() override { return editable_; }

 private:
  bool editable_;
};

}  // namespace

std::unique_ptr<BrowserRuntime> FakeRuntime::Create() { return std::make_unique<FakeRuntime>(); }

FakeRuntime* FakeRuntime::Active() {
  if (std::strcmp(ActiveBrowserRuntimeName(), "fake") != 0) return nullptr;
  return static_cast<FakeRuntime*>(&ActiveBrowserRuntime());
}

FakeRuntime::FakeRuntime() : cookies_(std::make_shared<FakeCookieManager>()) {}

FakeRuntime::~FakeRuntime() = default;

int FakeRuntime::ExecuteProcess(const CefMainArgs&, CefRefPtr<CefApp>) { return -1; }

bool FakeRuntime::Initialize(const CefMainArgs&, const CefSettings& settings,
                             CefRefPtr<CefApp> app) {
  thread_.Run([&] {
    app_ = app;
    settings_ = settings;
    initialized_ = true;
    if (app_) app_->OnRegisterCustomSchemes();
  });
  // The context exists afterwards, on the runtime's UI thread.
  thread_.Post([this] {
    if (!app_) return;
    if (auto handler = app_->GetBrowserProcessHandler()) handler->OnContextInitialized();
  });
  return true;
}

void FakeRuntime::Shutdown() {
  thread_.Run([this] { initialized_ = false; });
}

bool FakeRuntime::CreateBrowser(const CefWindowInfo& window, CefRefPtr<CefClient> client,
                                const CefString& url, const CefBrowserSettings&) {
  log_.Add(std::string("create") + (window.windowless_rendering_enabled ? " windowless" : "") +
           (window.transparent_painting_enabled ? " transparent" : "") +
           " url=" + CefStringToUtf8(url));
  thread_.Post([this, window, client] { pending_.push_back({window, client}); });
  return true;
}

bool FakeRuntime::PostTask(cef_thread_id_t, CefRefPtr<CefTask> task) {
  thread_.Post([task] { task->Execute(); });
  return true;
}

bool FakeRuntime::CurrentlyOn(cef_thread_id_t) { return thread_.IsCurrent(); }

CefRefPtr<CefCookieManager> FakeRuntime::GlobalCookieManager() { return cookies_; }

bool FakeRuntime::RegisterExtension(const CefString&, const CefString& code,
                                    CefRefPtr<CefV8Handler> handler) {
  extension_ = std::move(handler);
  extensionCode_ = code;
  return true;
}

CefRefPtr<CefV8Context> FakeRuntime::CurrentContext() { return contexts_.Current(); }
CefRefPtr<CefV8Value> FakeRuntime::CreateBool(bool value) { return FakeV8Value::Bool(value); }
CefRefPtr<CefV8Value> FakeRuntime::CreateString(const CefString& value) {
  return FakeV8Value::String(value);
}

bool FakeRuntime::initialized() {
  bool result = false;
  thread_.Run([&] { result = initialized_; });
  return result;
}

CefSettings FakeRuntime::settings() {
  CefSettings result;
  thread_.Run([&] { result = settings_; });
  return result;
}

std::vector<CefCommandLine::Switch> FakeRuntime::CommandLineOf(const CefString& processType) {
  auto line = std::make_shared<CefCommandLine>();
  thread_.Run([&] {
    if (app_) app_->OnBeforeCommandLineProcessing(processType, line);
  });
  return line->switches();
}

std::vector<CefString> FakeRuntime::CookieSchemes() { return cookies_->schemes(); }

std::optional<CefString> FakeRuntime::ExtensionCode() {
  std::optional<CefString> result;
  thread_.Run([&] { result = extensionCode_; });
  return result;
}

size_t FakeRuntime::PendingCreations() {
  size_t result = 0;
  thread_.Run([&] { result = pending_.size(); });
  return result;
}

int FakeRuntime::CompleteCreation() {
  int id = -1;
  thread_.Run([&] {
    if (pending_.empty()) return;
    Creation creation = pending_.front();
    pending_.pop_front();
    id = nextBrowserId_++;
    auto browser = std::make_shared<FakeBrowser>(
        id,
        [this](cef_process_id_t target, CefRefPtr<CefProcessMessage> message) {
          return Record(target, std::move(message));
        },
        log_);
    auto host = std::make_shared<FakeBrowserHost>(
        id, creation.client, log_, [this, id] { thread_.Post([this, id] { Close(id); }); },
        [this, id] { thread_.Post([this, id] { AskViewRect(id); }); });
    auto main = std::make_shared<FakeFrame>(int64_t{id} * 100, true, browser, log_);
    main->RenewContext(contexts_);
    browser->Attach(host, main);
    browsers_.push_back(browser);
    clients_.push_back(creation.client);
    if (app_) {
      if (auto page = app_->GetRenderProcessHandler()) page->OnBrowserCreated(browser);
    }
    if (auto life = creation.client->GetLifeSpanHandler()) life->OnAfterCreated(browser);
  });
  return id;
}

int FakeRuntime::OpenBrowsers() {
  int result = 0;
  thread_.Run([&] { result = static_cast<int>(browsers_.size()); });
  return result;
}

CefRefPtr<CefBrowser> FakeRuntime::Browser(int browser) {
  CefRefPtr<CefBrowser> result;
  thread_.Run([&] { result = Find(browser); });
  return result;
}

void FakeRuntime::SetIgnoreCloses(bool ignore) {
  thread_.Run([&] { ignoreCloses_ = ignore; });
}

CefRefPtr<FakeBrowser> FakeRuntime::Find(int browser) {
  for (const auto& open : browsers_) {
    if (open->GetIdentifier() == browser) return open;
  }
  return nullptr;
}

CefRefPtr<CefClient> FakeRuntime::ClientOf(int browser) {
  for (size_t i = 0; i < browsers_.size(); ++i) {
    if (browsers_[i]->GetIdentifier() == browser) return clients_[i];
  }
  return nullptr;
}

void FakeRuntime::AddFrame(int browser, int64_t frame) {
  thread_.Run([&] {
    auto open = Find(browser);
    if (!open) return;
    auto added = std::make_shared<FakeFrame>(frame, false, open, log_);
    added->RenewContext(contexts_);
    open->AddFrame(added);
  });
}

void FakeRuntime::Navigate(int browser, int64_t frame, const std::string& url) {
  thread_.Run([&] {
    auto open = Find(browser);
    auto target = open ? open->FakeFrameOf(frame) : nullptr;
    if (!target) return;
    target->SetURL(CefStringFromUtf8(url));
    if (auto display = ClientOf(browser)->GetDisplayHandler())
      display->OnAddressChange(open, target, CefStringFromUtf8(url));
  });
}

void FakeRuntime::LoadEnd(int browser, int status) {
  thread_.Run([&] {
    auto open = Find(browser);
    if (!open) return;
    if (auto load = ClientOf(browser)->GetLoadHandler())
      load->OnLoadEnd(open, open->GetMainFrame(), status);
  });
}

bool FakeRuntime::RequestPopup(int browser, const std::string& url) {
  bool result = false;
  thread_.Run([&] {
    auto open = Find(browser);
    if (!open) return;
    if (auto life = ClientOf(browser)->GetLifeSpanHandler())
      result = life->OnBeforePopup(open, open->GetMainFrame(), CefStringFromUtf8(url), u"", true);
  });
  return result;
}

void FakeRuntime::Paint(int browser, cef_paint_element_type_t type, int width, int height,
                        uint8_t fill) {
  thread_.Run([&] {
    auto open = Find(browser);
    if (!open) return;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, fill);
    if (auto render = ClientOf(browser)->GetRenderHandler())
      render->OnPaint(open, type, {CefRect{0, 0, width, height}}, pixels.data(), width, height);
  });
}

void FakeRuntime::PopupShow(int browser, bool show) {
  thread_.Run([&] {
    auto open = Find(browser);
    if (!open) return;
    if (auto render = ClientOf(browser)->GetRenderHandler()) render->OnPopupShow(open, show);
  });
}

void FakeRuntime::PopupSize(int browser, const CefRect& rect) {
  thread_.Run([&] {
    auto open = Find(browser);
    if (!open) return;
    if (auto render = ClientOf(browser)->GetRenderHandler()) render->OnPopupSize(open, rect);
  });
}

void FakeRuntime::AskViewRect(int browser) {
  auto open = Find(browser);
  if (!open) return;
  auto render = ClientOf(browser)->GetRenderHandler();
  CefRect rect;
  if (render && render->GetViewRect(open, rect)) {
    log_.Add("b" + std::to_string(browser) + " view " + std::to_string(rect.width) + "x" +
             std::to_string(rect.height));
  }
}

void FakeRuntime::Close(int browser) {
  if (ignoreCloses_) return;
  for (size_t i = 0; i < browsers_.size(); ++i) {
    if (browsers_[i]->GetIdentifier() != browser) continue;
    auto closing = browsers_[i];
    auto client = clients_[i];
    browsers_.erase(browsers_.begin() + static_cast<long>(i));
    clients_.erase(clients_.begin() + static_cast<long>(i));
    if (auto life = client->GetLifeSpanHandler()) life->OnBeforeClose(closing);
    closing->FakeHost()->ReleaseClient();
    return;
  }
}

void FakeRuntime::WebKitInitialized() {
  thread_.Run([&] {
    if (!app_) return;
    if (auto page = app_->GetRenderProcessHandler()) page->OnWebKitInitialized();
  });
}

FakeRuntime::PageCall FakeRuntime::CallExtension(
    int browser, int64_t frame, const CefString& name,
    const std::vector<CefRefPtr<CefV8Value>>& arguments) {
  PageCall call;
  thread_.Run([&] {
    auto open = Find(browser);
    auto target = open ? open->FakeFrameOf(frame) : nullptr;
    if (!target || !extension_) return;
    auto context = target->GetV8Context();
    context->Enter();
    CefRefPtr<CefV8Value> retval;
    call.result = extension_->Execute(name, nullptr, arguments, retval, call.exception);
    context->Exit();
  });
  return call;
}

void FakeRuntime::ReleaseContext(int browser, int64_t frame) {
  thread_.Run([&] {
    auto open = Find(browser);
    auto target = open ? open->FakeFrameOf(frame) : nullptr;
    if (!target) return;
    if (app_) {
      if (auto page = app_->GetRenderProcessHandler())
        page->OnContextReleased(open, target, target->GetV8Context());
    }
    target->RenewContext(contexts_);
  });
}

void FakeRuntime::FocusNode(int browser, std::optional<bool> editable) {
  thread_.Run([&] {
    auto open = Find(browser);
    if (!open || !app_) return;
    CefRefPtr<CefDOMNode> node;
    if (editable) node = std::make_shared<FakeNode>(*editable);
    if (auto page = app_->GetRenderProcessHandler())
      page->OnFocusedNodeChanged(open, open->GetMainFrame(), node);
  });
}

bool FakeRuntime::MessageFromPage(int browser, CefRefPtr<CefProcessMessage> message) {
  bool result = false;
  thread_.Run([&] {
    auto open = Find(browser);
    if (!open) return;
    result = ClientOf(browser)->OnProcessMessageReceived(open, PID_RENDERER, message);
  });
  return result;
}

bool FakeRuntime::MessageToPage(int browser, CefRefPtr<CefProcessMessage> message) {
  bool result = false;
  thread_.Run([&] {
    auto open = Find(browser);
    if (!open || !app_) return;
    if (auto page = app_->GetRenderProcessHandler())
      result = page->OnProcessMessageReceived(open, PID_BROWSER, message);
  });
  return result;
}

bool FakeRuntime::Record(cef_process_id_t target, CefRefPtr<CefProcessMessage> message) {
  std::lock_guard<std::mutex> guard(messagesLock_);
  messages_.emplace_back(target, std::move(message));
  return true;
}

std::vector<CefRefPtr<CefProcessMessage>> FakeRuntime::TakeMessages(cef_process_id_t target) {
  std::lock_guard<std::mutex> guard(messagesLock_);
  std::vector<CefRefPtr<CefProcessMessage>> taken;
  std::vector<std::pair<cef_process_id_t, CefRefPtr<CefProcessMessage>>> kept;
  for (auto& [side, message] : messages_) {
    if (side == target) {
      taken.push_back(message);
    } else {
      kept.emplace_back(side, message);
    }
  }
  messages_ = std::move(kept);
  return taken;
}

void FakeRuntime::Reset() {
  thread_.Run([&] {
    app_.reset();
    initialized_ = false;
    extension_.reset();
    extensionCode_.reset();
    pending_.clear();
    for (const auto& open : browsers_) open->FakeHost()->ReleaseClient();
    browsers_.clear();
    clients_.clear();
    ignoreCloses_ = false;
  });
  std::lock_guard<std::mutex> guard(messagesLock_);
  messages_.clear();
  log_.Take();
}

}  // namespace platform
