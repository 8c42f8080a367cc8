#include "base/json_helpers.h"

#include <filesystem>
#include <memory>

#include "base/file_util.h"
#include "base/fs_path.h"
#include "base/replacing_copy.h"

namespace {

std::string WriteTabbedJson(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "\t";
  return Json::writeString(builder, value);
}

// The value's file text into `text`; false when jsoncpp cannot write it.
bool TabbedJsonText(const Json::Value& value, std::string& text) {
  try {
    text = WriteTabbedJson(value);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

std::string RecordTemporary(const std::string& path) { return path + ".new"; }

// Appends the array's elements that are scalars, as text.
void AppendElementsAsText(const Json::Value& array, std::vector<std::string>& out) {
  for (const Json::Value& element : array) {
    std::string text;
    if (JsonValueToText(element, text)) out.push_back(std::move(text));
  }
}

// The member when `object` is an object holding it, else null.
const Json::Value* FindMember(const Json::Value& object, const char* name) {
  if (!object.isObject()) return nullptr;
  return object.find(name, name + std::char_traits<char>::length(name));
}

template <typename T, typename Check, typename Get>
bool ReadTypedMember(const Json::Value& object, const char* name, T& out, Check check, Get get) {
  const Json::Value* member = FindMember(object, name);
  if (member == nullptr || !(member->*check)()) return false;
  out = static_cast<T>((member->*get)());
  return true;
}

}  // namespace

bool ParseJson(const std::string& text, Json::Value& out, std::string& error) {
  error.clear();
  if (text.empty()) {
    error = "empty text";
    return false;
  }
  try {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const bool parsed = reader->parse(text.data(), text.data() + text.size(), &out, &error);
    return parsed && error.empty();
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

bool FindJsonMember(const Json::Value& value, const std::string& name, Json::Value& out) {
  if (!value.isObject()) return false;
  // Iteration runs in the object's own order, which is ascending by name.
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (it.name() == name && !it->isNull()) {
      out = *it;
      return true;
    }
    if (it->isArray()) {
      for (const Json::Value& element : *it) {
        if (FindJsonMember(element, name, out)) return true;
      }
    }
  }
  return false;
}

bool JsonValueToText(const Json::Value& value, std::string& out) {
  if (value.isArray() || value.isObject()) return false;
  out = value.asString();
  return true;
}

bool ReadJsonStringList(const Json::Value& value, const std::string& name,
                        std::vector<std::string>& out) {
  out.clear();
  Json::Value member;
  if (!FindJsonMember(value, name, member)) return false;
  if (member.isArray()) {
    AppendElementsAsText(member, out);
  } else {
    std::string text;
    if (JsonValueToText(member, text)) out.push_back(std::move(text));
  }
  return !out.empty();
}

bool WriteJsonFile(const std::string& path, const Json::Value& value) {
  std::string text;
  return TabbedJsonText(value, text) && WriteTextFileA(path, text);
}

bool WriteJsonRecord(const std::string& path, const Json::Value& value) {
  std::string text;
  std::error_code error;
  return TabbedJsonText(value, text) &&
         WriteFileReplacingThrough(text, path, RecordTemporary(path), error);
}

bool WriteJsonRecordSynced(const std::string& path, const Json::Value& value) {
  std::string text;
  std::error_code error;
  return TabbedJsonText(value, text) &&
         WriteFileReplacingThroughSynced(text, path, RecordTemporary(path), error);
}

bool RemoveJsonRecord(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(FsPath(RecordTemporary(path)), ignored);
  return std::filesystem::remove(FsPath(path), ignored);
}

void WriteJsonStringList(const std::string& path, const std::vector<std::string>& list) {
  Json::Value array(Json::arrayValue);
  for (const std::string& text : list) array.append(text);
  // Nothing to report: callers look at the file when they need it.
  (void)WriteJsonFile(path, array);
}

bool ReadJsonStringListFile(const std::string& path, std::vector<std::string>& out) {
  std::string text;
  if (!ReadTextFileA(path, text)) return false;
  Json::Value root;
  std::string error;
  if (!ParseJson(text, root, error) || !root.isArray()) return false;
  AppendElementsAsText(root, out);
  return true;
}

bool ReadJsonMember(const Json::Value& object, const char* name, std::string& out) {
  return ReadTypedMember(object, name, out, &Json::Value::isString, &Json::Value::asString);
}

bool ReadJsonMember(const Json::Value& object, const char* name, bool& out) {
  return ReadTypedMember(object, name, out, &Json::Value::isBool, &Json::Value::asBool);
}

bool ReadJsonMember(const Json::Value& object, const char* name, int& out) {
  return ReadTypedMember(object, name, out, &Json::Value::isInt, &Json::Value::asInt);
}

bool ReadJsonMember(const Json::Value& object, const char* name, int64_t& out) {
  return ReadTypedMember(object, name, out, &Json::Value::isInt64, &Json::Value::asInt64);
}

bool ReadJsonMember(const Json::Value& object, const char* name, uint64_t& out) {
  return ReadTypedMember(object, name, out, &Json::Value::isUInt64, &Json::Value::asUInt64);
}

bool ReadJsonMember(const Json::Value& object, const char* name, double& out) {
  return ReadTypedMember(object, name, out, &Json::Value::isNumeric, &Json::Value::asDouble);
}

bool ReadJsonMember(const Json::Value& object, const char* name, Json::Value& out) {
  const Json::Value* member = FindMember(object, name);
  if (member == nullptr) return false;
  out = *member;
  return true;
}
