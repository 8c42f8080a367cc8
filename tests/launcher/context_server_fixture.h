// A launcher context whose worker runs the transfer engine, with the telemetry track URL
// pointing at a content server on loopback (through save\setting.json), so tests see the
// events the context reports as the server received them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "context_fixture.h"
#include "launcher/launcher_context.h"
#include "tests/update/content_server_process.h"
#include "update/download_manager.h"

class ContextServerTest : public ContextTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.ok());
    std::filesystem::create_directories(SaveFile(""));
    std::ofstream(SaveFile("setting.json"))
        << "{\"TrackURL\": \"" << server_.BaseUrl() << "track\"}";
    context_.LoadEndpointOverrides();
    StartThreads();
    RunOn(base::kThreadWorker, [this] { context_.StartWorker(); });
  }
  void TearDown() override {
    RunOn(base::kThreadWorker, [this] { context_.StopWorker(); });
  }

  std::filesystem::path SaveFile(const std::string& name) const {
    return root_.path() / "launcher" / "save" / name;
  }

  // The bodies the server has seen after the worker built the reported events and sent up to
  // `queued` of the posts waiting in its queue.
  std::vector<std::string> SentBodies(int queued = 1) {
    RunOn(base::kThreadWorker, [queued] {
      for (int i = 0; i < queued; ++i) DownloadManager::GetInstance().SendQueuedJson();
    });
    std::vector<std::string> bodies;
    for (const std::string& line : server_.LogLines()) {
      const size_t body = line.find(" body=");
      if (body != std::string::npos) bodies.push_back(line.substr(body + 6));
    }
    return bodies;
  }

  static void ExpectMember(const std::string& body, const std::string& member) {
    EXPECT_NE(body.find(member), std::string::npos) << body;
  }

  LauncherContext& context_ = LauncherContext::GetInstance();
  ContentServerProcess server_{root_.Sub("www"), root_.Sub("requests.log")};
};
