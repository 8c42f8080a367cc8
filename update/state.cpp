#include "update/state.h"

#include "base/relative_path.h"
#include "base/string_util.h"
#include "update/msg_box_request.h"
#include "update/update_host.h"

void State::OnFileDone(int, std::string, std::string) {}

void State::OnRequestDone(int, std::string, const char*, int, std::string) {}

void State::OnSpeedSample(double) {}

std::string State::BuildPatchPath(const std::string& file) const {
  UpdateHost& context = UpdateHost::Get();
  std::string version = IsGamePass() ? context.localGameVersion : context.launcherVersion;
  if (!IsVersionText(version)) return "";
  if (!IsGamePass()) {
    for (char& c : version) {
      if (c == '_') c = '.';
    }
  }
  return "patchs/" + version + "/" + file;
}

std::string State::BuildUpdateErrorMessage() const {
  std::string message = errorCode != 0 ? std::to_string(errorCode) + "\n" + errorText : errorText;
  if (!errorDetail.empty()) message += "(" + errorDetail + ")";
  return message;
}

void State::ShowUpdateError(const std::wstring& noCaption, const std::wstring& yesCaption,
                            std::function<void(bool)> answer) const {
  const std::string message = BuildUpdateErrorMessage();
  UpdateHost::Get().ReportUpdateError(message, errorTextIsId);
  MsgBoxRequest request;
  request.title = {true, L"STRING_ERROR_NOTICE"};
  // The language text is looked up on the UI thread, where the language table lives.
  request.content = {true, L"STRING_ERROR_UPDATE"};
  request.detail = {errorTextIsId,
                    ui::StringUtil::MbcsToWide(message, ui::StringUtil::kCodePageUtf8)};
  request.noCaption = noCaption;
  request.yesCaption = yesCaption;
  request.onResult = [answer = std::move(answer)](int chosen) {
    if (answer) answer(chosen == 1);
  };
  MsgBoxRequests::Post(std::move(request));
}

bool State::FailRequest(int code, const std::string& url, const std::string& error) {
  result = -1;
  if (code >= 0) return false;
  errorCode = code;
  errorText = "Request Failed:" + error;
  errorDetail = url;
  return true;
}

std::string State::BodyText(const char* data, int length) {
  return data && length > 0 ? std::string(data, static_cast<size_t>(length)) : std::string();
}
