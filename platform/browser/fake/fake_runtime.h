// A scripted browser runtime for tests. It keeps a real thread of its own that plays the
// runtime's UI thread and the pages' thread; nothing happens on it unless a test asks, so a
// test decides when browsers are made, pages navigate, frames arrive, pages call the bridge
// and browsers close. What the launcher asks of it is logged (FakeEventLog lines) and its
// process messages are kept.
//
// The driving calls are made from a test's thread: each runs on the runtime's thread and
// returns once it has run there.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/browser/browser_runtime.h"
#include "platform/browser/cef_command_line.h"
#include "platform/browser/fake/fake_context_stack.h"
#include "platform/browser/fake/fake_event_log.h"
#include "platform/browser/runtime_task_thread.h"

class CefBrowser;
class CefProcessMessage;

namespace platform {

class FakeBrowser;
class FakeCookieManager;

class FakeRuntime : public BrowserRuntime {
 public:
  static std::unique_ptr<BrowserRuntime> Create();
  // The active runtime as the fake; null when another runtime was chosen.
  static FakeRuntime* Active();

  FakeRuntime();
  ~FakeRuntime() override;

  // --- The runtime.
  int ExecuteProcess(const CefMainArgs& args, CefRefPtr<CefApp> app) override;
  bool Initialize(const CefMainArgs& args, const CefSettings& settings,
                  CefRefPtr<CefApp> app) override;
  void Shutdown() override;
  bool CreateBrowser(const CefWindowInfo& window, CefRefPtr<CefClient> client, const CefString& url,
                     const CefBrowserSettings& settings) override;
  bool PostTask(cef_thread_id_t thread, CefRefPtr<CefTask> task) override;
  bool CurrentlyOn(cef_thread_id_t thread) override;
  CefRefPtr<CefCookieManager> GlobalCookieManager() override;
  bool RegisterExtension(const CefString& name, const CefString& code,
                         CefRefPtr<CefV8Handler> handler) override;
  CefRefPtr<CefV8Context> CurrentContext() override;
  CefRefPtr<CefV8Value> CreateBool(bool value) override;
  CefRefPtr<CefV8Value> CreateString(const CefString& value) override;

  // --- Driving, from a test's thread.
  // Whether Initialize succeeded and the settings it was given.
  bool initialized();
  CefSettings settings();
  // The switches the application added for a process of the type ("" is the browser one).
  std::vector<CefCommandLine::Switch> CommandLineOf(const CefString& processType);
  std::vector<CefString> CookieSchemes();
  // The extension registered by the page side, if any.
  std::optional<CefString> ExtensionCode();

  size_t PendingCreations();
  // Makes the oldest asked-for browser and reports it created; its id, or -1 when none was
  // asked for. The main frame's id is the browser's id times 100.
  int CompleteCreation();
  int OpenBrowsers();
  // The open browser of the id, or null.
  CefRefPtr<CefBrowser> Browser(int browser);
  // While set, closes are logged and ignored: the browsers stay open.
  void SetIgnoreCloses(bool ignore);

  void AddFrame(int browser, int64_t frame);
  // The frame's address becomes `url` and the display handler hears of it.
  void Navigate(int browser, int64_t frame, const std::string& url);
  void LoadEnd(int browser, int status);
  // The page asks for a window: the life-span handler's answer.
  bool RequestPopup(int browser, const std::string& url);
  // A frame of width x height pixels, every byte `fill`.
  void Paint(int browser, cef_paint_element_type_t type, int width, int height, uint8_t fill);
  void PopupShow(int browser, bool show);
  void PopupSize(int browser, const CefRect& rect);

  // --- The page side (the render process's role).
  void WebKitInitialized();
  struct PageCall {
    bool result = false;
    CefString exception;
  };
  // A page script of the frame calls the extension function `name`.
  PageCall CallExtension(int browser, int64_t frame, const CefString& name,
                         const std::vector<CefRefPtr<CefV8Value>>& arguments);
  // The frame's context goes: the page side hears of it, and the frame gets a fresh one.
  void ReleaseContext(int browser, int64_t frame);
  // Focus moves to an element (editable or not), or to none.
  void FocusNode(int browser, std::optional<bool> editable);

  // A message from the page side to the client; the client's answer.
  bool MessageFromPage(int browser, CefRefPtr<CefProcessMessage> message);
  // A message from the client to the page side; the page side's answer.
  bool MessageToPage(int browser, CefRefPtr<CefProcessMessage> message);
  // The messages sent so far to the target side; the list is empty afterwards.
  std::vector<CefRefPtr<CefProcessMessage>> TakeMessages(cef_process_id_t target);
  // The log lines so far; the log is empty afterwards.
  std::vector<std::string> TakeEvents() { return log_.Take(); }

  // Forgets every browser, message, log line and the application, for the next test.
  void Reset();

 private:
  struct Creation {
    CefWindowInfo window;
    CefRefPtr<CefClient> client;
  };

  CefRefPtr<FakeBrowser> Find(int browser);
  CefRefPtr<CefClient> ClientOf(int browser);
  // Keeps a message a browser sent; a test hands it to the other side when it wants.
  bool Record(cef_process_id_t target, CefRefPtr<CefProcessMessage> message);
  void Close(int browser);
  void AskViewRect(int browser);

  FakeEventLog log_;
  // Everything below is used on the runtime thread only, unless it says otherwise.
  CefRefPtr<CefApp> app_;
  bool initialized_ = false;
  CefSettings settings_;
  CefRefPtr<FakeCookieManager> cookies_;
  CefRefPtr<CefV8Handler> extension_;
  std::optional<CefString> extensionCode_;
  std::deque<Creation> pending_;
  std::vector<CefRefPtr<FakeBrowser>> browsers_;
  std::vector<CefRefPtr<CefClient>> clients_;  // parallel to browsers_
  int nextBrowserId_ = 1;
  bool ignoreCloses_ = false;
  FakeContextStack contexts_;
  std::mutex messagesLock_;
  std::vector<std::pair<cef_process_id_t, CefRefPtr<CefProcessMessage>>>
      messages_;  // guarded by messagesLock_
  // Last, so that it stops before the state its work uses goes.
  RuntimeTaskThread thread_;
};

}  // namespace platform
