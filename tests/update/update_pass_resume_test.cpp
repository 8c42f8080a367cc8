// A pass killed after the last chunk of a file arrived and before the file was verified leaves
// a resume record whose chunks are all complete: the restart verifies the file instead of
// fetching it again.
#include <gtest/gtest.h>

#include "tests/update/download_fixture.h"
#include "update/resume_file.h"

namespace {

using UpdatePassResumeTest = DownloadTest;

TEST_F(UpdatePassResumeTest, CompleteChunksAreVerifiedNotFetched) {
  auto server = StartServer();
  InitManager(100);
  servers = {server->BaseUrl()};
  const std::string bytes = Serve("s.bin", 200);
  const std::string md5 = Md5OfBytes(bytes);
  WriteBytes(Local("s.bin"), bytes);
  WriteBytes(
      ResumeFilePath(Local("s.bin")),
      R"({"md5":")" + md5 +
          R"(","infoList":[{"index":0,"begin":100,"end":99},{"index":1,"begin":200,"end":199}]})");

  manager->DownloadFile(servers, "s.bin", Local("s.bin"), md5, 200, &RecordFinished, nullptr, 0);
  PumpUntilIdle();

  ASSERT_EQ(FinishedReports().size(), 1u);
  EXPECT_EQ(FinishedReports()[0].code, 0) << FinishedReports()[0].message;
  EXPECT_EQ(ReadBytes(Local("s.bin")), bytes);
  EXPECT_TRUE(server->RangesOf("/s.bin").empty());
  EXPECT_FALSE(FileExists(ResumeFilePath(Local("s.bin"))));
}

}  // namespace
