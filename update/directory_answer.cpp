/*
 * Picks the server lists out of the directory answer with the JSON helpers; ParseDirectoryAnswer
 * goes through ReadDirectoryOthers to reach the text nested in "Others".
 */
#include "update/directory_answer.h"

#include "base/json_helpers.h"

bool ReadDirectoryOthers(const Json::Value& answer, Json::Value& others) {
  Json::Value member;
  std::string text;
  std::string error;
  return FindJsonMember(answer, "Others", member) && JsonValueToText(member, text) &&
         ParseJson(text, others, error);
}

bool ReadServerList(const Json::Value& object, const std::string& name,
                    std::vector<std::string>& urls) {
  urls.clear();
  Json::Value member;
  // Presence alone decides the result; what ReadJsonStringList returns for the value is not passed
  // on.
  if (!FindJsonMember(object, name, member)) return false;
  ReadJsonStringList(object, name, urls);
  return true;
}

bool ParseDirectoryAnswer(const std::string& text, std::vector<std::string>& contentUrls,
                          std::vector<std::string>& preDownloadUrls, std::string& errors) {
  contentUrls.clear();
  preDownloadUrls.clear();
  Json::Value answer;
  if (!ParseJson(text, answer, errors)) return false;
  if (!ReadJsonStringList(answer, "DlcAddr", contentUrls)) {
    errors = "Get DlcAddr failed";
    return false;
  }
  Json::Value others;
  // Pre-download servers are optional: when "Others" cannot be read, the list stays empty and the
  // answer still counts as good.
  if (ReadDirectoryOthers(answer, others))
    ReadJsonStringList(others, "PreDlcAddr", preDownloadUrls);
  return true;
}
