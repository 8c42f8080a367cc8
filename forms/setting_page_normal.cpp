/*
 * Fills the page from the window's editedConfig and writes the user's changes straight back into
 * it. InitPage sets the initial state of each control first and attaches its handlers afterwards,
 * so filling the page does not count as an edit. The handlers hold a reference to editedConfig
 * rather than a copy, which ties them to the window that owns it. Speed boxes are capped while the
 * user types, but their number reaches the settings only on Enter or loss of focus.
 */
#include "forms/setting_page_normal.h"

#include "forms/setting_form.h"
#include "forms/speed_limit_text.h"
#include "ui/controls/box.h"
#include "ui/controls/rich_edit.h"
#include "ui/window/event_args.h"

namespace SettingComponents {

namespace {

using Handler = std::function<void()>;

// Runs `work` for events that `control` itself sent; every handler lets the event go on.
void OnOwnEvent(ui::Control& control, int type, Handler work) {
  // Handlers are appended, so binding the same control twice would run its work twice.
  control.GetCodeEventHandlers()[type].push_back(
      control.MakeWeakCallback([&control, work = std::move(work)](ui::EventArgs* event) {
        if (event->sender == &control) work();
        return true;
      }));
}

}  // namespace

void TabPageNormal::InitPage(std::wstring name, SettingForm* owner) {
  TabPage::InitPage(std::move(name), owner);
  // No handler here deals with the language choice, so its block is hidden.
  if (auto* language = FindPageControl<ui::Control>(L"vbox_set_language")) {
    language->SetVisibleAnimated(false);
  }
  if (auto* tip = FindPageControl<ui::Control>(L"speed_tip")) {
    tip->SetToolTipTextId(L"STRING_DOWNLOAD_LIMIT_TIP");
  }
  if (auto* tip = FindPageControl<ui::Control>(L"predlc_speed_tip")) {
    tip->SetToolTipTextId(L"STRING_PREDLC_LIMIT_TIP");
  }
  EnvConfig& config = owner->editedConfig;
  startCheck = FindPageControl<ui::CheckBox>(L"checkbox_start");
  if (startCheck != nullptr) {
    startCheck->Selected(config.automaticStart, false);
    OnOwnEvent(*startCheck, ui::kEventSelect, [&config] { config.automaticStart = true; });
    OnOwnEvent(*startCheck, ui::kEventUnSelect, [&config] { config.automaticStart = false; });
  }
  trayOption = FindPageControl<ui::Option>(L"option_trayicon");
  exitOption = FindPageControl<ui::Option>(L"option_exit");
  if (trayOption != nullptr && exitOption != nullptr) {
    (config.closeToHide ? trayOption : exitOption)->Selected(true, false);
    // Only selecting is bound: whichever option was selected last decides closeToHide.
    OnOwnEvent(*trayOption, ui::kEventSelect, [&config] { config.closeToHide = true; });
    OnOwnEvent(*exitOption, ui::kEventSelect, [&config] { config.closeToHide = false; });
  }
  // The prefix picks the set of controls: an empty one finds "text_speed", "predlc_" finds
  // "predlc_text_speed".
  BindSpeedPair(L"", &EnvConfig::downloadLimit, &EnvConfig::downloadSpeed);
  BindSpeedPair(L"predlc_", &EnvConfig::predlcLimit, &EnvConfig::predlcSpeed);
  RefreshState();
}

// The speed controls need no reset here, because BindSpeedPair keeps them in its handlers and not
// in members.
void TabPageNormal::ForgetControls() {
  TabPage::ForgetControls();
  startCheck = nullptr;
  trayOption = nullptr;
  exitOption = nullptr;
}

// The member pointers let one body serve both limits. A pair with a control missing from the skin
// stays wholly unbound, and its settings keep their values.
void TabPageNormal::BindSpeedPair(const wchar_t* prefix, bool EnvConfig::*limit,
                                  int EnvConfig::*speed) {
  const std::wstring start(prefix);
  auto* noLimit = FindPageControl<ui::Option>(start + L"option_nolimit_speed");
  auto* withLimit = FindPageControl<ui::Option>(start + L"option_limit_speed");
  auto* box = FindPageControl<ui::RichEdit>(start + L"text_speed");
  if (noLimit == nullptr || withLimit == nullptr || box == nullptr) return;
  EnvConfig& config = form->editedConfig;
  (config.*limit ? withLimit : noLimit)->Selected(true, false);
  box->SetUTF8Text(std::to_string(config.*speed));
  box->SetEnabled(config.*limit);
  OnOwnEvent(*noLimit, ui::kEventSelect, [&config, limit, box] {
    config.*limit = false;
    box->SetEnabled(false);
  });
  OnOwnEvent(*withLimit, ui::kEventSelect, [&config, limit, box] {
    config.*limit = true;
    box->SetEnabled(true);
  });
  // The replacement text equals the current one when nothing needs capping, so the change it
  // reports in turn ends here.
  OnOwnEvent(*box, ui::kEventTextChange, [box] {
    const std::string text = box->GetUTF8Text();
    if (const std::string capped = CapSpeedText(text); capped != text) box->SetUTF8Text(capped);
  });
  // Typing "50" is left alone until this runs and turns it into 100; an empty box also becomes
  // 100. Enter followed by a loss of focus commits twice with the same result.
  const Handler commit = [&config, speed, box] {
    const int value = CommitSpeedValue(box->GetUTF8Text());
    box->SetUTF8Text(std::to_string(value));
    config.*speed = value;
  };
  OnOwnEvent(*box, ui::kEventKillFocus, commit);
  OnOwnEvent(*box, ui::kEventReturn, commit);
}

}  // namespace SettingComponents
