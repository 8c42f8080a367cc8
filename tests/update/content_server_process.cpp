/*
 * Runs the content server as a child process for the download tests. The constructor spawns it
 * with its standard output on a pipe and reads the chosen port from there, which BaseUrl then puts
 * into the address. What the server was asked is read back from its log file on each call, and the
 * destructor ends the process.
 */
#include "tests/update/content_server_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

extern char** environ;

std::string TestTlsDir() { return TEST_TLS_DIR; }

ContentServerProcess::ContentServerProcess(const std::string& root, const std::string& logPath,
                                           const std::vector<std::string>& extra)
    : logPath_(logPath) {
  std::vector<std::string> args = {
      CONTENT_SERVER_PATH, "--root", root, "--port", "0", "--log", logPath, "--threads", "16"};
  args.insert(args.end(), extra.begin(), extra.end());
  // The pointers refer to the strings in args, so args must not change from here until the spawn;
  // the null pointer ends the list.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop its write end before reading: while it is open, a child that dies would
  // never cause end of file and the read would hang.
  close(out[1]);
  if (spawned != 0) {
    // Keeps the destructor from signalling a process that was never started.
    pid_ = -1;
    close(out[0]);
    return;
  }
  // The server prints "port N" once it listens; the read blocks until then (or until it dies).
  FILE* stream = fdopen(out[0], "r");
  // Port 0 makes ok() false, but pid_ stays set, so the destructor still stops and reaps the
  // child.
  if (!stream || std::fscanf(stream, "port %d", &port_) != 1) port_ = 0;
  if (stream) std::fclose(stream);
}

ContentServerProcess::~ContentServerProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

std::string ContentServerProcess::BaseUrl(bool tls) const {
  return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + "/";
}

std::vector<std::string> ContentServerProcess::LogLines() const {
  std::vector<std::string> lines;
  std::ifstream in(logPath_);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> ContentServerProcess::RangesOf(const std::string& path) const {
  std::vector<std::string> ranges;
  // The text after the path makes the match exact: "/f.bin" does not pick up requests for
  // "/f.bin2".
  const std::string prefix = "GET " + path + " range=";
  for (const std::string& line : LogLines()) {
    if (line.compare(0, prefix.size(), prefix) == 0) ranges.push_back(line.substr(prefix.size()));
  }
  return ranges;
}
