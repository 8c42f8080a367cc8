#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/update/content_server_process.h"
#include "tests/update/recording_host.h"
#include "update/download_manager.h"

// What the finished callbacks of a test reported, in order.
struct FinishedReport {
  int user;
  int code;
  std::string url;
  std::string message;
};
std::vector<FinishedReport>& FinishedReports();
void RecordFinished(int user, int code, std::string url, std::string message);

// A unique temporary folder, removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Bytes that differ from file to file (a simple generator, seeded).
std::string PatternBytes(size_t size, unsigned seed);
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
std::string Md5OfBytes(const std::string& bytes);
bool FileExists(const std::string& path);

// A served folder, a server over it and a download manager set up for it.
class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Starts a server over served/ with extra arguments; the returned server logs to its own file.
  std::unique_ptr<ContentServerProcess> StartServer(const std::vector<std::string>& extra = {});
  // Initialises the manager with chunks of chunkSize bytes, trusting caBundle when given.
  void InitManager(int64_t chunkSize = 33554432, const std::string& caBundle = "");
  // Puts a file of size bytes under served/name; returns its content.
  std::string Serve(const std::string& name, size_t size, unsigned seed = 1);
  // Pumps until no task is left (bounded by a generous limit so a fault cannot hang the suite).
  void PumpUntilIdle();
  std::string Local(const std::string& name) const { return temp / ("local/" + name); }

  TempFolder temp;
  DownloadSettings settings;  // used by InitManager; tests may change it first
  RecordingHost host;
  std::unique_ptr<DownloadManager> manager;
  std::vector<std::string> servers;  // the base URLs the test's downloads and requests name
  int serverCount = 0;
};
