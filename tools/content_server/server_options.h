#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace content_server {

// The misbehaviours the server can be told to show. Several may be combined.
enum class Fault {
  kIgnoreRange,    // answer a ranged GET with 200 and the whole file
  kWrongRange,     // answer a ranged GET with 206 for a range other than the one asked
  kDrop,           // close the connection after --drop-after body bytes
  kStatus404,      // 404 with an HTML body
  kStatus404Bare,  // 404 without a body
  kStatus500,      // 500 with an HTML body
  kStatus500Bare,  // 500 without a body
  kNotJson,        // 200 with a body that is not JSON
  kSlow,           // send the body at --rate bytes per second
};

struct ServerOptions {
  std::string root;
  std::string bindAddress = "127.0.0.1";
  int port = 0;
  std::string directoryAnswer;  // file whose content answers "get/urls"
  std::string logPath;          // empty: log to stdout
  std::string tlsCert;
  std::string tlsKey;
  std::set<Fault> faults;
  // GETs whose path starts with the first text are answered 302 to the second text followed by
  // the rest of the path.
  std::vector<std::pair<std::string, std::string>> redirects;
  int64_t dropAfter = 0;
  int64_t rate = 65536;
  int threads = 64;

  bool Has(Fault fault) const { return faults.count(fault) != 0; }
};

// Reads the command line; on a bad argument returns false with the reason in error.
[[nodiscard]] bool ParseServerOptions(const std::vector<std::string>& args, ServerOptions& out,
                                      std::string& error);

// The usage text printed for --help and bad arguments.
const char* ServerUsage();

}  // namespace content_server
