#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/update/download_fixture.h"
#include "update/resume_file.h"

using ::testing::ElementsAre;

class DownloadFileTest : public DownloadTest {};

// A file is cut into chunks of the chunk size, the last one ending at the file's last byte;
// each chunk is one ranged request and the pieces land at their offsets.
TEST_F(DownloadFileTest, CutsFilesIntoChunksAndAssemblesThem) {
  struct Case {
    size_t size;
    std::vector<std::string> ranges;
  };
  const Case cases[] = {
      {1000, {"0-999"}},
      {1001, {"0-999", "1000-1000"}},
      {2000, {"0-999", "1000-1999"}},
      {2500, {"0-999", "1000-1999", "2000-2499"}},
  };
  auto server = StartServer();
  InitManager(1000);
  servers = {server->BaseUrl()};
  for (const Case& c : cases) {
    const std::string name = "f" + std::to_string(c.size) + ".bin";
    const std::string bytes = Serve(name, c.size, static_cast<unsigned>(c.size));
    manager->DownloadFile(servers, name, Local(name), Md5OfBytes(bytes), c.size, &RecordFinished,
                          nullptr, 7);
  }
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), std::size(cases));
  for (const FinishedReport& r : FinishedReports()) {
    EXPECT_EQ(r.code, 0) << r.url << " " << r.message;
    EXPECT_EQ(r.user, 7);
  }
  for (const Case& c : cases) {
    const std::string name = "f" + std::to_string(c.size) + ".bin";
    SCOPED_TRACE(name);
    EXPECT_EQ(ReadBytes(Local(name)), ReadBytes(temp / ("served/" + name)));
    std::vector<std::string> ranges = server->RangesOf("/" + name);
    std::sort(ranges.begin(), ranges.end());
    EXPECT_EQ(ranges, c.ranges);
    EXPECT_FALSE(FileExists(ResumeFilePath(Local(name)))) << "resume file left after success";
  }
  EXPECT_EQ(manager->stats.downloadedBytes, 1000 + 1001 + 2000 + 2500);
}

// The default chunk is 32 MiB: a file one byte longer takes a second chunk of one byte.
TEST_F(DownloadFileTest, DefaultChunkSizeIs32MiB) {
  auto server = StartServer();
  InitManager();
  servers = {server->BaseUrl()};
  const std::string bytes = Serve("big.bin", 33554433);
  manager->DownloadFile(servers, "big.bin", Local("big.bin"), Md5OfBytes(bytes), 33554433,
                        &RecordFinished, nullptr, 0);
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, 0) << FinishedReports()[0].message;
  std::vector<std::string> ranges = server->RangesOf("/big.bin");
  std::sort(ranges.begin(), ranges.end());
  EXPECT_THAT(ranges, ElementsAre("0-33554431", "33554432-33554432"));
}

// Files that need no transfer are reported at once, before any pump. An empty entry with the
// MD5 of empty content turns a stale file into an empty one; any other MD5 still fails.
TEST_F(DownloadFileTest, AnswersWithoutTransferWhenNothingIsToFetch) {
  InitManager();
  servers = {"http://127.0.0.1:9/"};  // never contacted
  const std::string present = PatternBytes(300, 3);
  WriteBytes(Local("present.bin"), present);
  WriteBytes(Local("kept.bin"), "old");
  WriteBytes(Local("stale.bin"), "left by an earlier apply");
  WriteBytes(Local("wrong.bin"), "old");

  manager->DownloadFile(servers, "present.bin", Local("present.bin"), Md5OfBytes(present), 300,
                        &RecordFinished, nullptr, 1);
  manager->DownloadFile(servers, "new/empty.bin", Local("new/empty.bin"), "", 0, &RecordFinished,
                        nullptr, 2);
  manager->DownloadFile(servers, "kept.bin", Local("kept.bin"), "", 0, &RecordFinished, nullptr, 3);
  manager->DownloadFile(servers, "empty_md5.bin", Local("empty_md5.bin"), Md5OfBytes(""), 0,
                        &RecordFinished, nullptr, 4);
  manager->DownloadFile(servers, "stale.bin", Local("stale.bin"), Md5OfBytes(""), 0,
                        &RecordFinished, nullptr, 5);
  manager->DownloadFile(servers, "neg.bin", Local("neg.bin"), "", -5, &RecordFinished, nullptr, 6);
  manager->DownloadFile(servers, "wrong.bin", Local("wrong.bin"), Md5OfBytes("new"), 0,
                        &RecordFinished, nullptr, 7);

  EXPECT_TRUE(manager->Idle());
  ASSERT_EQ(FinishedReports().size(), 7u);
  const std::pair<int, std::string> expected[] = {{0, ""},
                                                  {0, ""},
                                                  {0, ""},
                                                  {0, ""},
                                                  {0, ""},
                                                  {-1, "DownloadFile size is negative"},
                                                  {-4, "check md5 error"}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(FinishedReports()[i].code, expected[i].first) << "user " << i + 1;
    EXPECT_EQ(FinishedReports()[i].message, expected[i].second) << "user " << i + 1;
  }
  EXPECT_EQ(ReadBytes(Local("new/empty.bin")), "");
  EXPECT_EQ(ReadBytes(Local("kept.bin")), "old");
  EXPECT_TRUE(FileExists(Local("stale.bin")));
  EXPECT_EQ(ReadBytes(Local("stale.bin")), "");
  EXPECT_FALSE(FileExists(Local("neg.bin")));
  EXPECT_EQ(manager->stats.downloadedBytes, 300);
  EXPECT_EQ(host.log.downloadSize, 300);
}

TEST_F(DownloadFileTest, EmptyBaseUrlListFailsBeforeQueuing) {
  InitManager();
  manager->DownloadFile(servers, "a.bin", Local("a.bin"), "", 10, &RecordFinished, nullptr, 4);
  EXPECT_TRUE(manager->Idle());
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, -1);
  EXPECT_EQ(FinishedReports()[0].message, "DownloadFile URL is empty");
  EXPECT_EQ(FinishedReports()[0].url, "a.bin");
}

// Without an MD5 the file is one chunk without a resume file, and a short answer that ends
// cleanly still counts as complete.
TEST_F(DownloadFileTest, FileWithoutMd5IsOneUnverifiedChunk) {
  auto server = StartServer();
  InitManager(100);
  servers = {server->BaseUrl()};
  const std::string bytes = Serve("short.bin", 250);
  manager->DownloadFile(servers, "short.bin", Local("short.bin"), "", 400, &RecordFinished, nullptr,
                        0);
  EXPECT_FALSE(FileExists(ResumeFilePath(Local("short.bin"))));
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, 0);
  EXPECT_THAT(server->RangesOf("/short.bin"), ElementsAre("0-399"));
  EXPECT_EQ(ReadBytes(Local("short.bin")), bytes);
  EXPECT_FALSE(FileExists(ResumeFilePath(Local("short.bin"))));
}

// A resume file for another MD5 is stale: the partial file goes and the download starts over.
// Resume records outside the file are stale too.
TEST_F(DownloadFileTest, StaleResumeFileStartsOver) {
  const std::string staleRecords[] = {
      R"({"md5":"00000000000000000000000000000000","infoList":[{"index":0,"begin":0,"end":99}]})",
      R"({"md5":"MD5","infoList":[{"index":0,"begin":50,"end":5000}]})",
      R"({"md5":"MD5","infoList":[{"index":0,"begin":-3,"end":99}]})",
      R"({"md5":"MD5","infoList":[{"index":0,"begin":50,"end":9223372036854775807}]})",
      R"({"md5":"MD5","infoList":[{"index":0,"begin":"x","end":99}]})",
      R"({"md5":"MD5","infoList":[]})",
  };
  auto server = StartServer();
  InitManager();
  servers = {server->BaseUrl()};
  const std::string bytes = Serve("s.bin", 200);
  const std::string md5 = Md5OfBytes(bytes);
  for (std::string record : staleRecords) {
    SCOPED_TRACE(record);
    if (const size_t at = record.find("MD5"); at != std::string::npos) record.replace(at, 3, md5);
    FinishedReports().clear();
    WriteBytes(Local("s.bin"), std::string(200, 'x'));
    WriteBytes(ResumeFilePath(Local("s.bin")), record);
    manager->DownloadFile(servers, "s.bin", Local("s.bin"), md5, 200, &RecordFinished, nullptr, 0);
    PumpUntilIdle();
    ASSERT_EQ(FinishedReports().size(), 1u);
    EXPECT_EQ(FinishedReports()[0].code, 0) << FinishedReports()[0].message;
    EXPECT_EQ(ReadBytes(Local("s.bin")), bytes);
    EXPECT_EQ(server->RangesOf("/s.bin").back(), "0-199");
  }
}

// A file that arrives complete but with the wrong digest is fetched whole again, and after
// every base URL was tried reports -4; the statistics fall back by its size each time.
TEST_F(DownloadFileTest, Md5MismatchRetriesTheWholeFileThenFails) {
  auto server = StartServer();
  InitManager(100);
  servers = {server->BaseUrl()};
  Serve("bad.bin", 150);
  const std::string wrongMd5 = Md5OfBytes("something else");
  manager->DownloadFile(servers, "bad.bin", Local("bad.bin"), wrongMd5, 150, &RecordFinished,
                        nullptr, 0);
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, -4);
  EXPECT_EQ(FinishedReports()[0].message, "check md5 error");
  // Three whole downloads of two chunks each.
  EXPECT_EQ(server->RangesOf("/bad.bin").size(), 6u);
  EXPECT_EQ(manager->stats.downloadedBytes, 150);
  const std::string trace = ReadBytes(manager->TracePath());
  EXPECT_NE(trace.find("bad.bin:" + wrongMd5 + "!="), std::string::npos) << trace;
}

// A partly downloaded file with a resume file continues at the recorded positions; the bytes
// already there are counted as downloaded.
TEST_F(DownloadFileTest, ResumesAtRecordedPositions) {
  auto server = StartServer();
  InitManager(100);
  servers = {server->BaseUrl()};
  const std::string bytes = Serve("r.bin", 300);
  const std::string md5 = Md5OfBytes(bytes);
  std::string partial = bytes;
  std::fill(partial.begin() + 130, partial.begin() + 200, 'x');  // chunk 1 from 130 missing
  std::fill(partial.begin() + 200, partial.end(), 'y');          // chunk 2 missing
  WriteBytes(Local("r.bin"), partial);
  WriteResumeFile(Local("r.bin"), md5, {{1, 130, 199}, {2, 200, 299}, {0, 100, 99}});
  EXPECT_TRUE(manager->HasResumeInfo(Local("r.bin"), md5));
  EXPECT_FALSE(manager->HasResumeInfo(Local("r.bin"), Md5OfBytes("x")));

  manager->DownloadFile(servers, "r.bin", Local("r.bin"), md5, 300, &RecordFinished, nullptr, 0);
  EXPECT_EQ(manager->stats.downloadedBytes, 130);
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, 0) << FinishedReports()[0].message;
  std::vector<std::string> ranges = server->RangesOf("/r.bin");
  std::sort(ranges.begin(), ranges.end());
  EXPECT_THAT(ranges, ElementsAre("130-199", "200-299"));
  EXPECT_EQ(ReadBytes(Local("r.bin")), bytes);
  EXPECT_FALSE(FileExists(ResumeFilePath(Local("r.bin"))));
}

// While a file downloads, its resume file lists the chunks still missing.
TEST_F(DownloadFileTest, ResumeFileListsMissingChunksWhileQueued) {
  InitManager(100);
  servers = {"http://127.0.0.1:9/"};
  const std::string md5 = Md5OfBytes("whatever");
  manager->DownloadFile(servers, "q.bin", Local("sub/q.bin"), md5, 250, &RecordFinished, nullptr,
                        0);
  std::vector<ChunkRange> records;
  ASSERT_TRUE(ReadResumeFile(Local("sub/q.bin"), md5, 250, records));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].index, 2);
  EXPECT_EQ(records[2].begin, 200);
  EXPECT_EQ(records[2].end, 249);
  const std::string text = ReadBytes(ResumeFilePath(Local("sub/q.bin")));
  EXPECT_NE(text.find("\n\t\"infoList\""), std::string::npos) << "tab-indented JSON: " << text;
}

// A chunk whose file cannot be opened counts failed starts like failed transfers and finally
// reports -2 with the open error.
TEST_F(DownloadFileTest, FileThatCannotBeOpenedFailsToStart) {
  auto server = StartServer();
  InitManager();
  servers = {server->BaseUrl()};
  Serve("o.bin", 10);
  WriteBytes(temp / "plain", "a file, not a folder");
  const std::string local = temp / "plain/o.bin";
  manager->DownloadFile(servers, "o.bin", local, "", 10, &RecordFinished, nullptr, 0);
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, -2);
  EXPECT_EQ(FinishedReports()[0].message, "open:(" + local + ") failed,errno:20");
  EXPECT_TRUE(server->LogLines().empty());
}

// A write that fails ends the attempt (nothing is counted as fetched) and is traced.
TEST_F(DownloadFileTest, FailedWriteAbortsTheAttempt) {
  auto server = StartServer();
  InitManager();
  servers = {server->BaseUrl()};
  Serve("w.bin", 100);
  manager->DownloadFile(servers, "w.bin", "/dev/full", "", 100, &RecordFinished, nullptr, 0);
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, -3);
  EXPECT_THAT(FinishedReports()[0].message, ::testing::StartsWith("23,206,Failure writing output"));
  EXPECT_EQ(server->RangesOf("/w.bin").size(), 3u);
  EXPECT_EQ(manager->stats.downloadedBytes, 0);
  const std::string trace = ReadBytes(manager->TracePath());
  EXPECT_NE(trace.find("recv write failed:w.bin:100:begin:0:end:99:errno:28\n"), std::string::npos)
      << trace;
}

// The digest covers the file as it lies on disk: bytes left past the entry's size by an older,
// longer file make the check fail once, and the file is fetched whole again.
TEST_F(DownloadFileTest, BytesPastTheSizeFailTheCheckOnce) {
  auto server = StartServer();
  InitManager(100);
  servers = {server->BaseUrl()};
  const std::string bytes = Serve("long.bin", 150);
  WriteBytes(Local("long.bin"), std::string(400, 'x'));
  manager->DownloadFile(servers, "long.bin", Local("long.bin"), Md5OfBytes(bytes), 150,
                        &RecordFinished, nullptr, 0);
  PumpUntilIdle();
  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, 0) << FinishedReports()[0].message;
  EXPECT_EQ(ReadBytes(Local("long.bin")), bytes);
  EXPECT_EQ(server->RangesOf("/long.bin").size(), 4u);
}
