/*
 * Closes the settings form and hides the launcher once a running game's window has been activated.
 */
#include "forms/game_running_answer.h"

#include "forms/game_requests.h"
#include "forms/setting_form.h"

bool AnswerRunningGame(SettingForm& form) {
  GameRequests& requests = form.GetRequests();
  if (!requests.IsGameRunning() || !requests.ActivateGameWindow()) return false;
  form.OnCancel();
  requests.HideLauncher();
  return true;
}
