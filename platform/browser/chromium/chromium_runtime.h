// The browser runtime over Debian's headless Chromium, driven through its DevTools pipe.
// Browsers are page targets with begin-frame control; their pixels are screenshots of the
// frames in which the page changed. The page side of the launcher runs here, on the
// runtime's thread, reaching each page through a binding and a script added to every new
// document. Chromium runs in its own process, which ends with the launcher.
//
// Threads: the runtime's thread (the UI and page thread of the launcher's browser code) runs
// everything of the browsers; the pipe's reader only answers script dialogs, at once, so
// that a page blocked in one never waits for the runtime's thread.
#pragma once

#include <json/json.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/browser/browser_runtime.h"
#include "platform/browser/chromium/page_context.h"
#include "platform/browser/runtime_task_thread.h"

class CefProcessMessage;

namespace platform {

class ChromiumBrowser;
class ChromiumFrame;
class ChromiumProcess;
class DevToolsConnection;
struct DevToolsReply;

class ChromiumRuntime : public BrowserRuntime {
 public:
  // Null, with a line in the log saying why, when the program is not found along PATH.
  static std::unique_ptr<BrowserRuntime> Create();

  explicit ChromiumRuntime(std::string program);
  ~ChromiumRuntime() override;

  int ExecuteProcess(const CefMainArgs& args, CefRefPtr<CefApp> app) override;
  bool Initialize(const CefMainArgs& args, const CefSettings& settings,
                  CefRefPtr<CefApp> app) override;
  void Shutdown() override;
  bool CreateBrowser(const CefWindowInfo& window, CefRefPtr<CefClient> client, const CefString& url,
                     const CefBrowserSettings& settings) override;
  bool PostTask(cef_thread_id_t thread, CefRefPtr<CefTask> task) override;
  bool CurrentlyOn(cef_thread_id_t thread) override;
  // Chromium keeps the cookies of http and https pages, as the launcher asks; the pipe offers
  // no other choice.
  CefRefPtr<CefCookieManager> GlobalCookieManager() override { return nullptr; }
  bool RegisterExtension(const CefString& name, const CefString& code,
                         CefRefPtr<CefV8Handler> handler) override;
  CefRefPtr<CefV8Context> CurrentContext() override;
  CefRefPtr<CefV8Value> CreateBool(bool value) override;
  CefRefPtr<CefV8Value> CreateString(const CefString& value) override;

  // The browser process's id; -1 when it does not run. For tests and benchmarks.
  int BrowserProcessId();

 private:
  struct Open;

  // The browser program's arguments for the settings and the application's switches.
  std::vector<std::string> Arguments(const CefSettings& settings);
  void MakeBrowser(const CefWindowInfo& window, CefRefPtr<CefClient> client, const CefString& url);
  bool SetUpSession(Open& open, bool transparent);
  void Close(const std::string& sessionId);
  void Forget(const std::string& sessionId);
  void ReleaseContexts(Open& open, const std::vector<CefRefPtr<ChromiumFrame>>& frames);
  void Navigate(const std::string& sessionId, const std::string& frameId, const CefString& url);
  bool Deliver(CefRefPtr<CefBrowser> from, cef_process_id_t target,
               CefRefPtr<CefProcessMessage> message);

  // Frames of pixels.
  // One begin-frame now, unless one is in flight or the page is hidden; each answer schedules
  // the next. A kick drops the scheduled tick and ticks now, so that one chain of ticks runs.
  void Tick(const std::string& sessionId);
  void ScheduleTick(Open& open, std::chrono::milliseconds delay);
  void Kick(const std::string& sessionId);
  void FrameAnswered(const std::string& sessionId, int serial, bool screenshot,
                     const DevToolsReply& reply);
  void Paint(Open& open, const std::string& png);
  void Resize(const std::string& sessionId);

  // Events: `OnPipeEvent` on the reader, the rest on the runtime's thread.
  void OnPipeEvent(const std::string& method, const Json::Value& params,
                   const std::string& sessionId);
  void AnswerDialog(const Json::Value& params, const std::string& sessionId);
  void OnEvent(const std::string& method, const Json::Value& params, const std::string& sessionId);
  void OnTargetEvent(const std::string& method, const Json::Value& params);
  void OnPageEvent(Open& open, const std::string& method, const Json::Value& params);
  void OnContextEvent(Open& open, const std::string& method, const Json::Value& params);
  void OnBinding(Open& open, const Json::Value& params);
  void OnNetworkEvent(Open& open, const std::string& method, const Json::Value& params);
  void TitleChanged(Open& open, const std::string& title);
  CefRefPtr<ChromiumFrame> FrameFor(Open& open, const std::string& frameId);
  CefRefPtr<ChromiumFrame> FrameOfContext(Open& open, int contextId);

  // Ends the wait for the frame of that session and serial, when it is the one asked for.
  void FrameDone(const std::string& sessionId, int serial);
  std::shared_ptr<Open> Find(const std::string& sessionId);
  std::shared_ptr<Open> FindByTarget(const std::string& targetId);

  const std::string program_;
  // Everything below is the runtime's thread's, unless it says otherwise.
  CefRefPtr<CefApp> app_;
  bool running_ = false;
  std::unique_ptr<ChromiumProcess> process_;
  std::shared_ptr<DevToolsConnection> connection_;
  // Connections of earlier runs: hosts of their browsers may still send to them.
  std::vector<std::shared_ptr<DevToolsConnection>> retired_;
  CefRefPtr<CefV8Handler> extension_;
  std::string extensionCode_;
  PageContextStack contexts_;
  int nextBrowserId_ = 1;
  int64_t nextFrameId_ = 1;
  // One begin-frame at a time for the whole browser: Chromium's compositor ends the browser when
  // the frames of two pages overlap. The session and serial of the frame asked for; empty
  // when none is.
  std::string framingSession_;
  int framingSerial_ = 0;
  std::mutex openLock_;
  std::map<std::string, std::shared_ptr<Open>> open_;  // guarded by openLock_; by session
  // Last, so that it stops before the state its work uses goes.
  RuntimeTaskThread thread_;
};

}  // namespace platform
