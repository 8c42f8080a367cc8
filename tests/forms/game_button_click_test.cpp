// What a click on the game button asks of the launcher core, in order: the action of its caption
// and then the click's four telemetry events; or, while the game runs, only bringing it to the
// front and hiding the launcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/asset_panel.h"
#include "forms/game_button.h"
#include "forms/game_requests.h"
#include "ui/controls/button.h"

namespace {

// Writes each request as one line, in the order they came.
class RecordingRequests : public GameRequests {
 public:
  bool running = false;
  bool activates = false;
  std::vector<std::string> calls;

  bool IsGameRunning() override {
    calls.push_back("running?");
    return running;
  }
  bool ActivateGameWindow() override {
    calls.push_back("activate");
    return activates;
  }
  void HideLauncher() override { calls.push_back("hide"); }
  void CreateGameFolder() override { calls.push_back("create folder"); }
  void StartGameUpdate(bool launch) override {
    calls.push_back(std::string("start pass, launch ") + (launch ? "1" : "0"));
  }
  void ReportLauncherDetail(const std::string& actionId) override {
    calls.push_back("detail " + actionId);
  }
  void ReportActivity(const std::string& eventName) override {
    calls.push_back("activity " + eventName);
  }
  void ReportUiClick(const std::string& uitype, const std::string& action) override {
    calls.push_back("ui click " + uitype + " " + action);
  }
  void ReportLauncherEvent(const std::string& step) override { calls.push_back("event " + step); }
};

class GameButtonClick : public ::testing::Test {
 protected:
  // Clicks the button while it shows `caption`; the requests it made.
  std::vector<std::string> ClickWith(const wchar_t* caption) {
    ui::Button button;
    GameButton game(requests_, panel_);
    game.Bind(&button);
    button.SetTextId(caption, true);
    requests_.calls.clear();
    EXPECT_TRUE(game.OnClick(nullptr));
    return requests_.calls;
  }

  RecordingRequests requests_;
  AssetPanel panel_;  // not built: the clicks do not touch the pages
};

TEST_F(GameButtonClick, EachCaptionRunsItsActionThenItsTelemetryInOrder) {
  struct Row {
    const wchar_t* caption;
    std::vector<std::string> calls;
  };
  const Row rows[] = {
      {L"STRING_GET_GAME",
       {"running?", "create folder", "start pass, launch 1", "detail 14",
        "activity click_launch_download_game", "ui click click_button install", "event install"}},
      {L"STRING_START_GAME",
       {"running?", "start pass, launch 1", "detail 18", "activity click_launch_play_game",
        "ui click click_button play", "event play"}},
      {L"STRING_DOWNLOAD_CONTINUE",
       {"running?", "start pass, launch 0", "detail 16",
        "activity click_launch_continue_download_game", "ui click click_button continue",
        "event continue"}},
      {L"STRING_UPDATE_GAME",
       {"running?", "start pass, launch 0", "detail 20", "activity click_launch_update_game",
        "ui click click_button update", "event update"}},
      // Paused, or any caption the table does not know: nothing at all.
      {L"STRING_DLC_PAUSED", {"running?"}},
      {L"STRING_SOMETHING_ELSE", {"running?"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.caption, row.caption + wcslen(row.caption)));
    EXPECT_EQ(ClickWith(row.caption), row.calls);
  }
}

TEST_F(GameButtonClick, ARunningGameIsBroughtToTheFrontWithoutTelemetry) {
  requests_.running = true;
  requests_.activates = true;
  for (const wchar_t* caption : {L"STRING_START_GAME", L"STRING_GET_GAME", L"STRING_UPDATE_GAME"}) {
    EXPECT_EQ(ClickWith(caption), (std::vector<std::string>{"running?", "activate", "hide"}));
  }
}

TEST_F(GameButtonClick, ARunningGameWithoutAWindowToActivateLetsTheClickGoOn) {
  requests_.running = true;
  requests_.activates = false;
  EXPECT_EQ(ClickWith(L"STRING_START_GAME"),
            (std::vector<std::string>{"running?", "activate", "start pass, launch 1", "detail 18",
                                      "activity click_launch_play_game",
                                      "ui click click_button play", "event play"}));
}

}  // namespace
