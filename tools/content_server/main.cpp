// Test and demo content server; see ServerUsage() for the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/content_server/content_server.h"
#include "tools/content_server/server_options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(content_server::ServerUsage(), stdout);
    return 0;
  }
  content_server::ServerOptions options;
  std::string error;
  if (!content_server::ParseServerOptions(args, options, error)) {
    std::fprintf(stderr, "content_server: %s\n%s", error.c_str(), content_server::ServerUsage());
    return 2;
  }
  content_server::ContentServer server(std::move(options));
  if (!server.Run(error)) {
    std::fprintf(stderr, "content_server: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
