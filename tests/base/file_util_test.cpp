#include "base/file_util.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "base/json_helpers.h"
#include "tests/launcher/temp_dir.h"

namespace {

using namespace std::string_literals;

TEST(FileUtilTest, TextFilesRoundTripBytesExactly) {
  TempDir dir;
  const std::string kContents[] = {"", "line\r\nline\n", "nul\0inside"s, std::string(200000, 'x')};
  for (const std::string& content : kContents) {
    ASSERT_TRUE(WriteTextFileA(dir.Sub("f.txt"), content));
    std::string read = "stale";
    ASSERT_TRUE(ReadTextFileA(dir.Sub("f.txt"), read));
    EXPECT_EQ(read, content);
    // The wide twins reach the same file, through a backslash path.
    std::string wideRead;
    ASSERT_TRUE(ReadTextFileW(dir.path().wstring() + L"\\f.txt", wideRead));
    EXPECT_EQ(wideRead, content);
  }
  ASSERT_TRUE(WriteTextFileW(dir.path().wstring() + L"\\w\u00e9.txt", "wide"));
  std::string read;
  ASSERT_TRUE(ReadTextFileA(dir.Sub("w\xC3\xA9.txt"), read));
  EXPECT_EQ(read, "wide");
}

TEST(FileUtilTest, FailuresLeaveTheOutputAlone) {
  TempDir dir;
  std::string out = "kept";
  EXPECT_FALSE(ReadTextFileA(dir.Sub("missing.txt"), out));
  EXPECT_EQ(out, "kept");
  EXPECT_FALSE(WriteTextFileA(dir.Sub("no/folder/f.txt"), "x"));
  // A folder opens but cannot be read.
  EXPECT_FALSE(ReadTextFileA(dir.path().string(), out));
}

// Lets this process write files of at most `bytes` bytes while it lives: a longer write fails
// part-way, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    // Past the limit the write fails instead of the process being ended.
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  sighandler_t previousHandler_ = SIG_DFL;
};

TEST(FileUtilTest, FailedWriteIsReportedAndKeepsTheOldFileWhole) {
  const std::string big(100000, 'x');
  const struct {
    const char* name;
    std::function<bool(const std::string& path)> write;
  } kWriters[] = {
      {"text", [&](const std::string& path) { return WriteTextFileA(path, big); }},
      {"json", [&](const std::string& path) { return WriteJsonFile(path, Json::Value(big)); }},
  };
  for (const auto& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    TempDir dir;
    dir.WriteFile("save/EnvConfig.json", "{\"old\": true}");
    bool written = true;
    {
      FileSizeLimit limit(4096);
      written = writer.write(dir.Sub("save/EnvConfig.json"));
    }
    EXPECT_FALSE(written);
    std::string kept;
    ASSERT_TRUE(ReadTextFileA(dir.Sub("save/EnvConfig.json"), kept));
    EXPECT_EQ(kept, "{\"old\": true}");
    // Nothing of the failed write is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Sub("save")), {}), 1);
    // Without the limit the same write replaces the file.
    ASSERT_TRUE(writer.write(dir.Sub("save/EnvConfig.json")));
    ASSERT_TRUE(ReadTextFileA(dir.Sub("save/EnvConfig.json"), kept));
    EXPECT_NE(kept.find(big), std::string::npos);
  }
}

TEST(FileUtilTest, ReadFileToBuffer) {
  TempDir dir;
  dir.WriteFile("data.bin", "0123456789");
  const struct {
    int64_t count;
    bool ok;
  } kCases[] = {{10, true}, {4, true}, {0, true}, {11, false}, {-1, false}};
  for (const auto& c : kCases) {
    const int fd = open(dir.Sub("data.bin").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    int64_t length = -5;
    const auto buffer = ReadFileToBuffer(fd, c.count, &length);
    EXPECT_EQ(buffer != nullptr, c.ok) << c.count;
    if (c.ok) {
      EXPECT_EQ(length, c.count);
      EXPECT_EQ(std::memcmp(buffer.get(), "0123456789", static_cast<size_t>(c.count)), 0);
    } else {
      EXPECT_EQ(length, -5);
    }
    // The descriptor is closed in every case.
    EXPECT_EQ(fcntl(fd, F_GETFD), -1) << c.count;
  }
  const int fd = open(dir.Sub("data.bin").c_str(), O_RDONLY);
  EXPECT_NE(ReadFileToBuffer(fd, 3, nullptr), nullptr);
}

}  // namespace
