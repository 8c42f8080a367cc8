// A directory answer whose content address is not http or https (file, ftp, or an http address
// that redirects to a file address): the game pass fails with the refused scheme named in the
// download log, and nothing is read from there or written into the game.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/update/download_fixture.h"
#include "tests/update/update_pass_fixture.h"
#include "update/state.h"

namespace {

const UpdatePassTest::Files kVersion1 = {
    {"ORYX.exe", PatternBytes(7000, 11)},
    {"ORYX_Data/level0", PatternBytes(3000, 12)},
};

struct SchemeCase {
  const char* name;
  std::string (*address)(const std::string& served, const std::string& baseUrl);
  bool mapInAnswer;  // else the game map is asked of the address too
  // Where the server redirects GETs below /moved/ (with the served folder as "%s"); none when
  // empty.
  const char* redirectTarget;

  friend void PrintTo(const SchemeCase& c, std::ostream* out) { *out << c.name; }
};

std::string FileAddress(const std::string& served, const std::string&) {
  return "file://" + served + "/game/";
}
std::string FtpAddress(const std::string&, const std::string&) { return "ftp://127.0.0.1:1/game/"; }
std::string MovedAddress(const std::string&, const std::string& baseUrl) {
  return baseUrl + "moved/";
}

const SchemeCase kSchemeCases[] = {
    {"FileAddress", &FileAddress, true, ""},
    {"FileAddressForTheMap", &FileAddress, false, ""},
    {"FtpAddress", &FtpAddress, true, ""},
    {"RedirectToAFileAddress", &MovedAddress, true, "file://%s/game/"},
    {"RedirectToAFileAddressForTheMap", &MovedAddress, false, "file://%s/game/"},
    {"RedirectToAnFtpAddress", &MovedAddress, true, "ftp://127.0.0.1:1/game/"},
};

class UpdatePassSchemeTest : public UpdatePassTest,
                             public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(UpdatePassSchemeTest, AddressOfAnotherSchemeFailsThePass) {
  const SchemeCase& c = GetParam();
  std::vector<std::string> extra;
  std::string target = c.redirectTarget;
  if (const size_t slot = target.find("%s"); slot != std::string::npos) {
    target.replace(slot, 2, served);
  }
  if (!target.empty()) extra = {"--redirect", "/moved/=" + target};
  StartServer(extra);
  ServeGame("1_0_1", kVersion1);
  WriteDirectoryAnswer(0, c.mapInAnswer ? MapText("1_0_1", kVersion1) : "",
                       c.address(served, server->BaseUrl()));

  const RunnerResult run = Run({"--game"});

  EXPECT_EQ(run.EndState(), kStateException);
  // Nothing arrived: the game folder holds at most the pass's copy of the remote map, the update
  // folder at most the resume records and the empty files that the refused transfers were to
  // fill.
  for (const auto& [path, bytes] : ReadTree(gameDir)) EXPECT_EQ(path, "tmp_version_map.txt");
  for (const auto& [path, bytes] : ReadTree(launcherDir + "/update")) {
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".cfg") == 0) continue;
    EXPECT_EQ(bytes, "") << path;
  }
  const std::string trace = ReadBytes(launcherDir + "/save/dltrace.log");
  EXPECT_NE(trace.find("scheme refused, only http and https are allowed"), std::string::npos)
      << trace;
  if (!target.empty()) {
    EXPECT_FALSE(ServerGets("/moved/").empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Schemes, UpdatePassSchemeTest, ::testing::ValuesIn(kSchemeCases),
                         [](const ::testing::TestParamInfo<SchemeCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
