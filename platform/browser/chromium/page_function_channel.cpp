#include "platform/browser/chromium/page_function_channel.h"

#include "platform/browser/chromium/devtools_connection.h"
#include "platform/browser/chromium/page_script.h"

namespace platform {

namespace {

// A page function may run for a while (a dialog, a slow script); it is not waited for longer.
constexpr std::chrono::milliseconds kInvokeLimit(5000);

std::string JsonText(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Json::writeString(builder, value);
}

}  // namespace

std::optional<Json::Value> PageFunctionChannel::Invoke(int function, const Json::Value& arguments) {
  Json::Value params;
  params["expression"] = std::string(PageScript::kHelperName) + ".invoke(" +
                         std::to_string(function) + "," + JsonText(arguments) + ")";
  params["contextId"] = contextId_;
  params["returnByValue"] = true;
  const DevToolsReply reply =
      connection_->Call("Runtime.evaluate", params, sessionId_, kInvokeLimit);
  if (!reply.ok || reply.result.isMember("exceptionDetails")) return std::nullopt;
  const Json::Value& value = reply.result["result"]["value"];
  if (!value.isObject() || value["t"] == "x") return std::nullopt;
  return value;
}

void PageFunctionChannel::Release(int function) {
  Evaluate(std::string(PageScript::kHelperName) + ".release(" + std::to_string(function) + ")");
}

void PageFunctionChannel::RaiseError(const std::string& text) {
  Evaluate(std::string(PageScript::kHelperName) + ".fail(" + JsonText(Json::Value(text)) + ")");
}

void PageFunctionChannel::Evaluate(const std::string& expression) {
  Json::Value params;
  params["expression"] = expression;
  params["contextId"] = contextId_;
  connection_->Send("Runtime.evaluate", params, sessionId_);
}

}  // namespace platform
