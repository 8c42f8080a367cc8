// Forms tests over the program's own skin and English texts, with update states that stand in
// for the engine's, so a test can put the launcher into any pass and step, and an owner window
// that stands for the main window and records the launcher messages it gets.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "forms/context_game_requests.h"
#include "launcher/launcher_context.h"
#include "tests/forms/forms_fixture.h"
#include "tests/forms/stand_in_state.h"
#include "update/state.h"

// Records the launcher messages (2000 and above) that reach the stand-in main window.
class RecordingOwner : public OwnerWindow {
 public:
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg >= 2000 && msg < 3000) messages.push_back(msg);
    return OwnerWindow::HandleMessage(msg, wParam, lParam);
  }
  std::vector<UINT> messages;  // UI thread
};

class ProgramSkinFixture : public FormsFixture {
 protected:
  void SetUp() override {
    const std::filesystem::path source(LAUNCHER_RESOURCES_DIR);
    const std::filesystem::path target = dir_.path() / "launcher" / "resources";
    std::filesystem::create_directories(target);
    std::filesystem::copy(source / "themes", target / "themes",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy(source / "lang", target / "lang",
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(dir_.path() / "launcher" / "save");
  }
  void TearDown() override {
    LauncherContext::GetInstance().SetState(nullptr);
    OnUi([] { LauncherContext::GetInstance().SetMainWindow(nullptr); });
    FormsFixture::TearDown();
  }
  // Starts the UI over the program's skin with a recording owner that the context takes as
  // its main window.
  void StartProgramUi() {
    OnUi([this] {
      ui::GlobalResources::SetResourceZip(nullptr);
      ui::GlobalResources::Startup(L"resources\\", L"themes\\default", L"en");
      recorder_ = new RecordingOwner();
      owner_ = recorder_;
      ASSERT_TRUE(owner_->Open());
      LauncherContext::GetInstance().SetMainWindow(owner_->GetHWND());
    });
  }
  // Makes a stand-in state of that id and phase current; -1 makes none current.
  static void SetPublishedState(int id, int phase) {
    LauncherContext::GetInstance().SetState(id < 0 ? nullptr
                                                   : std::make_unique<StandInState>(id, phase));
  }

  RecordingOwner* recorder_ = nullptr;  // UI thread; owned as owner_
  ContextGameRequests requests_;
};
