/*
 * Checks JSON parsing, member lookup and the reading and writing of JSON files, mostly through
 * tables of inputs and expected results. In-memory cases go through Parse, which reports bad test
 * input as a failure of its own; file cases work in a TempDir. Many output variables start with
 * marker values, which shows whether a call replaced, cleared or left them alone.
 */
#include "base/json_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_util.h"
#include "tests/launcher/temp_dir.h"

namespace {

Json::Value Parse(const std::string& text) {
  Json::Value value;
  std::string error;
  EXPECT_TRUE(ParseJson(text, value, error)) << text << ": " << error;
  return value;
}

using Strings = std::vector<std::string>;

TEST(JsonHelpersTest, ParseJson) {
  const struct {
    std::string text;
    bool ok;
  } kCases[] = {
      {"", false},
      {"{\"a\": 1}", true},
      {"[1, 2]", true},
      {"\"text\"", true},
      {"{\"a\": }", false},
      {"{\"a\": 1", false},
      {"not json", false},
      {std::string(5000, '[') + std::string(5000, ']'), false},  // deeper than the reader allows
  };
  for (const auto& c : kCases) {
    Json::Value value;
    std::string error;
    EXPECT_EQ(ParseJson(c.text, value, error), c.ok) << c.text.substr(0, 20);
    // The message is a second signal: empty on success and filled on each failure in the table,
    // the empty text included.
    EXPECT_EQ(error.empty(), c.ok) << c.text.substr(0, 20);
  }
}

// The search covers members of the top object and of objects inside its array members, in name
// order as jsoncpp keeps them. A null match counts as absent and the search goes on: with version
// null, the later zz array still yields w. Names are case-sensitive, and a top value that is an
// array or a string finds nothing.
TEST(JsonHelpersTest, FindJsonMember) {
  const struct {
    std::string json;
    std::string name;
    bool found;
    std::string text;
  } kCases[] = {
      {R"({"version": "y"})", "version", true, "y"},
      // "list" sorts before "version", so the match inside its array wins.
      {R"({"version": "y", "list": [{"version": "x"}]})", "version", true, "x"},
      {R"({"list": [1, [2], {"other": 1}, {"version": "z"}]})", "version", true, "z"},
      {R"({"version": null})", "version", false, ""},
      {R"({"version": null, "zz": [{"version": "w"}]})", "version", true, "w"},
      // Objects that are members are not searched.
      {R"({"inner": {"version": "x"}})", "version", false, ""},
      {R"({"Version": "x"})", "version", false, ""},
      {R"(["version"])", "version", false, ""},
      {R"("version")", "version", false, ""},
  };
  for (const auto& c : kCases) {
    Json::Value out;
    EXPECT_EQ(FindJsonMember(Parse(c.json), c.name, out), c.found) << c.json;
    if (c.found) {
      EXPECT_EQ(out.asString(), c.text) << c.json;
    }
  }
}

// A single value becomes a list of one. Numbers and booleans turn into text, while nested arrays
// and objects are skipped, so a, [b], {c: 1}, d gives a and d. An empty array counts as missing.
TEST(JsonHelpersTest, ReadJsonStringList) {
  const struct {
    std::string json;
    bool ok;
    Strings list;
  } kCases[] = {
      {R"({"urls": "a"})", true, {"a"}},
      {R"({"urls": ["a", "b"]})", true, {"a", "b"}},
      {R"({"urls": [1, true, "c"]})", true, {"1", "true", "c"}},
      {R"({"urls": ["a", ["b"], {"c": 1}, "d"]})", true, {"a", "d"}},
      {R"({"urls": []})", false, {}},
      {R"({"urls": {"a": 1}})", false, {}},  // not convertible to text: treated as missing
      {R"({"other": "a"})", false, {}},
  };
  for (const auto& c : kCases) {
    // The stale entry must be gone in every case, so the list is emptied even when the read fails.
    Strings out = {"stale"};
    EXPECT_EQ(ReadJsonStringList(Parse(c.json), "urls", out), c.ok) << c.json;
    EXPECT_EQ(out, c.list) << c.json;
  }
}

TEST(JsonHelpersTest, WriteJsonFileUsesTabsAndReadsBack) {
  TempDir dir;
  Json::Value value;
  value["name"] = "n\xC3\xA4me";
  value["list"].append(1);
  ASSERT_TRUE(WriteJsonFile(dir.Sub("out.json"), value));

  std::string text;
  ASSERT_TRUE(ReadTextFileA(dir.Sub("out.json"), text));
  EXPECT_NE(text.find("\n\t\"list\""), std::string::npos) << text;
  EXPECT_NE(text.find("\n\t\t1"), std::string::npos) << text;
  EXPECT_EQ(Parse(text), value);

  EXPECT_FALSE(WriteJsonFile(dir.Sub("no/such/folder/out.json"), value));
}

TEST(JsonHelpersTest, StringListFilesRoundTrip) {
  TempDir dir;
  const std::string path = dir.Sub("list.txt");
  // All three lists go to one path, so each write has to replace the earlier content. An empty
  // list reads back as success here, unlike an empty array in ReadJsonStringList.
  for (const Strings& list : {Strings{}, Strings{"a"}, Strings{"cef\\libcef.so", "b", ""}}) {
    WriteJsonStringList(path, list);
    Strings out;
    EXPECT_TRUE(ReadJsonStringListFile(path, out));
    EXPECT_EQ(out, list);
  }
}

TEST(JsonHelpersTest, ReadJsonStringListFileRefusals) {
  TempDir dir;
  const struct {
    std::string content;
    bool ok;
    Strings appended;
  } kCases[] = {
      {R"(["b", 2, ["nested"], "c"])", true, {"b", "2", "c"}},
      {R"({"a": "b"})", false, {}},
      {"not json", false, {}},
      {"", false, {}},
  };
  for (const auto& c : kCases) {
    dir.WriteFile("list.txt", c.content);
    // This reader appends: kept stays in front on success and alone on refusal, so the first case
    // gives kept, b, 2, c.
    Strings out = {"kept"};
    EXPECT_EQ(ReadJsonStringListFile(dir.Sub("list.txt"), out), c.ok) << c.content;
    Strings expected = {"kept"};
    expected.insert(expected.end(), c.appended.begin(), c.appended.end());
    EXPECT_EQ(out, expected) << c.content;
  }
  Strings out;
  EXPECT_FALSE(ReadJsonStringListFile(dir.Sub("missing.txt"), out));
}

TEST(JsonHelpersTest, ReadJsonMemberChecksTypes) {
  const Json::Value object = Parse(R"({"s": "text", "b": true, "i": 42, "big": 5000000000,
                                       "neg": -1, "d": 1.5, "n": null, "o": {"x": 1}})");
  // Each target type against every member: only the matching kinds are taken.
  const struct {
    const char* name;
    bool asString, asBool, asInt, asInt64, asUInt64, asDouble;
  } kCases[] = {
      {"s", true, false, false, false, false, false},
      {"b", false, true, false, false, false, false},
      {"i", false, false, true, true, true, true},
      {"big", false, false, false, true, true, true},
      {"neg", false, false, true, true, false, true},
      {"d", false, false, false, false, false, true},
      {"n", false, false, false, false, false, false},
      {"o", false, false, false, false, false, false},
      {"missing", false, false, false, false, false, false},
  };
  for (const auto& c : kCases) {
    std::string s = "unchanged";
    bool b = false;
    int i = -7;
    int64_t i64 = -7;
    uint64_t u64 = 7;
    double d = -7;
    EXPECT_EQ(ReadJsonMember(object, c.name, s), c.asString) << c.name;
    EXPECT_EQ(ReadJsonMember(object, c.name, b), c.asBool) << c.name;
    EXPECT_EQ(ReadJsonMember(object, c.name, i), c.asInt) << c.name;
    EXPECT_EQ(ReadJsonMember(object, c.name, i64), c.asInt64) << c.name;
    EXPECT_EQ(ReadJsonMember(object, c.name, u64), c.asUInt64) << c.name;
    EXPECT_EQ(ReadJsonMember(object, c.name, d), c.asDouble) << c.name;
    // A refused read must leave the caller's default in place.
    if (!c.asString) {
      EXPECT_EQ(s, "unchanged") << c.name;
    }
    if (!c.asInt) {
      EXPECT_EQ(i, -7) << c.name;
    }
  }
  int64_t big = 0;
  ASSERT_TRUE(ReadJsonMember(object, "big", big));
  EXPECT_EQ(big, 5000000000);

  // Reads on values that are not objects find nothing instead of throwing.
  for (const char* text : {"[1]", "\"s\"", "3"}) {
    std::string s;
    Json::Value v;
    EXPECT_FALSE(ReadJsonMember(Parse(text), "s", s));
    EXPECT_FALSE(ReadJsonMember(Parse(text), "s", v));
  }
  Json::Value member;
  // Read into a Json::Value, a null member counts as present, although each typed read of n above
  // is refused.
  EXPECT_TRUE(ReadJsonMember(object, "n", member));
  EXPECT_TRUE(member.isNull());
}

}  // namespace
