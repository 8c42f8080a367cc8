// Reading the directory answer: the JSON object the directory service returns, with the
// content-server addresses ("DlcAddr"), the remote game map ("CDN") and, as JSON text inside
// "Others", the launcher's options and servers.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

// The object inside "Others" of the answer. False when "Others" is absent, is not a scalar, or
// its text does not parse as JSON.
bool ReadDirectoryOthers(const Json::Value& answer, Json::Value& others);

// The base URLs of a "DlcAddr"-like member: every scalar element of an array, or the value
// itself. False when the member is absent (null counts as absent); an empty array gives true and
// an empty list.
bool ReadServerList(const Json::Value& object, const std::string& name,
                    std::vector<std::string>& urls);

// The check of the ready state and the pre-download: the content servers and, from "Others",
// the pre-download servers. False, with the reason in `errors`, when the text does not parse or
// names no content server.
bool ParseDirectoryAnswer(const std::string& text, std::vector<std::string>& contentUrls,
                          std::vector<std::string>& preDownloadUrls, std::string& errors);
