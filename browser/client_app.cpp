/*
 * Connects the runtime's callbacks to the launcher in both kinds of process. In the browser
 * process it sets switches and cookie schemes; on the page side it installs the script object, and
 * calls made through that object reach the bridge by way of CefJSHandler. The same bridge then
 * receives the answers and function calls that arrive as process messages, so one instance has to
 * serve the handler, the messages and the clean-up of released contexts.
 */
#include "browser/client_app.h"

#include "browser/cef_js_bridge.h"
#include "browser/cef_js_handler.h"
#include "browser/cef_manager.h"
#include "platform/browser/cef_browser.h"
#include "platform/browser/cef_command_line.h"
#include "platform/browser/cef_cookie_manager.h"
#include "platform/browser/cef_dom_node.h"
#include "platform/browser/cef_frame.h"
#include "platform/browser/cef_process_message.h"
#include "platform/browser/cef_v8_context.h"

namespace comp {

// "call" hands a page's arguments to the native "call": a callback as the first argument
// means no parameters; otherwise the first argument goes as its JSON text with the second as
// the callback.
const char16_t ClientApp::kExtensionCode[] =
    u"var RazUduRazOzedidov;\n"
    u"if (!RazUduRazOzedidov) RazUduRazOzedidov = {};\n"
    u"(function() {\n"
    u"  RazUduRazOzedidov.call = function(name, first, second) {\n"
    u"    native function call();\n"
    u"    if (typeof first === 'function') return call(name, first);\n"
    u"    return call(name, JSON.stringify(first), second);\n"
    u"  };\n"
    u"  RazUduRazOzedidov.register = function(name, callback) {\n"
    u"    native function register();\n"
    u"    return register(name, callback);\n"
    u"  };\n"
    u"})();\n";

void ClientApp::OnBeforeCommandLineProcessing(const CefString& processType,
                                              CefRefPtr<CefCommandLine> commandLine) {
  // The process type is empty only for the browser process; helper processes keep their command
  // line as it is.
  if (!processType.empty()) return;
  commandLine->AppendSwitch(u"process-per-site");
  commandLine->AppendSwitch(u"disable-gpu");
  commandLine->AppendSwitch(u"disable-gpu-compositing");
  // The flag is read from the manager, so it has to be set before the runtime starts and asks for
  // the switches.
  if (CefManager::GetInstance().offscreen_rendering()) {
    commandLine->AppendSwitch(u"disable-surfaces");
    commandLine->AppendSwitch(u"enable-begin-frame-scheduling");
  }
}

void ClientApp::OnRegisterCustomSchemes() {
  // Only collected here; OnContextInitialized hands the list over once a global cookie manager can
  // be had.
  cookieable_schemes_.push_back(u"http");
  cookieable_schemes_.push_back(u"https");
}

CefRefPtr<CefBrowserProcessHandler> ClientApp::GetBrowserProcessHandler() {
  // Works only while a shared_ptr owns the object, as the one made in CefManager::Initialize does.
  return shared_from_this();
}

CefRefPtr<CefRenderProcessHandler> ClientApp::GetRenderProcessHandler() {
  return shared_from_this();
}

void ClientApp::OnContextInitialized() {
  if (auto cookies = CefCookieManager::GetGlobalManager())
    cookies->SetSupportedSchemes(cookieable_schemes_);
}

void ClientApp::MakeBridge() {
  // Called from two runtime callbacks, whichever comes first. A second bridge would split the
  // tables: the script handler would go on using the old one while the answers went to the new
  // one.
  if (!render_bridge_) render_bridge_ = std::make_shared<CefJSBridge>();
}

void ClientApp::OnWebKitInitialized() {
  // The handler below takes its own shared pointer to the bridge, so the bridge must exist before
  // the extension is registered.
  MakeBridge();
  CefRegisterExtension(u"v8/extern", kExtensionCode,
                       std::make_shared<CefJSHandler>(render_bridge_));
}

void ClientApp::OnBrowserCreated(CefRefPtr<CefBrowser>) { MakeBridge(); }

void ClientApp::OnContextReleased(CefRefPtr<CefBrowser>, CefRefPtr<CefFrame> frame,
                                  CefRefPtr<CefV8Context>) {
  if (!render_bridge_) return;
  render_bridge_->DropContextCallbacks(frame->GetV8Context());
  render_bridge_->DropFrameJsFunctions(frame);
}

void ClientApp::OnFocusedNodeChanged(CefRefPtr<CefBrowser> browser, CefRefPtr<CefFrame>,
                                     CefRefPtr<CefDOMNode> node) {
  const bool editable = node && node->IsEditable();
  // Only a change is sent. Moving from one text field to another stays silent, and so does a first
  // focus on a plain node, because the flag starts as false.
  if (editable == last_node_editable_) return;
  last_node_editable_ = editable;
  auto message = CefProcessMessage::Create(u"FocusedNodeChanged");
  message->GetArgumentList().SetBool(0, editable);
  browser->SendProcessMessage(PID_BROWSER, message);
}

bool ClientApp::OnProcessMessageReceived(CefRefPtr<CefBrowser> browser, cef_process_id_t,
                                         CefRefPtr<CefProcessMessage> message) {
  if (!render_bridge_) return false;
  const CefListValue& arguments = message->GetArgumentList();
  if (message->GetName() == u"ExecuteJsCallback") {
    render_bridge_->RunJsCallback(arguments.GetInt(0), arguments.GetBool(1),
                                  arguments.GetString(2));
  } else if (message->GetName() == u"CallJsFunction") {
    // The arguments are the function name, its parameters, the native callback id and the frame
    // id, in that order. A negative frame id means the main frame; when the frame is not found,
    // the call is dropped without an answer.
    const int frameId = arguments.GetInt(3);
    CefRefPtr<CefFrame> frame = frameId < 0 ? browser->GetMainFrame() : browser->GetFrame(frameId);
    if (frame) {
      render_bridge_->RunJsFunction(arguments.GetString(0), arguments.GetString(1), frame,
                                    arguments.GetInt(2));
    }
  }
  return false;
}

}  // namespace comp
