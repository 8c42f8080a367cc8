#include "tools/content_server/server_options.h"

#include <charconv>
#include <map>

namespace content_server {
namespace {

const std::map<std::string, Fault>& FaultNames() {
  static const std::map<std::string, Fault> names = {
      {"ignore-range", Fault::kIgnoreRange},
      {"wrong-range", Fault::kWrongRange},
      {"drop", Fault::kDrop},
      {"404", Fault::kStatus404},
      {"404-empty", Fault::kStatus404Bare},
      {"500", Fault::kStatus500},
      {"500-empty", Fault::kStatus500Bare},
      {"not-json", Fault::kNotJson},
      {"slow", Fault::kSlow},
  };
  return names;
}

bool ParseNumber(const std::string& text, int64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= 0;
}

}  // namespace

const char* ServerUsage() {
  return "usage: content_server --root DIR [--port N] [--bind ADDR] [--directory-answer FILE]\n"
         "         [--log FILE] [--tls-cert FILE --tls-key FILE] [--threads N]\n"
         "         [--fault MODE]... [--drop-after BYTES] [--rate BYTES_PER_SECOND]\n"
         "         [--redirect PREFIX=URL]...\n"
         "  MODE: ignore-range wrong-range drop 404 404-empty 500 500-empty not-json slow\n"
         "  --port 0 (the default) picks a free port; the server prints \"port N\" once it\n"
         "  listens. Every request is logged as: METHOD TARGET range=FIRST-LAST|none\n";
}

bool ParseServerOptions(const std::vector<std::string>& args, ServerOptions& out,
                        std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (i + 1 >= args.size()) {
      error = "missing value for " + name;
      return false;
    }
    const std::string& value = args[++i];
    int64_t number = 0;
    const bool numeric = ParseNumber(value, number);
    if (name == "--root") {
      out.root = value;
    } else if (name == "--bind") {
      out.bindAddress = value;
    } else if (name == "--directory-answer") {
      out.directoryAnswer = value;
    } else if (name == "--log") {
      out.logPath = value;
    } else if (name == "--tls-cert") {
      out.tlsCert = value;
    } else if (name == "--tls-key") {
      out.tlsKey = value;
    } else if (name == "--fault") {
      auto found = FaultNames().find(value);
      if (found == FaultNames().end()) {
        error = "unknown fault mode: " + value;
        return false;
      }
      out.faults.insert(found->second);
    } else if (name == "--redirect" && value.find('=') != std::string::npos) {
      const size_t equals = value.find('=');
      out.redirects.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    } else if (name == "--port" && numeric && number <= 65535) {
      out.port = static_cast<int>(number);
    } else if (name == "--threads" && numeric && number > 0 && number <= 1024) {
      out.threads = static_cast<int>(number);
    } else if (name == "--drop-after" && numeric) {
      out.dropAfter = number;
    } else if (name == "--rate" && numeric && number > 0) {
      out.rate = number;
    } else {
      error = "bad argument: " + name + " " + value;
      return false;
    }
  }
  if (out.root.empty()) {
    error = "--root is required";
    return false;
  }
  if (out.tlsCert.empty() != out.tlsKey.empty()) {
    error = "--tls-cert and --tls-key go together";
    return false;
  }
  return true;
}

}  // namespace content_server
