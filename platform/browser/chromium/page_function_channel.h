// The way to a page's script context for the page-side values of the Chromium runtime: calls
// a page function kept by the document script, lets one go, and raises an error in the page.
#pragma once

#include <json/json.h>

#include <memory>
#include <optional>
#include <string>

namespace platform {

class DevToolsConnection;

class PageFunctionChannel {
 public:
  PageFunctionChannel(std::shared_ptr<DevToolsConnection> connection, std::string sessionId,
                      int contextId)
      : connection_(std::move(connection)),
        sessionId_(std::move(sessionId)),
        contextId_(contextId) {}

  // Calls the kept function with the encoded arguments and waits for its encoded result;
  // none when the call failed or threw. The runtime's thread.
  std::optional<Json::Value> Invoke(int function, const Json::Value& arguments);
  // The page may forget the function. Any thread; not waited for.
  void Release(int function);
  // Throws an error with the text in the page, outside any script of it. Not waited for.
  void RaiseError(const std::string& text);

 private:
  void Evaluate(const std::string& expression);

  const std::shared_ptr<DevToolsConnection> connection_;
  const std::string sessionId_;
  const int contextId_;
};

}  // namespace platform
