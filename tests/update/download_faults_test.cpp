#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/update/download_fixture.h"
#include "update/resume_file.h"

using ::testing::ElementsAre;
using ::testing::StartsWith;

class DownloadFaultsTest : public DownloadTest {};

// Every fault of the server ends in the expected report, and no error page or misplaced range
// is ever written into the file.
TEST_F(DownloadFaultsTest, FileDownloadReportsEachServerFault) {
  struct Case {
    std::vector<std::string> fault;
    int code;
    std::string message;  // prefix
    size_t requests;      // GETs the server saw
    int kept;             // the local file: that many served bytes, or (-1) the 200 page
  };
  const Case cases[] = {
      {{"--fault", "ignore-range"}, -3, "23,200,answer with HTTP status 200 not written", 4, 100},
      {{"--fault", "wrong-range"}, -3, "23,206,Content-Range bytes ", 6, 0},
      {{"--fault", "drop", "--drop-after", "0"}, -3, "18,206,", 6, 0},
      {{"--fault", "404"}, -3, "23,404,answer with HTTP status 404 not written", 6, 0},
      {{"--fault", "404-empty"}, -3, "0,404", 6, 0},
      {{"--fault", "500"}, -3, "23,500,answer with HTTP status 500 not written", 6, 0},
      {{"--fault", "500-empty"}, -3, "0,500", 6, 0},
      // A 200 answer at position 0 may be the whole file, so the page is written; the retries
      // from its end get 200 again, which is refused, and the MD5 check never passes it.
      {{"--fault", "not-json"}, -3, "23,200,answer with HTTP status 200 not written", 6, -1},
      {{"--fault", "drop", "--drop-after", "40"}, 0, "", 5, 150},
      {{"--fault", "slow", "--rate", "3000"}, 0, "", 2, 150},
  };
  InitManager(100);
  const std::string bytes = Serve("f.bin", 150);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault[1] + (c.fault.size() > 2 ? " " + c.fault[3] : ""));
    FinishedReports().clear();
    auto server = StartServer(c.fault);
    servers = {server->BaseUrl()};
    std::remove(Local("f.bin").c_str());
    std::remove(ResumeFilePath(Local("f.bin")).c_str());
    manager->DownloadFile(servers, "f.bin", Local("f.bin"), Md5OfBytes(bytes), 150, &RecordFinished,
                          nullptr, 0);
    PumpUntilIdle();
    ASSERT_FALSE(FinishedReports().empty());
    const FinishedReport& last = FinishedReports().back();
    EXPECT_EQ(last.code, c.code);
    EXPECT_THAT(last.message, StartsWith(c.message));
    if (c.code == 0) {
      EXPECT_EQ(FinishedReports().size(), 1u);
    }
    EXPECT_EQ(server->RangesOf("/f.bin").size(), c.requests);
    const std::string expected = c.kept >= 0 ? bytes.substr(0, static_cast<size_t>(c.kept))
                                             : "<html>this is not json</html>";
    EXPECT_EQ(ReadBytes(Local("f.bin")), expected) << "bytes other than the asked range written";
  }
}

// A server that drops every answer part-way still delivers the file: each attempt goes on at
// the first missing byte, and attempts that made progress do not use up the tries.
TEST_F(DownloadFaultsTest, DroppedTransfersContinueAtTheFirstMissingByte) {
  InitManager(100);
  const std::string bytes = Serve("d.bin", 150);
  auto server = StartServer({"--fault", "drop", "--drop-after", "40"});
  servers = {server->BaseUrl()};
  manager->DownloadFile(servers, "d.bin", Local("d.bin"), Md5OfBytes(bytes), 150, &RecordFinished,
                        nullptr, 0);
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, 0) << FinishedReports()[0].message;
  std::vector<std::string> ranges = server->RangesOf("/d.bin");
  std::sort(ranges.begin(), ranges.end());
  EXPECT_THAT(ranges, ElementsAre("0-99", "100-149", "140-149", "40-99", "80-99"));
  EXPECT_EQ(ReadBytes(Local("d.bin")), bytes);
}

// Blocking requests: each fault gives its error text after three attempts on the one base URL.
TEST_F(DownloadFaultsTest, RequestReportsEachServerFault) {
  struct Case {
    std::vector<std::string> fault;
    int code;
    std::string error;
    size_t attempts;
  };
  const Case cases[] = {
      {{}, 0, "", 1},
      {{"--fault", "404"}, -2, "404", 3},
      {{"--fault", "404-empty"}, -2, "404", 3},
      {{"--fault", "500"}, -2, "500", 3},
      {{"--fault", "500-empty"}, -2, "500", 3},
      {{"--fault", "not-json"}, -2, "200", 3},
      {{"--fault", "drop", "--drop-after", "5"}, -2, "Transferred a partial file", 3},
      {{"--fault", "slow", "--rate", "100"}, 0, "", 1},
  };
  struct Answer {
    int code = 99;
    std::string url, data, error;
  };
  static Answer answer;
  auto onDone = [](int, int code, std::string url, const char* data, int length,
                   std::string error) {
    answer = {code, url, std::string(data, static_cast<size_t>(length)), error};
  };
  WriteBytes(temp / "answer.json", R"({"DlcAddr":["http://a/","http://b/"]})");
  InitManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault.empty() ? "no fault" : c.fault[1]);
    std::vector<std::string> args = {"--directory-answer", temp / "answer.json"};
    args.insert(args.end(), c.fault.begin(), c.fault.end());
    auto server = StartServer(args);
    servers = {server->BaseUrl()};
    answer = {};
    EXPECT_TRUE(manager->Request(servers, "get/urls?key=k", "", onDone, 1));
    EXPECT_EQ(answer.code, c.code);
    EXPECT_EQ(answer.error, c.error);
    EXPECT_EQ(answer.url, "get/urls?key=k/");
    if (c.code == 0) {
      EXPECT_EQ(answer.data, R"({"DlcAddr":["http://a/","http://b/"]})");
    }
    EXPECT_EQ(server->RangesOf("/get/urls?key=k").size(), c.attempts);
  }
}

// A version map that claims more bytes than the server's file has: the answer that says the
// range lies beyond the file (416) fails the file at once, reported once, instead of trying
// every chunk again and again.
TEST_F(DownloadFaultsTest, MapSizeBeyondTheServedFileFailsTheFileAtOnce) {
  struct Case {
    const char* what;
    int64_t claimedSize;
    int64_t chunkSize;
  };
  const Case cases[] = {
      {"9 GB claimed, default chunks", 9000000000, 33554432},
      {"150 bytes claimed, chunks of 100", 150, 100},
  };
  const std::string bytes = Serve("small.bin", 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InitManager(c.chunkSize);
    FinishedReports().clear();
    auto server = StartServer();
    servers = {server->BaseUrl()};
    std::remove(Local("small.bin").c_str());
    std::remove(ResumeFilePath(Local("small.bin")).c_str());
    manager->DownloadFile(servers, "small.bin", Local("small.bin"), Md5OfBytes(bytes),
                          c.claimedSize, &RecordFinished, nullptr, 0);
    PumpUntilIdle();
    ASSERT_EQ(FinishedReports().size(), 1u);
    EXPECT_EQ(FinishedReports()[0].code, -3);
    EXPECT_NE(FinishedReports()[0].message.find("lies beyond the file on the server"),
              std::string::npos)
        << FinishedReports()[0].message;
    // The chunks that ran at once, and at most one more: the first chunk's short answer may
    // arrive alone and free its place before a 416 comes.
    EXPECT_LE(server->RangesOf("/small.bin").size(),
              static_cast<size_t>(DownloadManager::kMaxRunningTasks) + 1);
    EXPECT_NE(ReadBytes(temp / "save/dltrace.log").find("lies beyond the file"), std::string::npos);
  }
}
