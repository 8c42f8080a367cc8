/*
 * Serves the download manager settings from public fields that a test sets, and keeps what the
 * manager posts and reports in two lists for the test to compare. Nothing is locked, so the lists
 * may be read only while no other thread calls the host.
 */
#pragma once

#include <string>
#include <vector>

#include "update/download_host.h"

// A DownloadHost that records what the download manager posts and reports.
class RecordingHost : public DownloadHost {
 public:
  struct Post {
    uint32_t message;
    int64_t wParam;
    int64_t lParam;
  };

  // Mode 0 gets gameLimit, every other mode preLimit.
  SpeedLimit GetSpeedLimit(int mode) override { return mode == 0 ? gameLimit : preLimit; }
  EndpointOverrides GetEndpointOverrides() override { return overrides; }
  bool UseWebExtraParam() override { return webExtraParam; }
  DownloadLog GetDownloadLog() override { return log; }
  void SetDownloadLog(const DownloadLog& value) override { log = value; }
  void PostToMainWindow(uint32_t message, int64_t wParam, int64_t lParam) override {
    posts.push_back({message, wParam, lParam});
  }
  // The two unnamed arguments are dropped, and the action type moves to the front: type "a", speed
  // "1" and size "2" give "event:a:1:2".
  void ReportLauncherEvent(const std::string&, const std::string& speed, const std::string& size,
                           const std::string& actionType, const std::string&) override {
    events.push_back("event:" + actionType + ":" + speed + ":" + size);
  }
  void ReportLauncherDetail(const std::string& actionId, const std::string& speed,
                            const std::string& size, const std::string& time) override {
    events.push_back("detail:" + actionId + ":" + speed + ":" + size + ":" + time);
  }
  void ReportActivity(const std::string& eventName, const std::string& speed,
                      const std::string& size, const std::string& time) override {
    events.push_back("activity:" + eventName + ":" + speed + ":" + size + ":" + time);
  }

  // Copies in posting order; empty when the message was never posted.
  std::vector<Post> PostsOf(uint32_t message) const {
    std::vector<Post> found;
    for (const Post& post : posts) {
      if (post.message == message) found.push_back(post);
    }
    return found;
  }

  SpeedLimit gameLimit;
  SpeedLimit preLimit;
  EndpointOverrides overrides;
  bool webExtraParam = false;
  DownloadLog log;
  std::vector<Post> posts;
  // One list for all three kinds of report, so their order among each other shows; the prefix
  // tells them apart.
  std::vector<std::string> events;
};
