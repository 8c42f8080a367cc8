// Answers the window station's requests for this process's windows on a Unix socket in the
// per-user runtime folder. Queries are answered on the server's thread; sends and
// window-manager operations run on the window's thread and answer when it has run them, so a
// hung window never stalls the server.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "platform/station/station_protocol.h"

namespace platform {

class StationServer {
 public:
  StationServer();
  ~StationServer();  // stops the thread and removes the socket
  StationServer(const StationServer&) = delete;
  StationServer& operator=(const StationServer&) = delete;

  bool listening() const { return listenFd_ >= 0; }

 private:
  void Run();
  void Handle(int fd);
  // Answers a query from the window table; false when it needs the window's thread.
  bool AnswerQuery(const StationRequest& request, StationReply* reply);
  // Runs the request on the window's thread; the reply is written when it has run.
  void RunOnOwner(const StationRequest& request, int fd);

  std::string path_;
  int listenFd_ = -1;
  int stopPipe_[2] = {-1, -1};
  std::thread thread_;
};

}  // namespace platform
