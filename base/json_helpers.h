// Reading and writing the launcher's JSON files and answers.
//
// Everything here is type-checked and never throws: a member of the wrong type counts as
// missing, and nothing that jsoncpp raises gets out of these functions. Files are written with
// one tab per indentation level.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

// Parses `text` with the reader's default settings. False for an empty text (without parsing)
// and for text that is not JSON; `error` then says why.
bool ParseJson(const std::string& text, Json::Value& out, std::string& error);

// Searches the object's members in ascending name order: a member called `name` whose value is
// not null is copied to `out`; a member holding an array has its elements searched the same
// way, in index order, before the search goes on (so a match inside an array that sorts before
// the direct member wins). Objects that are members are not searched. False when `value` is
// not an object or nothing matched.
bool FindJsonMember(const Json::Value& value, const std::string& name, Json::Value& out);

// A scalar as text: strings as they are, numbers and booleans converted, null as an empty
// text. False (and `out` unchanged) for arrays and objects.
bool JsonValueToText(const Json::Value& value, std::string& out);

// Clears `out`, finds the member with FindJsonMember and takes an array's elements as text,
// any other value as one text (elements that are arrays or objects are skipped). True when
// the list is not empty.
bool ReadJsonStringList(const Json::Value& value, const std::string& name,
                        std::vector<std::string>& out);

// Writes `value` with tab indentation to the file. False when the file cannot be written.
bool WriteJsonFile(const std::string& path, const Json::Value& value);

// A record that a restarted launcher relies on: written the same way, but through PATH.new
// renamed over the file, so that a process killed meanwhile leaves the old record or the
// complete new one, never one cut short. A PATH.new that a killed write left is taken over by
// the next write, or removed with the record.
bool WriteJsonRecord(const std::string& path, const Json::Value& value);
// The same, for a record that must also survive a power loss before the caller goes on: the
// new record and its name are synced to the disk.
bool WriteJsonRecordSynced(const std::string& path, const Json::Value& value);
// Removes the record and any temporary of it; true when the record was there.
bool RemoveJsonRecord(const std::string& path);

// Writes the strings, in order, as a JSON array in the same style.
void WriteJsonStringList(const std::string& path, const std::vector<std::string>& list);

// Reads a file holding a JSON array and appends each element as text, in order (elements that
// are arrays or objects are skipped). True also for an empty array; false when the file is
// unreadable, not JSON or not an array.
bool ReadJsonStringListFile(const std::string& path, std::vector<std::string>& out);

// Type-checked member reads: `out` is set only when `object` is an object whose member `name`
// has the expected type (an int must fit its type); otherwise false and `out` unchanged.
bool ReadJsonMember(const Json::Value& object, const char* name, std::string& out);
bool ReadJsonMember(const Json::Value& object, const char* name, bool& out);
bool ReadJsonMember(const Json::Value& object, const char* name, int& out);
bool ReadJsonMember(const Json::Value& object, const char* name, int64_t& out);
bool ReadJsonMember(const Json::Value& object, const char* name, uint64_t& out);
bool ReadJsonMember(const Json::Value& object, const char* name, double& out);
// The member itself when `object` is an object that has it (of any type, null included).
bool ReadJsonMember(const Json::Value& object, const char* name, Json::Value& out);
