// A request for a message box, built on any thread and handed to the UI thread, where the
// installed presenter (the message-box form) shows it. The result callback then runs on the UI
// thread with 1 for the yes button and 0 for no, Escape or the close button.
#pragma once

#include <functional>
#include <string>

#include "platform/win_types.h"

struct MsgBoxText {
  bool isId = false;  // true: a language-string id the UI thread resolves; false: literal text
  std::wstring text;
};

struct MsgBoxRequest {
  HWND owner = nullptr;  // null: the main window
  MsgBoxText title;
  MsgBoxText content;
  MsgBoxText detail;  // empty text: a box without detail
  // An empty caption hides its button. captionKind 1: the captions are language-string ids,
  // 0: literal texts.
  std::wstring noCaption;
  std::wstring yesCaption;
  int captionKind = 1;
  bool swapButtons = false;
  std::function<void(int)> onResult;  // may be empty
};

// The UI side's presenter of requests; runs on the UI thread.
using MsgBoxPresenter = std::function<void(const MsgBoxRequest&)>;

class MsgBoxRequests {
 public:
  // Installs the presenter (the message-box form, or a test's recorder); an empty one drops
  // requests.
  static void SetPresenter(MsgBoxPresenter presenter);
  // Posts the request to the UI thread (kThreadUI); false when that thread has no loop, and the
  // request is then dropped.
  static bool Post(MsgBoxRequest request);
};
