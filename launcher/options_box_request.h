// A request for the options dialog: a content text, radio-button options and a confirming
// button, all language-string ids; the callback gets the index chosen (on the UI thread).
#pragma once

#include <functional>
#include <string>
#include <vector>

struct OptionsBoxRequest {
  std::wstring contentId;
  std::wstring boxName;  // also the options' radio group
  std::vector<std::wstring> optionIds;
  std::wstring okId;
  std::function<void(int)> onResult;  // may be empty
};
