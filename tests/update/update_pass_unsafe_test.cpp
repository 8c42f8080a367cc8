// Version maps from the servers whose paths would leave the game folder are refused whole: the
// game pass fails with the map's error and nothing is written outside the game folder.
#include <gtest/gtest.h>

#include "tests/update/update_pass_fixture.h"
#include "update/state.h"

namespace {

const UpdatePassTest::Files kEscaping = {
    {"ORYX.exe", PatternBytes(700, 1)},
    {"../escaped.txt", PatternBytes(300, 2)},
    {"ORYX_Data/../../launcher/escaped2.txt", PatternBytes(300, 3)},
};

struct Carrier {
  const char* name;
  bool inDirectoryAnswer;  // the map comes as the answer's "CDN", else from the content server

  friend void PrintTo(const Carrier& carrier, std::ostream* out) { *out << carrier.name; }
};

class UpdatePassUnsafeTest : public UpdatePassTest,
                             public ::testing::WithParamInterface<Carrier> {};

TEST_P(UpdatePassUnsafeTest, PathsLeavingTheGameFolderFailThePass) {
  StartServer();
  ServeGame("1_0_1", kEscaping);  // also puts the escaping files beside served/game/
  const std::string map = MapText("1_0_1", kEscaping);
  WriteDirectoryAnswer(0, GetParam().inDirectoryAnswer ? map : "");
  const Files before = ReadTree(temp.path(), {"game"});

  const RunnerResult run = Run({"--game"});

  ASSERT_EQ(run.EndState(), kStateException);
  const std::vector<std::string> boxes = run.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Load Failed:"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("../escaped.txt"), std::string::npos) << boxes[0];
  // Nothing of the map was fetched or written; the game folder holds no map either.
  EXPECT_TRUE(ServerGets("escaped").empty());
  EXPECT_TRUE(ServerGets("/game/ORYX.exe").empty());
  EXPECT_TRUE(ReadTree(gameDir).empty());
  Files after = ReadTree(temp.path(), {"game"});
  for (const auto& [path, bytes] : after) {
    EXPECT_EQ(path.find("escaped"), before.count(path) ? path.find("escaped") : std::string::npos)
        << path << " was written";
  }
}

INSTANTIATE_TEST_SUITE_P(Carriers, UpdatePassUnsafeTest,
                         ::testing::Values(Carrier{"DirectoryAnswer", true},
                                           Carrier{"ContentServer", false}),
                         [](const ::testing::TestParamInfo<Carrier>& info) {
                           return info.param.name;
                         });

}  // namespace
