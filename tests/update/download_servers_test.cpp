#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/update/download_fixture.h"

using ::testing::StartsWith;

class DownloadServersTest : public DownloadTest {};

// Each chunk tries the first base URL three times, then goes on to the next one.
TEST_F(DownloadServersTest, FailingFirstServerGivesWayToTheNext) {
  InitManager(100);
  const std::string bytes = Serve("m.bin", 250);
  auto broken = StartServer({"--fault", "500"});
  auto good = StartServer();
  servers = {broken->BaseUrl(), good->BaseUrl()};
  manager->DownloadFile(servers, "m.bin", Local("m.bin"), Md5OfBytes(bytes), 250, &RecordFinished,
                        nullptr, 0);
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, 0) << FinishedReports()[0].message;
  EXPECT_EQ(ReadBytes(Local("m.bin")), bytes);
  EXPECT_EQ(broken->RangesOf("/m.bin").size(), 9u);  // three chunks, three tries each
  EXPECT_EQ(good->RangesOf("/m.bin").size(), 3u);
}

// Requests go through the list the same way: with two failing base URLs, six attempts and the
// last one's error.
TEST_F(DownloadServersTest, RequestTriesEveryServerThreeTimes) {
  InitManager();
  auto first = StartServer({"--fault", "404"});
  auto second = StartServer({"--fault", "500"});
  servers = {first->BaseUrl(), second->BaseUrl()};
  static int code;
  static std::string error;
  auto onDone = [](int, int c, std::string, const char*, int, std::string e) {
    code = c;
    error = e;
  };
  EXPECT_TRUE(manager->Request(servers, "v.json", "", onDone, 3));
  EXPECT_EQ(code, -2);
  EXPECT_EQ(error, "500");
  EXPECT_EQ(first->RangesOf("/v.json").size(), 3u);
  EXPECT_EQ(second->RangesOf("/v.json").size(), 3u);
}

// HTTPS transfers verify the server against the trusted authorities: the test CA is accepted,
// an unrelated CA is not, for downloads and requests alike.
TEST_F(DownloadServersTest, HttpsVerifiesTheServerCertificate) {
  const std::string tls = TestTlsDir();
  WriteBytes(temp / "answer.json", R"({"ok":1})");
  const std::string bytes = Serve("t.bin", 120);
  auto server = StartServer({"--tls-cert", tls + "/server.pem", "--tls-key", tls + "/server.key",
                             "--directory-answer", temp / "answer.json"});
  static int requestCode;
  static std::string requestError;
  auto onDone = [](int, int c, std::string, const char*, int, std::string e) {
    requestCode = c;
    requestError = e;
  };
  struct Case {
    std::string ca;
    int code;
  };
  for (const Case& c : {Case{"ca.pem", 0}, Case{"other_ca.pem", -3}}) {
    SCOPED_TRACE(c.ca);
    FinishedReports().clear();
    std::remove(Local("t.bin").c_str());
    InitManager(100, tls + "/" + c.ca);
    servers = {server->BaseUrl(true)};
    manager->DownloadFile(servers, "t.bin", Local("t.bin"), Md5OfBytes(bytes), 120, &RecordFinished,
                          nullptr, 0);
    PumpUntilIdle();
    ASSERT_FALSE(FinishedReports().empty());
    EXPECT_EQ(FinishedReports().back().code, c.code) << FinishedReports().back().message;
    EXPECT_TRUE(manager->Request(servers, "get/urls?key=x", "", onDone, 1));
    EXPECT_EQ(requestCode, c.code == 0 ? 0 : -2) << requestError;
    if (c.code == 0) {
      EXPECT_EQ(ReadBytes(Local("t.bin")), bytes);
    } else {
      EXPECT_THAT(FinishedReports().back().message, StartsWith("60,0,"));
      EXPECT_FALSE(requestError.empty());
    }
  }
}

// A queued file keeps the servers that were active when it was queued: chunks that start after
// the active list changed (only five run at a time) still go to the first list's server.
TEST_F(DownloadServersTest, QueuedFileKeepsItsServersWhenTheActiveListChanges) {
  InitManager(100);
  const std::string bytes = Serve("q.bin", 1000);
  auto first = StartServer();
  auto other = StartServer({"--fault", "404"});
  servers = {first->BaseUrl()};
  manager->DownloadFile(servers, "q.bin", Local("q.bin"), Md5OfBytes(bytes), 1000, &RecordFinished,
                        nullptr, 0);
  servers = {other->BaseUrl()};
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, 0) << FinishedReports()[0].message;
  EXPECT_EQ(ReadBytes(Local("q.bin")), bytes);
  EXPECT_EQ(first->RangesOf("/q.bin").size(), 10u);
  EXPECT_TRUE(other->RangesOf("/q.bin").empty());
}
