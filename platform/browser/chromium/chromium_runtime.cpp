/*
 * Drives a Chromium process over its DevTools pipe and shows it to the application through CEF's
 * interfaces. Browser state is worked on by thread_, to which calls and pipe events are posted;
 * dialogs are the exception and are answered where their event arrives. An open browser is an Open
 * record found by session id, and posted work carries the id, so work for a closed browser finds
 * nothing and ends. Pictures come from a loop in which Tick asks for a begin-frame, FrameAnswered
 * paints it and ScheduleTick sets the next. Initialize has to succeed before browsers can be made.
 */
#include "platform/browser/chromium/chromium_runtime.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/browser/cef_app.h"
#include "platform/browser/cef_browser_process_handler.h"
#include "platform/browser/cef_client.h"
#include "platform/browser/cef_command_line.h"
#include "platform/browser/cef_display_handler.h"
#include "platform/browser/cef_dom_node.h"
#include "platform/browser/cef_js_dialog_handler.h"
#include "platform/browser/cef_life_span_handler.h"
#include "platform/browser/cef_load_handler.h"
#include "platform/browser/cef_process_message.h"
#include "platform/browser/cef_render_handler.h"
#include "platform/browser/cef_render_process_handler.h"
#include "platform/browser/cef_request_handler.h"
#include "platform/browser/cef_string_conversion.h"
#include "platform/browser/cef_task.h"
#include "platform/browser/cef_v8_handler.h"
#include "platform/browser/chromium/base64_text.h"
#include "platform/browser/chromium/chromium_browser.h"
#include "platform/browser/chromium/chromium_browser_host.h"
#include "platform/browser/chromium/chromium_frame.h"
#include "platform/browser/chromium/chromium_process.h"
#include "platform/browser/chromium/devtools_connection.h"
#include "platform/browser/chromium/frame_pump.h"
#include "platform/browser/chromium/page_function_channel.h"
#include "platform/browser/chromium/page_script.h"
#include "platform/browser/chromium/page_value.h"
#include "platform/image/png_decoder.h"

namespace platform {

namespace {

using std::chrono::milliseconds;

// Chromium's start and each set-up step are waited for this long at most.
constexpr milliseconds kStartLimit(20000);
constexpr milliseconds kStepLimit(10000);
// The quit waits this long for the browser process to end before it kills it.
constexpr milliseconds kExitGrace(3000);
// A begin-frame not answered in this time is taken as lost.
constexpr milliseconds kFrameLimit(2000);

void Log(const std::string& line) { std::fprintf(stderr, "browser runtime: %s\n", line.c_str()); }

// Switches of the application that the runtime never passes on: they would open a port,
// load plugins, turn the sandbox or the web's security off, or move the profile.
bool Refused(const std::string& name) {
  static const char* const kRefused[] = {
      "remote-debugging",     "plugin",        "ppapi",          "flash",    "no-sandbox",
      "disable-web-security", "user-data-dir", "single-process", "no-zygote"};
  for (const char* part : kRefused) {
    // A part matches anywhere in the name, so "remote-debugging" refuses "remote-debugging-port"
    // as well as "remote-debugging-pipe".
    if (name.find(part) != std::string::npos) return true;
  }
  return false;
}

// Carries just the editable flag from a page's focus message, so that OnFocusedNodeChanged can be
// handed a node although the DOM itself lives in another process.
class FocusedNode : public CefDOMNode {
 public:
  explicit FocusedNode(bool editable) : editable_(editable) {}
  bool IsEditable() override { return editable_; }

 private:
  bool editable_;
};

// The network error codes of the launcher's load errors, by the protocol's error text.
cef_errorcode_t ErrorCodeOf(const std::string& text) {
  static const std::pair<const char*, int> kCodes[] = {
      {"net::ERR_ABORTED", -3},
      {"net::ERR_NAME_NOT_RESOLVED", -105},
      {"net::ERR_CONNECTION_REFUSED", -102},
      {"net::ERR_CONNECTION_RESET", -101},
      {"net::ERR_INTERNET_DISCONNECTED", -106},
      {"net::ERR_CONNECTION_TIMED_OUT", -118},
      {"net::ERR_ADDRESS_UNREACHABLE", -109},
      {"net::ERR_CERT_AUTHORITY_INVALID", -202},
      {"net::ERR_BLOCKED_BY_CLIENT", -20},
  };
  // The whole text has to match: "net::ERR_ABORTED" gives -3, while a text that is not in the
  // table falls through to -2.
  for (const auto& [name, code] : kCodes) {
    if (text == name) return code;
  }
  return -2;  // failed, for any other reason
}

// A missing or non-string member becomes an empty text, so callers test for empty instead of
// checking the type first.
std::string Text(const Json::Value& value) { return value.isString() ? value.asString() : ""; }

}  // namespace

// An open browser and what the runtime keeps of it. The runtime's thread, apart from the
// constant members.
struct ChromiumRuntime::Open {
  CefRefPtr<ChromiumBrowser> browser;
  CefRefPtr<CefClient> client;
  // The record holds its own reference so that AnswerDialog, which runs outside thread_, can reply
  // without reading the runtime's connection_ member.
  std::shared_ptr<DevToolsConnection> connection;
  FramePump pump;
  bool hidden = false;
  bool framing = false;  // a begin-frame is waiting for its answer
  int frameSerial = 0;   // of the begin-frame asked last
  int tickSerial = 0;    // of the scheduled tick that may run; a kick drops the others
  std::string picture;   // the last screenshot, as it came
  // Zero cannot equal a real size, which Resize raises to at least 1, so the first Resize of a
  // browser sends its metrics.
  int width = 0;         // the page's size as last set
  int height = 0;
  bool closing = false;
  std::map<std::string, std::string> documentFrames;  // document request id -> frame id
  std::map<std::string, int> statuses;                // frame id -> HTTP status of its document
  std::map<std::string, bool> failed;                 // frame id -> its document failed
  std::map<std::string, bool> navigated;  // frame id -> a new document came since it started
  std::string title;
};

std::unique_ptr<BrowserRuntime> ChromiumRuntime::Create() {
  const auto program = ChromiumProcess::FindProgram(ChromiumProcess::kProgramName);
  if (!program) {
    Log(std::string("chromium: ") + ChromiumProcess::kProgramName + " is not found along PATH");
    return nullptr;
  }
  return std::make_unique<ChromiumRuntime>(*program);
}

ChromiumRuntime::ChromiumRuntime(std::string program) : program_(std::move(program)) {}

ChromiumRuntime::~ChromiumRuntime() {
  thread_.Run([this] {
    // After Shutdown both pointers are empty and nothing is left to do here. Otherwise the process
    // goes first and its connection after it.
    if (process_) process_->Stop(kExitGrace);
    if (connection_) connection_->Stop();
  });
}

// In CEF a result of -1 tells the caller that this is the main process and that it should carry on
// starting up.
int ChromiumRuntime::ExecuteProcess(const CefMainArgs&, CefRefPtr<CefApp>) { return -1; }

std::vector<std::string> ChromiumRuntime::Arguments(const CefSettings& settings) {
  // With begin-frame control Chromium draws when a begin-frame is asked for, not by its own clock,
  // so the picture stands still unless Tick keeps running.
  std::vector<std::string> arguments{
      "--user-data-dir=" + CefStringToUtf8(settings.cache_path),
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--disable-gpu",
      "--enable-begin-frame-control",
      "--run-all-compositor-stages-before-draw",
  };
  // The sandbox stays on unless the launcher runs as root, where Chromium cannot start with it.
  if (settings.no_sandbox && geteuid() == 0) arguments.push_back("--no-sandbox");
  if (app_) {
    auto line = std::make_shared<CefCommandLine>();
    // The application is handed an empty command line, so what it holds afterwards is what the
    // application added. Those switches then pass through Refused one by one.
    app_->OnBeforeCommandLineProcessing(CefString(), line);
    for (const auto& [name, value] : line->switches()) {
      const std::string text = CefStringToUtf8(name);
      if (Refused(text)) {
        Log("switch --" + text + " is not passed on");
        continue;
      }
      // A switch without a value is passed as "--name", one with a value as "--name=value".
      arguments.push_back("--" + text + (value.empty() ? "" : "=" + CefStringToUtf8(value)));
    }
  }
  arguments.push_back("about:blank");
  return arguments;
}

bool ChromiumRuntime::Initialize(const CefMainArgs&, const CefSettings& settings,
                                 CefRefPtr<CefApp> app) {
  bool started = false;
  // The lambda writes the local `started` by reference, so Run has to finish the work before it
  // returns.
  thread_.Run([&] {
    if (running_) {
      started = true;
      return;
    }
    app_ = app;
    // Process and connection stay local until Chromium has answered. A failed start therefore
    // leaves process_, connection_ and running_ as they were.
    auto process = std::make_unique<ChromiumProcess>();
    std::string error;
    if (!process->Start(program_, Arguments(settings), CefStringToUtf8(settings.log_file),
                        &error)) {
      Log(error);
      return;
    }
    auto connection = std::make_shared<DevToolsConnection>(
        process->commandFd(), process->answerFd(),
        [this](const std::string& method, const Json::Value& params, const std::string& session) {
          OnPipeEvent(method, params, session);
        },
        nullptr);
    Json::Value discover;
    discover["discover"] = true;
    // A successful spawn does not yet show that the browser works, so this first call doubles as
    // the test, with the longer limit of 20 seconds. It also turns on the target events that
    // OnTargetEvent handles.
    const DevToolsReply reply =
        connection->Call("Target.setDiscoverTargets", discover, "", kStartLimit);
    if (!reply.ok) {
      Log("chromium did not answer on its pipe: " + reply.error);
      connection->Stop();
      // No grace is given to a browser that did not answer: Stop looks once whether it has ended
      // and then kills its group.
      process->Stop(milliseconds(0));
      retired_.push_back(std::move(connection));
      return;
    }
    Json::Value downloads;
    downloads["behavior"] = "deny";
    // Sent without waiting for the answer, as nothing below depends on it.
    connection->Send("Browser.setDownloadBehavior", downloads, "");
    process_ = std::move(process);
    connection_ = std::move(connection);
    running_ = true;
    started = true;
    if (app_) app_->OnRegisterCustomSchemes();
  });
  if (!started) return false;
  thread_.Post([this] {
    if (!app_) return;
    // CreateBrowser only posts, so a browser asked for inside OnContextInitialized is made after
    // OnWebKitInitialized has run. Its page script can then include the extension's code.
    if (auto handler = app_->GetBrowserProcessHandler()) handler->OnContextInitialized();
    // The page side starts with the runtime: it registers its extension now.
    if (auto page = app_->GetRenderProcessHandler()) page->OnWebKitInitialized();
  });
  return true;
}

void ChromiumRuntime::Shutdown() {
  thread_.Run([this] {
    if (!running_) return;
    std::vector<std::string> sessions;
    {
      std::lock_guard<std::mutex> guard(openLock_);
      // The ids are copied first because Forget takes openLock_ itself and erases from open_,
      // which must not happen in the middle of this loop.
      for (const auto& [session, open] : open_) sessions.push_back(session);
    }
    // Browsers are forgotten while running_ and app_ are still set, so their targets are closed
    // and the application hears of released contexts and closed browsers.
    for (const auto& session : sessions) Forget(session);
    (void)connection_->Call("Browser.close", Json::Value(), "", kExitGrace);
    if (!process_->Stop(kExitGrace)) Log("chromium did not end in time and was killed");
    connection_->Stop();
    // The move leaves connection_ empty, as the reset below does with process_, so the destructor
    // skips both.
    retired_.push_back(std::move(connection_));
    process_.reset();
    running_ = false;
    app_.reset();
    extension_.reset();
    extensionCode_.clear();
  });
}

int ChromiumRuntime::BrowserProcessId() {
  int pid = -1;
  thread_.Run([&] { pid = process_ ? process_->pid() : -1; });
  return pid;
}

bool ChromiumRuntime::CreateBrowser(const CefWindowInfo& window, CefRefPtr<CefClient> client,
                                    const CefString& url, const CefBrowserSettings&) {
  if (!window.windowless_rendering_enabled) {
    Log("a windowed browser is not available with Chromium over its pipe");
    return false;
  }
  if (!client) return false;
  // True means only that the request was accepted. The page is made later on thread_, and a
  // failure there is logged, not returned.
  thread_.Post([this, window, client, url] { MakeBrowser(window, client, url); });
  return true;
}

// The thread id is ignored because one runtime thread stands for the CEF threads. CurrentlyOn
// likewise gives the same answer whichever id it is asked about.
bool ChromiumRuntime::PostTask(cef_thread_id_t, CefRefPtr<CefTask> task) {
  thread_.Post([task] { task->Execute(); });
  return true;
}

bool ChromiumRuntime::CurrentlyOn(cef_thread_id_t) { return thread_.IsCurrent(); }

bool ChromiumRuntime::RegisterExtension(const CefString&, const CefString& code,
                                        CefRefPtr<CefV8Handler> handler) {
  // The code goes into a page through SetUpSession, so a browser set up before this call does not
  // have it. The handler is run by OnBinding when the page calls a native function.
  extension_ = std::move(handler);
  extensionCode_ = CefStringToUtf8(code);
  return true;
}

CefRefPtr<CefV8Context> ChromiumRuntime::CurrentContext() {
  // The last entry is the current context, and there is none while no context is entered.
  // OnBinding enters a context around a native call so that the handler finds it here.
  return contexts_.empty() ? nullptr : contexts_.back();
}

CefRefPtr<CefV8Value> ChromiumRuntime::CreateBool(bool value) { return PageValue::Bool(value); }

CefRefPtr<CefV8Value> ChromiumRuntime::CreateString(const CefString& value) {
  return PageValue::String(value);
}

// The shared pointer is copied under the lock, so a caller can go on using the record after Forget
// has erased it. The lock is needed because AnswerDialog looks records up from outside thread_.
std::shared_ptr<ChromiumRuntime::Open> ChromiumRuntime::Find(const std::string& sessionId) {
  std::lock_guard<std::mutex> guard(openLock_);
  const auto found = open_.find(sessionId);
  return found != open_.end() ? found->second : nullptr;
}

std::shared_ptr<ChromiumRuntime::Open> ChromiumRuntime::FindByTarget(const std::string& targetId) {
  std::lock_guard<std::mutex> guard(openLock_);
  for (const auto& [session, open] : open_) {
    if (open->browser->targetId() == targetId) return open;
  }
  return nullptr;
}

// --- Browsers -----------------------------------------------------------------------------

void ChromiumRuntime::MakeBrowser(const CefWindowInfo& window, CefRefPtr<CefClient> client,
                                  const CefString& url) {
  // The work was posted, so Shutdown may have run before it.
  if (!running_) return;
  // No browser object exists yet, hence the null handed to the render handler. Without a handler
  // the size stays 1 by 1, and a reported width or height of 0 is raised to 1.
  CefRect rect{0, 0, 1, 1};
  if (auto render = client->GetRenderHandler()) render->GetViewRect(nullptr, rect);
  Json::Value create;
  // The page starts blank so that the binding and the script are in place before the wanted
  // address is loaded, which is the last thing but one done here.
  create["url"] = "about:blank";
  create["width"] = std::max(1, rect.width);
  create["height"] = std::max(1, rect.height);
  create["enableBeginFrameControl"] = true;
  const DevToolsReply made = connection_->Call("Target.createTarget", create, "", kStepLimit);
  const std::string targetId = Text(made.result["targetId"]);
  if (!made.ok || targetId.empty()) {
    Log("cannot make a page: " + made.error);
    return;
  }
  Json::Value attach;
  attach["targetId"] = targetId;
  // A flat session shares the one pipe, with its messages marked by the session id. That is why
  // calls and events here carry one.
  attach["flatten"] = true;
  const DevToolsReply attached = connection_->Call("Target.attachToTarget", attach, "", kStepLimit);
  const std::string sessionId = Text(attached.result["sessionId"]);
  if (!attached.ok || sessionId.empty()) {
    Log("cannot attach to the page: " + attached.error);
    Json::Value close;
    // The target exists already although attaching failed; without this it would stay open in
    // Chromium with no record of it.
    close["targetId"] = targetId;
    connection_->Send("Target.closeTarget", close, "");
    return;
  }

  auto open = std::make_shared<Open>();
  open->client = client;
  open->connection = connection_;
  const int id = nextBrowserId_++;
  auto browser = std::make_shared<ChromiumBrowser>(
      id, targetId, sessionId,
      [this](CefRefPtr<CefBrowser> from, cef_process_id_t target,
             CefRefPtr<CefProcessMessage> message) {
        return Deliver(std::move(from), target, std::move(message));
      },
      [this, sessionId] {
        thread_.Post([this, sessionId] {
          if (running_) connection_->Send("Page.reload", Json::Value(), sessionId);
        });
      });
  // The actions capture the session id and not the Open record. One that runs after the browser
  // was closed finds no record and has no effect, and the record is not kept alive by its own
  // host.
  ChromiumBrowserHost::Actions actions;
  actions.close = [this, sessionId] { thread_.Post([this, sessionId] { Close(sessionId); }); };
  actions.resized = [this, sessionId] {
    thread_.Post([this, sessionId] {
      Resize(sessionId);
      Kick(sessionId);
    });
  };
  actions.hidden = [this, sessionId](bool hidden) {
    thread_.Post([this, sessionId, hidden] {
      auto shown = Find(sessionId);
      if (!shown || shown->hidden == hidden) return;
      shown->hidden = hidden;
      shown->pump.Invalidate();
      // Tick returns without scheduling another while the browser is hidden, so the drawing loop
      // has stopped and has to be started again here.
      if (!hidden) Kick(sessionId);
    });
  };
  actions.invalidate = [this, sessionId] {
    thread_.Post([this, sessionId] {
      if (auto shown = Find(sessionId)) shown->pump.Invalidate();
      Kick(sessionId);
    });
  };
  auto host = std::make_shared<ChromiumBrowserHost>(connection_, sessionId, client, actions);
  // The main frame is given the target id as its frame id. The event handlers count on the two
  // being equal when they compare a frame id with targetId() to recognise the main frame.
  auto main = std::make_shared<ChromiumFrame>(
      nextFrameId_++, targetId, true, browser,
      [this, sessionId](const std::string& frameId, const CefString& address) {
        Navigate(sessionId, frameId, address);
      });
  browser->Attach(host, main);
  open->browser = browser;
  {
    // The record has to be in the map before SetUpSession, since Resize looks it up there, and so
    // does Close when the set-up fails.
    std::lock_guard<std::mutex> guard(openLock_);
    open_[sessionId] = open;
  }
  if (!SetUpSession(*open, window.transparent_painting_enabled)) {
    Log("cannot set up the page's session");
    Close(sessionId);
    return;
  }
  if (app_) {
    if (auto page = app_->GetRenderProcessHandler()) page->OnBrowserCreated(browser);
  }
  if (auto life = client->GetLifeSpanHandler()) life->OnAfterCreated(browser);
  if (!url.empty()) Navigate(sessionId, targetId, url);
  // Navigate only posts its work, so this Tick comes first and starts the drawing loop. Without an
  // address it still gets the blank page drawn.
  Tick(sessionId);
}

bool ChromiumRuntime::SetUpSession(Open& open, bool transparent) {
  const std::string& session = open.browser->sessionId();
  Json::Value binding;
  binding["name"] = PageScript::kBindingName;
  Json::Value script;
  // The script is built from the extension code registered so far and is run by Chromium in each
  // new document before the page's own scripts.
  script["source"] = PageScript::Build(extensionCode_);
  Json::Value background;
  background["color"]["r"] = 255;
  background["color"]["g"] = 255;
  background["color"]["b"] = 255;
  // Alpha 0 lets the view behind show through where the page paints no background; 1 gives opaque
  // white.
  background["color"]["a"] = transparent ? 0 : 1;
  Json::Value focus;
  focus["enabled"] = true;
  // Enabling Runtime also reports the contexts that exist already, so the blank document gets its
  // context through OnContextEvent like later ones.
  const std::pair<const char*, Json::Value> steps[] = {
      {"Page.enable", Json::Value()},
      {"Runtime.addBinding", binding},
      {"Page.addScriptToEvaluateOnNewDocument", script},
      {"Runtime.enable", Json::Value()},
      {"Network.enable", Json::Value()},
      {"Emulation.setDefaultBackgroundColorOverride", background},
      {"Emulation.setFocusEmulationEnabled", focus},
  };
  // The steps run one after another and the first failure ends the set-up. With seven steps of at
  // most 10 seconds, thread_ can be held here for up to 70 seconds.
  for (const auto& [method, params] : steps) {
    const DevToolsReply reply = connection_->Call(method, params, session, kStepLimit);
    if (!reply.ok) {
      Log(std::string(method) + " failed: " + reply.error);
      return false;
    }
  }
  Resize(session);
  return true;
}

void ChromiumRuntime::Navigate(const std::string& sessionId, const std::string& frameId,
                               const CefString& url) {
  // Posting lets a frame ask for a navigation from another thread, and the browser is looked up
  // only when the work runs.
  thread_.Post([this, sessionId, frameId, url] {
    auto open = Find(sessionId);
    if (!open || !running_) return;
    Json::Value params;
    params["url"] = CefStringToUtf8(url);
    params["frameId"] = frameId;
    connection_->Send("Page.navigate", params, sessionId);
    // The pump is invalidated before the kick, so that the Tick which follows already takes the
    // navigation into account.
    open->pump.Invalidate();
    Kick(sessionId);
  });
}

void ChromiumRuntime::Resize(const std::string& sessionId) {
  auto open = Find(sessionId);
  if (!open || !running_) return;
  CefRect rect{0, 0, 1, 1};
  if (auto render = open->client->GetRenderHandler()) render->GetViewRect(open->browser, rect);
  const int width = std::max(1, rect.width);
  const int height = std::max(1, rect.height);
  // Tick calls this for each frame it asks for, so an unchanged size must end here without a
  // message or an invalidated pump.
  if (width == open->width && height == open->height) return;
  open->width = width;
  open->height = height;
  Json::Value metrics;
  metrics["width"] = width;
  metrics["height"] = height;
  // A scale of 1 keeps one page pixel to one device pixel.
  metrics["deviceScaleFactor"] = 1;
  metrics["mobile"] = false;
  connection_->Send("Emulation.setDeviceMetricsOverride", metrics, sessionId);
  open->pump.Invalidate();
}

// Also reached when Chromium reports a detached target. If Forget had closed that target itself,
// the record is already gone and nothing happens twice.
void ChromiumRuntime::Close(const std::string& sessionId) {
  auto open = Find(sessionId);
  if (!open || open->closing) return;
  Forget(sessionId);
}

void ChromiumRuntime::Forget(const std::string& sessionId) {
  auto open = Find(sessionId);
  if (!open) return;
  open->closing = true;
  {
    std::lock_guard<std::mutex> guard(openLock_);
    // The record is erased before the handlers below are called, so a handler that asks to close
    // the browser again finds nothing. The local pointer keeps the record alive until the end.
    open_.erase(sessionId);
  }
  if (running_) {
    Json::Value close;
    close["targetId"] = open->browser->targetId();
    connection_->Send("Target.closeTarget", close, "");
  }
  // The page side is told of its released contexts before the client hears OnBeforeClose, while
  // the browser still has its frames.
  ReleaseContexts(*open, open->browser->Frames());
  if (auto life = open->client->GetLifeSpanHandler()) life->OnBeforeClose(open->browser);
}

void ChromiumRuntime::ReleaseContexts(Open& open,
                                      const std::vector<CefRefPtr<ChromiumFrame>>& frames) {
  for (const auto& frame : frames) {
    auto context = frame->context();
    if (!context) continue;
    if (app_) {
      if (auto page = app_->GetRenderProcessHandler())
        page->OnContextReleased(open.browser, frame, context);
    }
    // The context is dropped only after the handler has seen it. A later release of the same frame
    // then finds none, so a context is not reported twice.
    frame->SetContext(nullptr);
  }
}

bool ChromiumRuntime::Deliver(CefRefPtr<CefBrowser> from, cef_process_id_t target,
                              CefRefPtr<CefProcessMessage> message) {
  // The cast holds because the browsers handed to callbacks here are ChromiumBrowser objects made
  // by MakeBrowser.
  auto* browser = static_cast<ChromiumBrowser*>(from.get());
  const std::string sessionId = browser->sessionId();
  thread_.Post([this, sessionId, target, message] {
    auto open = Find(sessionId);
    if (!open) return;
    // The process ids name the two sides, not real processes. A message to PID_BROWSER comes from
    // the page side and is reported with PID_RENDERER as its source; the other direction is the
    // mirror of this.
    if (target == PID_BROWSER) {
      open->client->OnProcessMessageReceived(open->browser, PID_RENDERER, message);
    } else if (app_) {
      if (auto page = app_->GetRenderProcessHandler())
        page->OnProcessMessageReceived(open->browser, PID_BROWSER, message);
    }
  });
  return true;
}

// --- Frames of pixels ---------------------------------------------------------------------

void ChromiumRuntime::Tick(const std::string& sessionId) {
  auto open = Find(sessionId);
  // Returning here schedules nothing. For a frame in flight its answer or its time limit carries
  // the loop on, and for a hidden browser the kick on showing it does.
  if (!open || !running_ || open->hidden || open->framing) return;
  // One begin-frame is in flight at a time across the browsers. Another browser that is due tries
  // again after its own interval.
  if (!framingSession_.empty()) {
    ScheduleTick(*open, open->pump.interval());
    return;
  }
  // The view's size may have been set before the browser was known to its handler, which
  // then never reports it: every frame checks it.
  Resize(sessionId);
  const bool screenshot = open->pump.NextWantsScreenshot();
  // An object value is written as {} when it stays empty, where a default Json::Value would be
  // written as null.
  Json::Value params(Json::objectValue);
  if (screenshot) params["screenshot"]["format"] = "png";
  open->framing = true;
  // The serial ties an answer or a time limit to the request it belongs to. An older one can then
  // be told from the current frame.
  const int serial = ++open->frameSerial;
  framingSession_ = sessionId;
  framingSerial_ = serial;
  const bool sent =
      connection_->Send("HeadlessExperimental.beginFrame", params, sessionId,
                        [this, sessionId, serial, screenshot](const DevToolsReply& reply) {
                          thread_.Post([this, sessionId, serial, screenshot, reply] {
                            FrameAnswered(sessionId, serial, screenshot, reply);
                          });
                        });
  if (!sent) {
    // Nothing will answer a request that was not sent, so the shared slot is freed at once. No
    // further tick is scheduled until something kicks the browser.
    open->framing = false;
    FrameDone(sessionId, serial);
    return;
  }
  // A page between two documents may leave a begin-frame unanswered: it is given up on.
  thread_.PostDelayed(kFrameLimit, [this, sessionId, serial] {
    // The slot is freed before the browser is looked up, because a browser closed in the meantime
    // would otherwise hold up the others for good.
    FrameDone(sessionId, serial);
    auto waiting = Find(sessionId);
    // An answered frame needs no rescue. If frame 7 was answered and 8 is now in flight, the timer
    // of 7 sees 8 and leaves it alone.
    if (!waiting || !waiting->framing || waiting->frameSerial != serial) return;
    waiting->framing = false;
    waiting->pump.Invalidate();
    Tick(sessionId);
  });
}

void ChromiumRuntime::FrameDone(const std::string& sessionId, int serial) {
  // Only the request that holds the slot may free it; a late answer from one browser must not
  // release a frame that another has since begun.
  if (framingSession_ == sessionId && framingSerial_ == serial) framingSession_.clear();
}

void ChromiumRuntime::FrameAnswered(const std::string& sessionId, int serial, bool screenshot,
                                    const DevToolsReply& reply) {
  FrameDone(sessionId, serial);
  auto open = Find(sessionId);
  // An answer to an earlier request than the last one is dropped, so it neither paints nor
  // schedules a second loop.
  if (!open || open->frameSerial != serial) return;
  open->framing = false;
  const bool damaged =
      reply.ok && reply.result["hasDamage"].isBool() && reply.result["hasDamage"].asBool();
  std::string png = Text(reply.result["screenshotData"]);
  // The base64 texts are compared as they came, which needs no decoding. The result only informs
  // the pump; a picture that came is painted whether it changed or not.
  const bool changed = !png.empty() && png != open->picture;
  open->pump.Answered(damaged, screenshot && !png.empty(), changed);
  if (!png.empty()) {
    Paint(*open, png);
    // The text is moved only after Paint has read it.
    open->picture = std::move(png);
  }
  ScheduleTick(*open, open->pump.interval());
}

void ChromiumRuntime::ScheduleTick(Open& open, std::chrono::milliseconds delay) {
  const std::string sessionId = open.browser->sessionId();
  // The tick remembers the serial of this moment. If it is 4 and a kick raises it to 5 before the
  // delay is over, the old tick does nothing, so kicks do not pile up loops.
  const int serial = open.tickSerial;
  thread_.PostDelayed(delay, [this, sessionId, serial] {
    auto open = Find(sessionId);
    if (open && open->tickSerial == serial) Tick(sessionId);
  });
}

void ChromiumRuntime::Kick(const std::string& sessionId) {
  auto open = Find(sessionId);
  if (!open) return;
  // Waiting ticks are dropped and one is run now. If a begin-frame is still in flight, Tick
  // returns at once, and the answer schedules the next tick under the new serial.
  ++open->tickSerial;
  Tick(sessionId);
}

void ChromiumRuntime::Paint(Open& open, const std::string& png) {
  // The screenshot is base64 text around a PNG. If either step fails or no frame comes out, the
  // client is not called and its view keeps what it showed before.
  const auto bytes = DecodeBase64(png);
  image::DecodedImage image;
  std::string error;
  if (!bytes || !image::PngDecoder::Decode(bytes->data(), bytes->size(), &image, &error) ||
      image.frames.empty()) {
    Log("a frame of the page could not be read: " + error);
    return;
  }
  auto render = open.client->GetRenderHandler();
  if (!render) return;
  // The whole picture is passed as one changed area. The pixels belong to the local image, so the
  // handler has to copy what it wants to keep before it returns.
  render->OnPaint(open.browser, PET_VIEW, {CefRect{0, 0, image.width, image.height}},
                  image.frames[0].data(), image.width, image.height);
}

// --- Events -------------------------------------------------------------------------------

void ChromiumRuntime::OnPipeEvent(const std::string& method, const Json::Value& params,
                                  const std::string& sessionId) {
  // A dialog halts its page until it is answered. Posted to thread_, the answer would wait behind
  // the work there, which may itself be a call waiting up to 10 seconds for that page.
  if (method == "Page.javascriptDialogOpening") {
    AnswerDialog(params, sessionId);
    return;
  }
  thread_.Post([this, method, params, sessionId] { OnEvent(method, params, sessionId); });
}

void ChromiumRuntime::AnswerDialog(const Json::Value& params, const std::string& sessionId) {
  auto open = Find(sessionId);
  if (!open) return;
  // A page asking to stay is let go: the launcher closes its pages without asking anyone.
  const bool leaving = Text(params["type"]) == "beforeunload";
  if (!leaving) {
    if (auto dialogs = open->client->GetJSDialogHandler()) {
      // The handler is told of the dialog, but its choice in `suppress` is not read, since the
      // answer below is the same either way.
      bool suppress = false;
      dialogs->OnJSDialog(open->browser, CefStringFromUtf8(Text(params["url"])),
                          CefStringFromUtf8(Text(params["message"])), suppress);
    }
  }
  // Nothing shows a dialog: every one is dismissed as soon as it opens.
  Json::Value answer;
  // True for "beforeunload" lets the page be left. Other kinds get false, so a confirm() in the
  // page returns false and a prompt() returns null.
  answer["accept"] = leaving;
  open->connection->Send("Page.handleJavaScriptDialog", answer, sessionId);
}

void ChromiumRuntime::OnEvent(const std::string& method, const Json::Value& params,
                              const std::string& sessionId) {
  // The event was posted, so the runtime may have been shut down before its turn came.
  if (!running_) return;
  // Events without a session id concern the browser as a whole, such as targets that come and go.
  if (sessionId.empty()) {
    OnTargetEvent(method, params);
    return;
  }
  auto open = Find(sessionId);
  if (!open) return;
  // Searching backwards from position 0 tests for a prefix. Runtime.bindingCalled has to be
  // checked ahead of the general "Runtime." prefix, which would match it as well.
  if (method.rfind("Page.", 0) == 0) {
    OnPageEvent(*open, method, params);
  } else if (method == "Runtime.bindingCalled") {
    OnBinding(*open, params);
  } else if (method.rfind("Runtime.", 0) == 0) {
    OnContextEvent(*open, method, params);
  } else if (method.rfind("Network.", 0) == 0) {
    OnNetworkEvent(*open, method, params);
  } else if (method == "Inspector.targetCrashed") {
    if (auto requests = open->client->GetRequestHandler())
      requests->OnRenderProcessTerminated(open->browser, TS_PROCESS_CRASHED);
  }
}

void ChromiumRuntime::OnTargetEvent(const std::string& method, const Json::Value& params) {
  const Json::Value& info = params["targetInfo"];
  if (method == "Target.targetCreated") {
    // A window a page opened past the document script (a form aimed at a new window, say):
    // it is closed at once, never shown.
    if (Text(info["type"]) == "page" && FindByTarget(Text(info["openerId"]))) {
      // A target without an opener gives an empty id, which no open browser has because
      // MakeBrowser refuses an empty target id. It therefore does not get here.
      Json::Value close;
      close["targetId"] = info["targetId"];
      connection_->Send("Target.closeTarget", close, "");
    }
  } else if (method == "Target.targetInfoChanged") {
    if (auto open = FindByTarget(Text(info["targetId"]))) TitleChanged(*open, Text(info["title"]));
  } else if (method == "Target.detachedFromTarget") {
    // The page went on its own (its process ended for good).
    Close(Text(params["sessionId"]));
  }
}

void ChromiumRuntime::TitleChanged(Open& open, const std::string& title) {
  // The title arrives by two ways, from Chromium's target events and from the page script's
  // "title" message. This check keeps the same title from being reported twice.
  if (title == open.title) return;
  open.title = title;
  if (auto display = open.client->GetDisplayHandler())
    display->OnTitleChange(open.browser, CefStringFromUtf8(title));
}

CefRefPtr<ChromiumFrame> ChromiumRuntime::FrameFor(Open& open, const std::string& frameId) {
  // A frame is made at its first mention, whichever event brings it, so handlers need not rely on
  // Page.frameAttached having come before. Frames made here are child frames; the main one was
  // attached by MakeBrowser.
  if (auto known = open.browser->FrameOf(frameId)) return known;
  const std::string sessionId = open.browser->sessionId();
  auto frame = std::make_shared<ChromiumFrame>(
      nextFrameId_++, frameId, false, open.browser,
      [this, sessionId](const std::string& id, const CefString& address) {
        Navigate(sessionId, id, address);
      });
  open.browser->AddFrame(frame);
  return frame;
}

void ChromiumRuntime::OnPageEvent(Open& open, const std::string& method,
                                  const Json::Value& params) {
  auto display = open.client->GetDisplayHandler();
  auto load = open.client->GetLoadHandler();
  if (method == "Page.frameAttached") {
    FrameFor(open, Text(params["frameId"]));
  } else if (method == "Page.frameDetached") {
    const std::string frameId = Text(params["frameId"]);
    if (auto frame = open.browser->FrameOf(frameId)) {
      // The context is released while the frame is still listed, so the handler gets a frame that
      // the browser knows.
      ReleaseContexts(open, {frame});
      open.browser->RemoveFrame(frameId);
    }
  } else if (method == "Page.frameStartedLoading") {
    const std::string frameId = Text(params["frameId"]);
    // A new load starts without the failure of the one before; otherwise its OnLoadEnd would be
    // held back.
    open.failed[frameId] = false;
    if (load && frameId == open.browser->targetId())
      load->OnLoadingStateChange(open.browser, true, false, false);
  } else if (method == "Page.frameNavigated") {
    const Json::Value& described = params["frame"];
    auto frame = FrameFor(open, Text(described["id"]));
    // The protocol gives the fragment apart from the address: a page ending in "/help" with the
    // fragment "#top" is reported as "/help#top".
    const CefString url =
        CefStringFromUtf8(Text(described["url"]) + Text(described["urlFragment"]));
    frame->SetURL(url);
    open.navigated[frame->frameId()] = true;
    // The new document is drawn soon: its picture is asked for at once.
    if (frame->IsMain()) {
      open.pump.Invalidate();
      Kick(open.browser->sessionId());
    }
    if (display) display->OnAddressChange(open.browser, frame, url);
    if (load) load->OnLoadStart(open.browser, frame);
  } else if (method == "Page.navigatedWithinDocument") {
    auto frame = FrameFor(open, Text(params["frameId"]));
    const CefString url = CefStringFromUtf8(Text(params["url"]));
    frame->SetURL(url);
    if (display) display->OnAddressChange(open.browser, frame, url);
  } else if (method == "Page.frameStoppedLoading") {
    const std::string frameId = Text(params["frameId"]);
    auto frame = open.browser->FrameOf(frameId);
    // A navigation inside the document starts and stops loading too, with no new document.
    const bool navigated = std::exchange(open.navigated[frameId], false);
    // A failed document has already been reported through OnLoadError and gets no OnLoadEnd
    // besides.
    if (load && frame && navigated && !open.failed[frameId]) {
      const auto status = open.statuses.find(frameId);
      // The status is 0 when no document response was recorded for the frame.
      load->OnLoadEnd(open.browser, frame, status != open.statuses.end() ? status->second : 0);
    }
    // The loading state is reported for the main frame alone, so a child frame that finishes does
    // not end the page's loading state.
    if (load && frameId == open.browser->targetId())
      load->OnLoadingStateChange(open.browser, false, false, false);
  }
}

void ChromiumRuntime::OnNetworkEvent(Open& open, const std::string& method,
                                     const Json::Value& params) {
  const std::string requestId = Text(params["requestId"]);
  if (method == "Network.requestWillBeSent") {
    // Only requests for documents are remembered. Those for images, scripts and the like are not
    // in the map and are ignored when their later events come.
    if (Text(params["type"]) == "Document")
      open.documentFrames[requestId] = Text(params["frameId"]);
    return;
  }
  const auto document = open.documentFrames.find(requestId);
  if (document == open.documentFrames.end()) return;
  // This has to be a copy, because erasing the entry below destroys the text that the iterator
  // refers to.
  const std::string frameId = document->second;
  if (method == "Network.responseReceived") {
    open.statuses[frameId] = params["response"]["status"].asInt();
  } else if (method == "Network.loadingFailed") {
    open.documentFrames.erase(document);
    auto frame = open.browser->FrameOf(frameId);
    auto load = open.client->GetLoadHandler();
    if (!frame || !load) return;
    // The mark makes Page.frameStoppedLoading skip OnLoadEnd for this document.
    open.failed[frameId] = true;
    const std::string text = Text(params["errorText"]);
    load->OnLoadError(open.browser, frame, ErrorCodeOf(text), CefStringFromUtf8(text),
                      frame->GetURL());
  } else if (method == "Network.loadingFinished") {
    open.documentFrames.erase(document);
  }
}

// Finds the frame whose current context has this id. The result is null once that context was
// released, so late events and binding calls from an old document are dropped by the callers.
CefRefPtr<ChromiumFrame> ChromiumRuntime::FrameOfContext(Open& open, int contextId) {
  for (const auto& frame : open.browser->Frames()) {
    auto context = frame->context();
    if (context && context->contextId() == contextId) return frame;
  }
  return nullptr;
}

void ChromiumRuntime::OnContextEvent(Open& open, const std::string& method,
                                     const Json::Value& params) {
  if (method == "Runtime.executionContextCreated") {
    const Json::Value& context = params["context"];
    const Json::Value& aux = context["auxData"];
    // Only the page's own script context counts. Isolated worlds in the same frame are not the
    // default one and get no PageContext.
    if (!aux["isDefault"].asBool()) return;
    auto frame = FrameFor(open, Text(aux["frameId"]));
    // A frame holds one context at a time, so one that is still there is released before the new
    // one takes its place.
    if (frame->context()) ReleaseContexts(open, {frame});
    const int contextId = context["id"].asInt();
    // The channel is bound to this session and context id, so a new document in the same frame
    // needs a channel of its own.
    auto channel =
        std::make_shared<PageFunctionChannel>(connection_, open.browser->sessionId(), contextId);
    frame->SetContext(std::make_shared<PageContext>(contexts_, contextId, std::move(channel), frame,
                                                    open.browser));
  } else if (method == "Runtime.executionContextDestroyed") {
    if (auto frame = FrameOfContext(open, params["executionContextId"].asInt()))
      ReleaseContexts(open, {frame});
  } else if (method == "Runtime.executionContextsCleared") {
    // Clearing names no single context, so the frames of this browser give up theirs together.
    ReleaseContexts(open, open.browser->Frames());
  }
}

void ChromiumRuntime::OnBinding(Open& open, const Json::Value& params) {
  // The page may have other bindings; only calls to the one that the page script uses are read.
  if (Text(params["name"]) != PageScript::kBindingName) return;
  auto frame = FrameOfContext(open, params["executionContextId"].asInt());
  if (!frame) return;
  Json::CharReaderBuilder builder;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  const std::string payload = Text(params["payload"]);
  Json::Value message;
  std::string errors;
  // The payload comes from the page and may be any text, so one that does not parse or is not an
  // object is dropped.
  if (!reader->parse(payload.data(), payload.data() + payload.size(), &message, &errors) ||
      !message.isObject())
    return;
  const std::string kind = Text(message["k"]);
  if (kind == "native" && extension_ && message["args"].isArray()) {
    auto context = frame->context();
    CefV8ValueList arguments;
    for (const Json::Value& encoded : message["args"]) {
      arguments.push_back(PageValue::Decode(encoded, context->channel()));
    }
    CefRefPtr<CefV8Value> retval;
    CefString exception;
    // The context is entered around the call so that CurrentContext returns it to the handler, and
    // left again before an error is raised.
    context->Enter();
    const bool done = extension_->Execute(CefStringFromUtf8(Text(message["name"])), nullptr,
                                          arguments, retval, exception);
    context->Exit();
    // A binding call gives the page no result, so retval goes no further. An exception text is
    // passed to the page only when the handler returned false.
    if (!done && !exception.empty()) context->channel()->RaiseError(CefStringToUtf8(exception));
  } else if (kind == "popup") {
    if (auto life = open.client->GetLifeSpanHandler()) {
      // This only informs the client of the attempt; no browser is made for it here. The gesture
      // counts only when the message holds a real boolean true.
      life->OnBeforePopup(open.browser, frame, CefStringFromUtf8(Text(message["url"])),
                          CefStringFromUtf8(Text(message["target"])),
                          message["gesture"].isBool() && message["gesture"].asBool());
    }
  } else if (kind == "title" && frame->IsMain()) {
    // Taken from the main frame alone, since a title from a child frame would replace that of the
    // page.
    TitleChanged(open, Text(message["title"]));
  } else if (kind == "focus" && app_) {
    // The page side gets a fresh node for each focus message, and an `editable` that is missing or
    // not a boolean counts as not editable.
    if (auto page = app_->GetRenderProcessHandler()) {
      page->OnFocusedNodeChanged(open.browser, frame,
                                 std::make_shared<FocusedNode>(message["editable"].isBool() &&
                                                               message["editable"].asBool()));
    }
  }
}

}  // namespace platform
