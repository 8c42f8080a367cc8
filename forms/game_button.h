// The main window's game button `btn_game`: its caption, state and the asset page beside it
// follow the update engine, and a click installs, continues, updates or starts the game, or
// brings the running game to the front. UI thread only.
#pragma once

#include <string>

#include "base/support_weak_callback.h"
#include "ui/controls/button.h"
#include "ui/window/event_args.h"

class AssetPanel;
class GameRequests;

// What the button's look is chosen from.
struct GameButtonInputs {
  int stateId = -1;  // the current update state's id; -1 when there is none
  int phase = 0;     // its pass: 0 launcher files, 1 game files
  bool paused = false;
  bool installed = false;    // ORYX.exe of the game folder can be read
  bool interrupted = false;  // a game update was begun and not committed
  bool versionChanged = false;
};

struct GameButtonLook {
  bool captionKept = false;  // the caption stays as it is
  std::wstring captionId;
  bool literalKept = false;  // the caption's literal text is kept
  bool enabled = false;
  int page = 0;  // of the asset panel
};

GameButtonLook ChooseGameButtonLook(const GameButtonInputs& inputs);

// The inputs as the launcher context, the update engine and the game folder give them now.
GameButtonInputs ReadGameButtonInputs();

class GameButton : public virtual base::SupportWeakCallback {
 public:
  // `requests` and `panel` are borrowed and outlive the button.
  GameButton(GameRequests& requests, AssetPanel& panel) : requests_(requests), panel_(panel) {}

  // Takes the button (borrowed from the window's tree): "START", disabled, on the empty page.
  void Bind(ui::Button* button);
  void Update(const GameButtonInputs& inputs);
  bool OnClick(ui::EventArgs* event);

 private:
  GameRequests& requests_;
  AssetPanel& panel_;
  ui::Button* button_ = nullptr;
};
