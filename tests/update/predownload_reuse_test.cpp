// Taking over a pre-downloaded file into the update folder, for every pairing of what the
// pre-download left (nothing, a complete or a partial file) with what the update folder holds.
#include "update/predownload_reuse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/update/download_fixture.h"
#include "update/resume_file.h"

namespace {

namespace fs = std::filesystem;

enum class Kind { kNone, kComplete, kPartial, kPartialOfOther };
// Which bytes a file ends with: none, its own earlier bytes, or the pre-downloaded bytes.
enum class Holds { kNothing, kOld, kSource };

const std::string kNewBytes = PatternBytes(3000, 1);
const std::string kNewMd5 = Md5OfBytes(kNewBytes);
const std::string kOldBytes = PatternBytes(2000, 2);
const char* const kRelPath = "ORYX_Data/sub/level1";

struct ReuseCase {
  const char* name;
  Kind source;
  Kind target;
  bool verify;
  bool sourceIsCorrupt;  // the pre-downloaded bytes do not match the digest
  bool result;
  Holds targetAfter;
  Holds targetResumeAfter;
  bool sourceLeft;
};

class PreDownloadReuseTest : public ::testing::Test {
 protected:
  std::string Pre() const { return temp / "update/predownload/1_0_2"; }
  std::string Update() const { return temp / "update"; }
  std::string Source() const { return Pre() + "/" + kNewMd5; }
  std::string Target() const { return Update() + "/" + kRelPath; }

  void Place(Kind source, Kind target, bool corrupt) const {
    fs::create_directories(Pre());
    if (source != Kind::kNone) WriteBytes(Source(), corrupt ? PatternBytes(3000, 9) : kNewBytes);
    if (source == Kind::kPartial) WriteResumeFile(Source(), kNewMd5, {{0, 1000, 2999}});
    if (target == Kind::kNone) return;
    fs::create_directories(fs::path(Target()).parent_path());
    WriteBytes(Target(), kOldBytes);
    if (target == Kind::kPartial) WriteResumeFile(Target(), kNewMd5, {{0, 500, 2999}});
    if (target == Kind::kPartialOfOther) {
      WriteResumeFile(Target(), Md5OfBytes("other"), {{0, 500, 1999}});
    }
  }

  // The content of a file as one of the known contents.
  static Holds WhatIsIn(const std::string& path, const std::string& oldBytes,
                        const std::string& sourceBytes) {
    if (!FileExists(path)) return Holds::kNothing;
    const std::string bytes = ReadBytes(path);
    if (bytes == sourceBytes) return Holds::kSource;
    return bytes == oldBytes ? Holds::kOld : Holds::kNothing;
  }

  TempFolder temp;
};

TEST_F(PreDownloadReuseTest, TakesOverCompleteFilesAndHandsPartialOnesToTheDownload) {
  using K = Kind;
  using H = Holds;
  const ReuseCase cases[] = {
      {"nothing pre-downloaded", K::kNone, K::kNone, false, false, false, H::kNothing, H::kNothing,
       false},
      {"complete into empty place", K::kComplete, K::kNone, false, false, true, H::kSource,
       H::kNothing, false},
      {"partial into empty place", K::kPartial, K::kNone, false, false, false, H::kSource,
       H::kSource, false},
      {"complete file already there", K::kComplete, K::kComplete, false, false, false, H::kOld,
       H::kNothing, true},
      {"complete over a partial of the same", K::kComplete, K::kPartial, false, false, true,
       H::kSource, H::kNothing, false},
      {"partial beside a partial of the same", K::kPartial, K::kPartial, false, false, false,
       H::kOld, H::kOld, true},
      {"complete over a partial of another", K::kComplete, K::kPartialOfOther, false, false, true,
       H::kSource, H::kNothing, false},
      {"partial over a partial of another", K::kPartial, K::kPartialOfOther, false, false, false,
       H::kSource, H::kSource, false},
      {"verified and sound", K::kComplete, K::kNone, true, false, true, H::kSource, H::kNothing,
       false},
      {"verified and corrupt", K::kComplete, K::kNone, true, true, false, H::kSource, H::kNothing,
       false},
  };
  for (const ReuseCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Update());
    Place(c.source, c.target, c.sourceIsCorrupt);
    const std::string sourceBytes = FileExists(Source()) ? ReadBytes(Source()) : "";
    const std::string sourceResume =
        FileExists(ResumeFilePath(Source())) ? ReadBytes(ResumeFilePath(Source())) : "";
    const std::string targetResume =
        FileExists(ResumeFilePath(Target())) ? ReadBytes(ResumeFilePath(Target())) : "";

    EXPECT_EQ(ReusePreDownloadedFile(Pre(), Update(), kRelPath, kNewMd5, c.verify), c.result);

    EXPECT_EQ(WhatIsIn(Target(), kOldBytes, sourceBytes), c.targetAfter);
    EXPECT_EQ(WhatIsIn(ResumeFilePath(Target()), targetResume, sourceResume), c.targetResumeAfter);
    EXPECT_EQ(FileExists(Source()), c.sourceLeft);
    if (!c.sourceLeft) {
      EXPECT_FALSE(FileExists(ResumeFilePath(Source())));
    }
  }
}

TEST_F(PreDownloadReuseTest, DigestsAndPathsFromOutsideTakeOverNothing) {
  struct Case {
    const char* relPath;
    std::string md5;
  };
  for (const Case& c : {Case{"../escaped", kNewMd5}, Case{"/abs/escaped", kNewMd5},
                        Case{kRelPath, "../1_0_2/" + kNewMd5}}) {
    SCOPED_TRACE(c.relPath + (" " + c.md5));
    fs::remove_all(temp.path() + "/update");
    Place(Kind::kComplete, Kind::kNone, false);

    EXPECT_FALSE(ReusePreDownloadedFile(Pre(), Update(), c.relPath, c.md5, false));

    EXPECT_TRUE(FileExists(Source()));
    EXPECT_FALSE(FileExists(temp / "escaped"));
    EXPECT_FALSE(FileExists(Target()));
  }
}

}  // namespace
