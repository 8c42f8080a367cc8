// The settings pages' answer to an action while the game runs: when the game holds its
// instance mutex and its window comes forward, the settings window closes as cancelled and the
// launcher hides to the tray. UI thread.
#pragma once

class SettingForm;

// True when the game ran and was brought forward; the action is then over.
bool AnswerRunningGame(SettingForm& form);
