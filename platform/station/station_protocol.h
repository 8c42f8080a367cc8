// The window station's wire format: one request and one reply per connection, fixed
// little-endian headers followed by UTF-8 text and, for listings, window records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/station/station_client.h"

namespace platform {

enum class StationOp : uint32_t {
  // 1..99 are StationClient::Query values.
  kList = 100,
  kPost = 101,
  kSend = 102,
};

enum class StationStatus : int32_t { kOk = 0, kFailed = 1, kRefused = 2 };

struct StationRequest {
  uint32_t op = 0;
  uint64_t hwnd = 0;
  uint32_t msg = 0;
  uint64_t wParam = 0;
  int64_t lParam = 0;
  std::string text;
};

struct StationReply {
  StationStatus status = StationStatus::kFailed;
  int64_t value = 0;
  std::string text;
  std::vector<StationWindow> windows;
};

// Socket helpers. Reads give up at the deadline (milliseconds from now; negative = none).
bool WriteStationRequest(int fd, const StationRequest& request);
bool ReadStationRequest(int fd, int timeoutMs, StationRequest* request);
bool WriteStationReply(int fd, const StationReply& reply);
bool ReadStationReply(int fd, int timeoutMs, StationReply* reply);
// True when the connected peer runs as the calling user.
bool PeerIsSameUser(int fd);

// Messages that may cross processes: their parameters are plain integers.
bool MayCrossProcesses(uint32_t msg);

}  // namespace platform
