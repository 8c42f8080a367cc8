/*
 * Follows a version map from JSON text to the list of files to fetch: parsing the nested and flat
 * shapes, loading from a file, and comparing a local map with a remote one. Output maps often
 * start with a stale entry, so that a result left over from before the call fails the test.
 * Refused text must leave the map empty rather than partly filled.
 */
#include "update/version_map.h"

#include <gtest/gtest.h>
#include <json/writer.h>

#include <string>
#include <vector>

#include "tests/launcher/temp_dir.h"

namespace {

const std::string kMd5A = "0123456789abcdef0123456789abcdef";
const std::string kMd5B = "fedcba9876543210fedcba9876543210";

struct ParseCase {
  const char* name;
  std::string text;
  bool ok;
  size_t entries;
  std::string version;  // GetMapVersion of the result
};

// One member of a map text; the path is written as a JSON string, escapes included.
std::string Entry(const std::string& path, const std::string& md5, const std::string& size) {
  // The size goes in as raw JSON, so a case can pass 1.5 or a quoted "1"; escaping the path lets a
  // backslash or NUL byte reach the parser intact.
  return Json::writeString(Json::StreamWriterBuilder(), Json::Value(path)) + ": {\"md5\": \"" +
         md5 + "\", \"size\": " + size + "}";
}

TEST(VersionMapParse, AcceptsBothShapesAndRefusesMalformedMapsWhole) {
  // In the nested shape the version stands outside "list", so it adds no entry and GetMapVersion
  // gives an empty text. In the flat shape it is an entry whose md5 field holds "1_2_3", exempt
  // from the digest form, which makes the count 2. Sizes may pass 32 bits: 3221225472 is 3 GiB.
  // The bound is 1099511627776 (2^40) inclusive, so one byte more is refused.
  const std::vector<ParseCase> cases = {
      {"nested", "{\"version\": \"1_2_3\", \"list\": {" + Entry("a/b.dat", kMd5A, "5") + "}}", true,
       1, ""},
      {"flat",
       "{" + Entry("a.dat", kMd5A, "1") + ", \"version\": {\"md5\": \"1_2_3\", \"size\": 0}}", true,
       2, "1_2_3"},
      {"null list makes the root the source",
       "{\"list\": null, " + Entry("x.bin", kMd5B, "7") + "}", true, 1, ""},
      {"missing size reads 0", "{\"list\": {\"a\": {\"md5\": \"" + kMd5A + "\"}}}", true, 1, ""},
      {"size past 2 GiB", "{\"list\": {" + Entry("big.pak", kMd5A, "3221225472") + "}}", true, 1,
       ""},
      {"empty nested list", "{\"version\": \"1_2_3\", \"list\": {}}", true, 0, ""},
      {"empty text", "", false, 0, ""},
      {"not JSON", "{\"list\": ", false, 0, ""},
      {"root is an array", "[1, 2]", false, 0, ""},
      {"list is an array", "{\"list\": [1]}", false, 0, ""},
      {"entry is not an object", "{\"list\": {\"a\": 5}}", false, 0, ""},
      {"flat root with a text version", "{\"version\": \"1_2_3\"}", false, 0, ""},
      {"md5 is a number", "{\"list\": {\"a\": {\"md5\": 5, \"size\": 1}}}", false, 0, ""},
      {"md5 missing", "{\"list\": {\"a\": {\"size\": 1}}}", false, 0, ""},
      {"md5 in capitals",
       "{\"list\": {" + Entry("a", "0123456789ABCDEF0123456789ABCDEF", "1") + "}}", false, 0, ""},
      {"md5 too short", "{\"list\": {" + Entry("a", "0123", "1") + "}}", false, 0, ""},
      {"md5 names a path",
       "{\"list\": {" + Entry("a", "../../../../etc/passwd0123456789", "1") + "}}", false, 0, ""},
      {"negative size", "{\"list\": {" + Entry("a", kMd5A, "-1") + "}}", false, 0, ""},
      {"fractional size", "{\"list\": {" + Entry("a", kMd5A, "1.5") + "}}", false, 0, ""},
      {"size as text", "{\"list\": {" + Entry("a", kMd5A, "\"1\"") + "}}", false, 0, ""},
      {"size of 1 TiB", "{\"list\": {" + Entry("a", kMd5A, "1099511627776") + "}}", true, 1, ""},
      {"size past 1 TiB", "{\"list\": {" + Entry("a", kMd5A, "1099511627777") + "}}", false, 0, ""},
      {"size near the 64-bit end", "{\"list\": {" + Entry("a", kMd5A, "9000000000000000000") + "}}",
       false, 0, ""},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Must be gone after success and failure alike: the parser replaces the caller's map.
    VersionMap map = {{"stale", {kMd5A, 1}}};
    std::string errors;
    EXPECT_EQ(ParseVersionMap(c.text, map, errors), c.ok);
    EXPECT_EQ(map.size(), c.entries);
    EXPECT_EQ(GetMapVersion(map), c.version);
    if (!c.ok) {
      EXPECT_FALSE(errors.empty());
    }
    EXPECT_EQ(map.count("stale"), 0u);
  }
}

TEST(VersionMapParse, RefusesTheWholeMapForAnyKeyThatLeavesItsFolder) {
  // Keys must be plain relative paths. "a//b", "./a" and "a/." would stay inside the folder but
  // are refused too, and backslashes count as separators on every platform. "C:x" is a drive path
  // even without a slash. The NUL key needs its explicit length 3, or the string would end at "a",
  // a valid key.
  const std::vector<std::string> badKeys = {
      "../x",
      "a/../../x",
      "/etc/passwd",
      "\\\\server\\share",
      "..\\x",
      "a\\..\\..\\b",
      "a//b",
      "./a",
      "a/.",
      "C:x",
      "C:/x",
      "",
      "a/",
      "..",
      std::string("a\0b", 3),
  };
  for (const std::string& key : badKeys) {
    SCOPED_TRACE(key);
    // The valid entry beside the bad one shows that nothing is kept from a refused map.
    const std::string text =
        "{\"list\": {" + Entry("good/file.dat", kMd5A, "1") + ", " + Entry(key, kMd5B, "2") + "}}";
    VersionMap map;
    std::string errors;
    EXPECT_FALSE(ParseVersionMap(text, map, errors));
    EXPECT_TRUE(map.empty());
    EXPECT_NE(errors.find("not a safe relative path"), std::string::npos) << errors;
  }
}

TEST(VersionMapParse, KeepsEntriesInByteOrderOfThePath) {
  VersionMap map;
  std::string errors;
  ASSERT_TRUE(ParseVersionMap("{\"list\": {" + Entry("b", kMd5A, "1") + ", " +
                                  Entry("B", kMd5A, "2") + ", " + Entry("a/z", kMd5A, "3") + "}}",
                              map, errors));
  std::vector<std::string> order;
  for (const auto& [path, entry] : map) order.push_back(path);
  // Bytes decide: 'B' is 0x42, 'a' 0x61 and 'b' 0x62. Case matters, so "B" and "b" stay two
  // entries.
  EXPECT_EQ(order, (std::vector<std::string>{"B", "a/z", "b"}));
  EXPECT_EQ(map["a/z"], (VersionMapEntry{kMd5A, 3}));
}

TEST(VersionMapFile, LoadsAFileAndEmptiesTheMapWhenItCannotBeRead) {
  TempDir dir;
  dir.WriteFile("map.txt", "{\"version\": \"1_2_3\", \"list\": {" + Entry("a", kMd5A, "4") + "}}");
  VersionMap map;
  std::string errors;
  ASSERT_TRUE(LoadVersionMapFile(dir.Sub("map.txt"), map, errors)) << errors;
  EXPECT_EQ(map.at("a"), (VersionMapEntry{kMd5A, 4}));

  // The map still holds "a" from the load above, so the failure has to clear it.
  EXPECT_FALSE(LoadVersionMapFile(dir.Sub("missing.txt"), map, errors));
  EXPECT_TRUE(map.empty());

  dir.WriteFile("broken.txt", "{\"list\": {\"a\": ");
  // Refilled because the failed load before this one emptied the map.
  map["left"] = {kMd5A, 1};
  EXPECT_FALSE(LoadVersionMapFile(dir.Sub("broken.txt"), map, errors));
  EXPECT_TRUE(map.empty());
}

TEST(VersionMapJsonText, AcceptsOnlyNonEmptyParsableText) {
  struct Case {
    std::string bytes;
    bool json;
  };
  // Syntax alone counts here: "[]" passes, although ParseVersionMap refuses an array as root.
  for (const Case& c : std::vector<Case>{{"{\"a\": 1}", true},
                                         {"[]", true},
                                         {"", false},
                                         {"<html>error</html>", false},
                                         {"{\"a\": ", false}}) {
    SCOPED_TRACE(c.bytes);
    std::string errors;
    EXPECT_EQ(IsJsonText(c.bytes.data(), static_cast<int64_t>(c.bytes.size()), errors), c.json);
  }
}

struct DiffCase {
  const char* name;
  VersionMap local;
  VersionMap remote;
  VersionMap update;
  std::vector<std::string> localOnly;  // after the comparison, including the initial "earlier"
};

TEST(VersionMapDiff, PicksNewAndChangedFilesAndListsLocalOnlyOnes) {
  const VersionMapEntry version{"1_2_3", 0};
  // The md5 alone decides, so size 99 against 1 is no update. In the third case "a" has a new md5
  // and "new" is missing locally, so both are updates; "keep" matches and drops out; "old1" and
  // "old2" are left as local-only. A version entry lands in neither result, even when 1_0_0 meets
  // 1_2_3.
  const std::vector<DiffCase> cases = {
      {"empty local map takes every remote entry but the version",
       {},
       {{"a", {kMd5A, 1}}, {"b", {kMd5B, 2}}, {"version", version}},
       {{"a", {kMd5A, 1}}, {"b", {kMd5B, 2}}},
       {"earlier"}},
      {"same md5 with another size is no update",
       {{"a", {kMd5A, 1}}},
       {{"a", {kMd5A, 99}}},
       {},
       {"earlier"}},
      {"changed md5, new file and local-only files in order",
       {{"a", {kMd5A, 1}}, {"old1", {kMd5A, 1}}, {"keep", {kMd5B, 1}}, {"old2", {kMd5A, 1}}},
       {{"a", {kMd5B, 1}}, {"keep", {kMd5B, 1}}, {"new", {kMd5A, 5}}},
       {{"a", {kMd5B, 1}}, {"new", {kMd5A, 5}}},
       {"earlier", "old1", "old2"}},
      {"a flat version entry is never an update",
       {{"a", {kMd5A, 1}}, {"version", {"1_0_0", 0}}},
       {{"a", {kMd5A, 1}}, {"version", version}},
       {},
       {"earlier"}},
  };
  for (const DiffCase& c : cases) {
    SCOPED_TRACE(c.name);
    VersionMap local = c.local;
    VersionMap update = {{"stale", {kMd5A, 1}}};
    // Found paths are appended after what the list already holds, whereas the update map is
    // replaced.
    std::vector<std::string> localOnly = {"earlier"};
    DiffVersionMaps(local, c.remote, update, localOnly);
    EXPECT_EQ(update, c.update);
    EXPECT_EQ(localOnly, c.localOnly);
    // The local map is consumed: only its local-only paths remain.
    EXPECT_EQ(local.size(), c.localOnly.size() - 1);
  }
}

}  // namespace
