// The game button's caption, state and asset page for every pass and state of the update
// engine and every state of the game folder.
#include <gtest/gtest.h>

#include <string>

#include "forms/asset_panel.h"
#include "forms/game_button.h"

namespace {

// Checks the button's look as a pure function of its inputs: small builders fill a table of inputs
// and expected looks, and one loop runs each row through ChooseGameButtonLook. Phase 0 rows keep
// the old caption, phase 1 rows with states 1 to 6 show a running pass, and the remaining rows let
// the folder flags choose.
constexpr bool kKept = true;

// `what` is printed with a failed check, which is how a broken row is found in the table.
struct Row {
  const char* what;
  GameButtonInputs inputs;
  GameButtonLook look;
};

// The folder flags are left at the defaults of GameButtonInputs, since rows for a running pass do
// not depend on them.
GameButtonInputs State(int id, int phase, bool paused = false) {
  GameButtonInputs inputs;
  inputs.stateId = id;
  inputs.phase = phase;
  inputs.paused = paused;
  return inputs;
}

// Phase is fixed at 1 and paused stays false. Rows built here use state ids outside 1 to 6 (-1, 7,
// 8, 9), so that no pass counts as running.
GameButtonInputs Folder(int stateId, bool installed, bool interrupted, bool changed) {
  GameButtonInputs inputs = State(stateId, 1);
  inputs.installed = installed;
  inputs.interrupted = interrupted;
  inputs.versionChanged = changed;
  return inputs;
}

// Three bools are passed by position, so their order matters: caption kept, literal kept, enabled.
GameButtonLook Look(bool captionKept, const wchar_t* id, bool literalKept, bool enabled, int page) {
  return GameButtonLook{captionKept, id, literalKept, enabled, page};
}

TEST(GameButtonLook, FollowsEveryPassStateAndFolder) {
  using P = AssetPanel;
  // In a running pass the page turns from check to download between states 3 and 4. Without one,
  // an interrupted folder wins over a new version: with both flags set the caption is
  // STRING_DOWNLOAD_CONTINUE, not STRING_UPDATE_GAME. The setup page appears just where nothing is
  // installed and nothing was interrupted.
  const Row rows[] = {
      // The launcher pass keeps the caption and disables the button, whatever the state.
      {"launcher Prepare", State(1, 0), Look(kKept, L"", false, false, P::kPageCheck)},
      {"launcher RequestRemote", State(2, 0), Look(kKept, L"", false, false, P::kPageCheck)},
      {"launcher CheckVersion", State(3, 0), Look(kKept, L"", false, false, P::kPageCheck)},
      {"launcher RequestPatch", State(4, 0), Look(kKept, L"", false, false, P::kPageDownload)},
      {"launcher DownloadFiles", State(5, 0, true),
       Look(kKept, L"", false, false, P::kPageDownload)},
      {"launcher ApplyUpdate", State(6, 0), Look(kKept, L"", false, false, P::kPageDownload)},
      {"launcher ready", State(7, 0), Look(kKept, L"", false, false, P::kPageDownload)},
      // A running game pass: START, or PAUSED with its literal kept.
      {"game Prepare", State(1, 1), Look(false, L"STRING_START_GAME", false, false, P::kPageCheck)},
      {"game CheckVersion", State(3, 1),
       Look(false, L"STRING_START_GAME", false, false, P::kPageCheck)},
      {"game CheckVersion paused", State(3, 1, true),
       Look(false, L"STRING_DLC_PAUSED", kKept, false, P::kPageCheck)},
      {"game RequestPatch", State(4, 1),
       Look(false, L"STRING_START_GAME", false, false, P::kPageDownload)},
      {"game DownloadFiles", State(5, 1),
       Look(false, L"STRING_START_GAME", false, false, P::kPageDownload)},
      {"game DownloadFiles paused", State(5, 1, true),
       Look(false, L"STRING_DLC_PAUSED", kKept, false, P::kPageDownload)},
      {"game ApplyUpdate", State(6, 1),
       Look(false, L"STRING_START_GAME", false, false, P::kPageDownload)},
      // No pass running: the game folder decides.
      {"nothing installed", Folder(-1, false, false, false),
       Look(false, L"STRING_GET_GAME", false, true, P::kPageSetup)},
      {"installed, current", Folder(7, true, false, false),
       Look(false, L"STRING_START_GAME", false, true, P::kPageNone)},
      {"installed, new version", Folder(7, true, false, true),
       Look(false, L"STRING_UPDATE_GAME", false, true, P::kPageNone)},
      {"interrupted, no executable", Folder(-1, false, true, false),
       Look(false, L"STRING_DOWNLOAD_CONTINUE", false, true, P::kPageNone)},
      {"interrupted and new version", Folder(8, true, true, true),
       Look(false, L"STRING_DOWNLOAD_CONTINUE", false, true, P::kPageNone)},
      {"error state, installed", Folder(8, true, false, false),
       Look(false, L"STRING_START_GAME", false, true, P::kPageNone)},
      {"pre-download state, nothing", Folder(9, false, false, false),
       Look(false, L"STRING_GET_GAME", false, true, P::kPageSetup)},
      {"game pass paused at ready",
       [] {
         GameButtonInputs in = Folder(7, true, false, false);
         // A pause left over at state 7 must not show: in state 5 the same flag gives
         // STRING_DLC_PAUSED and a disabled button, here the installed folder gives
         // STRING_START_GAME and an enabled one.
         in.paused = true;
         return in;
       }(),
       Look(false, L"STRING_START_GAME", false, true, P::kPageNone)},
  };
  for (const Row& row : rows) {
    const GameButtonLook look = ChooseGameButtonLook(row.inputs);
    EXPECT_EQ(look.captionKept, row.look.captionKept) << row.what;
    // With the caption kept, the row's id is just an empty filler, so whatever id the function
    // returns is not compared.
    if (!row.look.captionKept) {
      EXPECT_EQ(look.captionId, row.look.captionId) << row.what;
    }
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports all the
    // rows that differ.
    EXPECT_EQ(look.literalKept, row.look.literalKept) << row.what;
    EXPECT_EQ(look.enabled, row.look.enabled) << row.what;
    EXPECT_EQ(look.page, row.look.page) << row.what;
  }
}

}  // namespace
