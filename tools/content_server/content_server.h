#pragma once

#include <memory>
#include <string>

#include "tools/content_server/request_log.h"
#include "tools/content_server/server_options.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace content_server {

// Serves the files under the root folder (with single byte ranges), the directory answer for
// any path ending in "get/urls", and accepts posts; every answer passes through the configured
// faults, and GETs below a redirected prefix are sent elsewhere. Every request is written to the
// request log.
class ContentServer {
 public:
  explicit ContentServer(ServerOptions options);
  ~ContentServer();

  // Binds, prints "port N" on stdout and serves until the process ends. Returns false with the
  // reason in error when the server cannot start.
  [[nodiscard]] bool Run(std::string& error);

 private:
  // Logs the request and answers it: a GET with a file or the directory answer, a post with a
  // small JSON acknowledgement, either with the configured fault.
  void Answer(const httplib::Request& req, httplib::Response& res, bool post);
  // Answers with the configured error status, if any; true when it did.
  bool AnswerStatusFault(httplib::Response& res) const;
  // Answers a GET below a redirected prefix with 302 to the prefix's target; true when it did.
  bool AnswerRedirect(const std::string& path, httplib::Response& res) const;
  void ServeDirectoryAnswer(httplib::Response& res) const;
  void ServeFile(const std::string& path, const httplib::Request& req, httplib::Response& res);
  void SetBody(httplib::Response& res, std::string body, const char* type) const;

  ServerOptions options_;
  RequestLog log_;
  std::unique_ptr<httplib::Server> server_;
};

}  // namespace content_server
