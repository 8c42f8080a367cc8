/*
 * Runs a table of paths through GetZipEntryPath: both kinds of slash become a single "/", leading
 * ones go, and "." and ".." segments are resolved when a separator follows them.
 */
#include "ui/resources/zip_entry_path.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ZipEntryPathTest, FoldsSeparatorsAndRelativeSegments) {
  // In a/b/c/../../d the first ".." takes away c and the second takes away b, which leaves a/d.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"resources\\themes\\default\\main\\../public/bk_shadow.png",
       L"resources/themes/default/public/bk_shadow.png"},
      {L"a/./b", L"a/b"},
      {L"/x", L"x"},
      {L"a/b/c/../../d", L"a/d"},
      {L"a\\\\b", L"a/b"},
      {L"a///b", L"a/b"},
      {L"\\\\a\\b", L"a/b"},
      {L"./a/./././b", L"a/b"},
      {L"b/../d", L"d"},
      {L"../x", L"x"},  // nothing before the "..": it is dropped
      {L"a/../../x", L"x"},
      {L"a/b/..", L"a/b/.."},  // a trailing segment without "/" stays
      {L"a/.", L"a/."},
      {L"a/..b/c", L"a/..b/c"},
      {L"a./b", L"a./b"},
      {L"", L""},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(GetZipEntryPath(input), expected) << input;
  }
}

}  // namespace
}  // namespace ui
