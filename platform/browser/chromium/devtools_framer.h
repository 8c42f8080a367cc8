// The DevTools pipe's framing: each message is one JSON text followed by a NUL byte.
#pragma once

#include <json/json.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DevToolsFramer {
 public:
  // The message's bytes on the pipe.
  static std::string Encode(const Json::Value& message);

  // Takes bytes read from the pipe; returns the messages they completed, in order. A frame
  // that is no JSON object is dropped and counted.
  std::vector<Json::Value> Feed(std::string_view bytes);
  int dropped() const { return dropped_; }

 private:
  std::string pending_;
  int dropped_ = 0;
};

}  // namespace platform
