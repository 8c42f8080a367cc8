/*
 * Keeps a failure's code and texts, and on entry refreshes the version display and opens the error
 * dialog; a retry answer starts the game update again, any other does nothing.
 */
#include "update/exception_state.h"

#include "update/state_machine.h"
#include "update/update_host.h"
#include "update/update_messages.h"

ExceptionState::ExceptionState(int code, std::string text, std::string detail) {
  errorCode = code;
  errorText = std::move(text);
  errorDetail = std::move(detail);
}

void ExceptionState::Enter(State*) {
  UpdateHost::Get().PostToMainWindow(kRefreshVersionMessage, 0, 0);
  ShowUpdateError(L"STRING_CANCEL", L"STRING_ERROR_RETRY", OnUpdateErrorAnswer);
}

void OnUpdateErrorAnswer(bool retry) {
  if (retry) UpdateHost::Get().StartGameUpdate(true);
}
