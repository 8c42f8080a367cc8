#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/update/download_fixture.h"

using ::testing::ElementsAre;

namespace {
struct Answer {
  int code = 99;
  std::string url, data, error;
};
Answer answer;
void OnAnswer(int, int code, std::string url, const char* data, int length, std::string error) {
  answer = {code, url, data ? std::string(data, static_cast<size_t>(length)) : "", error};
}
}  // namespace

class RequestSenderTest : public DownloadTest {};

TEST_F(RequestSenderTest, EmptyBaseUrlListIsReportedAndRefused) {
  InitManager();
  answer = {};
  EXPECT_FALSE(manager->Request(servers, "v.json", "", &OnAnswer, 2));
  EXPECT_EQ(answer.code, -1);
  EXPECT_EQ(answer.error, "DownloadMemory URL is empty");
  EXPECT_EQ(answer.url, "v.json/");
}

// A body makes the request a POST; the answer reaches the callback whole.
TEST_F(RequestSenderTest, RequestWithBodyPostsIt) {
  auto server = StartServer();
  InitManager();
  servers = {server->BaseUrl()};
  answer = {};
  EXPECT_TRUE(manager->Request(servers, "api/x", R"({"a":1})", &OnAnswer, 2));
  EXPECT_EQ(answer.code, 0) << answer.error;
  EXPECT_EQ(answer.data, R"({"ok":true})");
  EXPECT_EQ(answer.url, R"(api/x/{"a":1})");
  EXPECT_THAT(server->LogLines(), ElementsAre(R"(POST /api/x range=none body={"a":1})"));
}

// An answer past 64 MiB is refused rather than kept in memory.
TEST_F(RequestSenderTest, AnswerLargerThanTheCapFails) {
  std::string big = "[" + std::string(RequestSender::kMaxAnswerBytes, ' ') + "]";
  WriteBytes(temp / "served/big.json", big);
  big.clear();
  auto server = StartServer();
  InitManager();
  servers = {server->BaseUrl()};
  answer = {};
  EXPECT_TRUE(manager->Request(servers, "big.json", "", &OnAnswer, 2));
  EXPECT_EQ(answer.code, -2);
  EXPECT_EQ(answer.error, curl_easy_strerror(CURLE_WRITE_ERROR));
}

// The activity endpoint takes the body as its query (GET); other URLs get a POST. Queued bodies
// go out one per call, URLs in ascending order, each URL's bodies in their order.
TEST_F(RequestSenderTest, SendsJsonAtOnceOrThroughTheQueue) {
  auto server = StartServer();
  settings.activityUrl = server->BaseUrl() + "v1/adjust";
  InitManager();
  manager->SendJson("a=1&b=2", manager->activityUrl);
  manager->PostJson(R"({"n":1})", server->BaseUrl() + "track", true);
  EXPECT_EQ(manager->lastResponse(), R"({"ok":true})");
  EXPECT_THAT(server->LogLines(), ElementsAre("GET /v1/adjust?a=1&b=2 range=none",
                                              R"(POST /track range=none body={"n":1})"));

  const std::string b = server->BaseUrl() + "b";
  const std::string a = server->BaseUrl() + "a";
  manager->PostJson("b1", b, false);
  manager->PostJson("b2", b, false);
  manager->PostJson("a1", a, false);
  EXPECT_EQ(server->LogLines().size(), 2u) << "queued bodies are not sent at once";
  for (int i = 0; i < 4; ++i) manager->SendQueuedJson();
  const std::vector<std::string> lines = server->LogLines();
  EXPECT_THAT(std::vector<std::string>(lines.begin() + 2, lines.end()),
              ElementsAre("POST /a range=none body=a1", "POST /b range=none body=b1",
                          "POST /b range=none body=b2"));
}

// A failed post is neither reported nor queued again.
TEST_F(RequestSenderTest, FailedPostIsDropped) {
  auto server = StartServer({"--fault", "500"});
  InitManager();
  manager->PostJson("x", server->BaseUrl() + "t", false);
  manager->SendQueuedJson();
  manager->SendQueuedJson();
  EXPECT_EQ(server->LogLines().size(), 1u);
}

// Requests and posts speak only http and https: a base URL or post URL of another scheme fails
// with the refusal in the download log, and nothing of the local file is read.
TEST_F(RequestSenderTest, OtherSchemesAreRefused) {
  WriteBytes(temp / "served/secret.json", R"({"secret":true})");
  auto server = StartServer();
  const std::string fileUrl = "file://" + temp / "served/";
  const std::string schemes[] = {fileUrl, "ftp://127.0.0.1:1/", "dict://127.0.0.1:1/"};
  InitManager();
  for (const std::string& base : schemes) {
    SCOPED_TRACE(base);
    answer = {};
    servers = {base};
    EXPECT_TRUE(manager->Request(servers, "secret.json", "", &OnAnswer, 2));
    EXPECT_EQ(answer.code, -2);
    EXPECT_EQ(answer.error.rfind("scheme refused, only http and https are allowed", 0), 0u)
        << answer.error;
    EXPECT_EQ(answer.data, "");
    manager->SendJson(R"({"a":1})", base + "secret.json");
    EXPECT_EQ(manager->lastResponse(), "");
  }
  const std::string trace = ReadBytes(temp / "save/dltrace.log");
  EXPECT_NE(trace.find(fileUrl + "secret.json:scheme refused"), std::string::npos) << trace;
  EXPECT_TRUE(server->LogLines().empty());
}
