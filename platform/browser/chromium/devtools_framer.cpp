/*
 * Turns JSON values into NUL-ended texts and a byte stream back into values, keeping an unfinished
 * text in pending_ between calls of Feed.
 */
#include "platform/browser/chromium/devtools_framer.h"

#include <memory>

namespace platform {

std::string DevToolsFramer::Encode(const Json::Value& message) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  std::string text = Json::writeString(builder, message);
  // The writer escapes control characters within strings, so the only NUL is the one added here.
  text.push_back('\0');
  return text;
}

std::vector<Json::Value> DevToolsFramer::Feed(std::string_view bytes) {
  pending_.append(bytes);
  std::vector<Json::Value> messages;
  Json::CharReaderBuilder builder;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  size_t start = 0;
  for (size_t end = pending_.find('\0'); end != std::string::npos;
       end = pending_.find('\0', start)) {
    Json::Value message;
    std::string errors;
    const char* first = pending_.data() + start;
    if (reader->parse(first, pending_.data() + end, &message, &errors) && message.isObject()) {
      messages.push_back(std::move(message));
    } else {
      ++dropped_;
    }
    start = end + 1;
  }
  // With {"a":1}, a NUL and {"b" pending, start is 8: the first text is returned and the last four
  // bytes wait for more.
  pending_.erase(0, start);
  return messages;
}

}  // namespace platform
