/*
 * Shared helpers for the download tests: a temporary folder, repeatable file content, a list that
 * collects finish reports, and the fixture that ties them to a server and a manager. A test
 * usually serves a file, starts a server, calls InitManager, queues downloads and pumps until
 * idle, then compares the reports and the files on disk.
 */
#include "tests/update/download_fixture.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/md5_context.h"

// One list for the whole process, because RecordFinished is a plain function without access to the
// fixture; SetUp empties it so that reports do not carry over between tests.
std::vector<FinishedReport>& FinishedReports() {
  static std::vector<FinishedReport> reports;
  return reports;
}

void RecordFinished(int user, int code, std::string url, std::string message) {
  FinishedReports().push_back({user, code, std::move(url), std::move(message)});
}

TempFolder::TempFolder() {
  // mkdtemp replaces the X characters in place. If it fails, path_ stays empty, which SetUp turns
  // into a test failure.
  std::string pattern = (std::filesystem::temp_directory_path() / "dltest_XXXXXX").string();
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

// The same size and seed give the same bytes on every run. The unsigned arithmetic wraps on
// purpose, and the top byte is taken because the low bits of such a generator repeat after short
// periods.
std::string PatternBytes(size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  uint32_t state = seed * 2654435761u + 12345u;
  for (char& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that cannot be opened reads as an empty string, so use FileExists to tell a missing file
// from an empty one.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Md5OfBytes(const std::string& bytes) {
  Md5Context context;
  context.Update(bytes.data(), bytes.size());
  context.Finish();
  return context.HexDigest();
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

void DownloadTest::SetUp() {
  ASSERT_FALSE(temp.path().empty());
  FinishedReports().clear();
  std::filesystem::create_directories(temp / "served");
  std::filesystem::create_directories(temp / "save");
}

std::unique_ptr<ContentServerProcess> DownloadTest::StartServer(
    const std::vector<std::string>& extra) {
  // Each server gets a log of its own, so request counts in a test with several servers do not
  // mix.
  const std::string log = temp / ("server" + std::to_string(serverCount++) + ".log");
  auto server = std::make_unique<ContentServerProcess>(temp / "served", log, extra);
  EXPECT_TRUE(server->ok()) << "content server did not start";
  return server;
}

// Can be called again within a test to go on with a new manager and another chunk size.
void DownloadTest::InitManager(int64_t chunkSize, const std::string& caBundle) {
  manager = std::make_unique<DownloadManager>();
  settings.saveFolder = temp / "save";
  settings.chunkSize = chunkSize;
  settings.caBundlePath = caBundle;
  settings.lowSpeedSeconds = 20;
  manager->Init(&host, settings);
}

std::string DownloadTest::Serve(const std::string& name, size_t size, unsigned seed) {
  std::string bytes = PatternBytes(size, seed);
  WriteBytes(temp / ("served/" + name), bytes);
  return bytes;
}

void DownloadTest::PumpUntilIdle() {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!manager->Idle()) {
    // A failed assertion leaves only this function, so the calling test runs on. The limit is
    // checked between pumps and cannot interrupt one that blocks.
    ASSERT_LT(std::chrono::steady_clock::now(), limit) << "downloads did not end";
    manager->Pump();
  }
}
