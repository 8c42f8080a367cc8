#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A content server running as a separate process on a free loopback port, stopped when the
// object goes. Every request it answered is in its log.
class ContentServerProcess {
 public:
  // root: folder to serve; logPath: request log; extra: further command-line arguments.
  ContentServerProcess(const std::string& root, const std::string& logPath,
                       const std::vector<std::string>& extra = {});
  ~ContentServerProcess();
  ContentServerProcess(const ContentServerProcess&) = delete;
  ContentServerProcess& operator=(const ContentServerProcess&) = delete;

  bool ok() const { return port_ > 0; }
  int port() const { return port_; }
  // "http://127.0.0.1:PORT/" (or https when tls is set).
  std::string BaseUrl(bool tls = false) const;
  std::vector<std::string> LogLines() const;
  // The "range=" values of the GET requests for path, in order.
  std::vector<std::string> RangesOf(const std::string& path) const;

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string logPath_;
};

// The folder of the generated test certificates (ca.pem, server.pem, server.key, other_ca.pem).
std::string TestTlsDir();
