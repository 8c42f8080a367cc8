// Resources of the executable from a table embedded by the build (see resources.cmake).
#include <gtest/gtest.h>

#include <string>

#include "platform/windows.h"

namespace {

const std::string kSample("embedded\0bytes\n", 15);

TEST(Resources, FoundByIdOrNameAndReadWhole) {
  const HRSRC byId = FindResourceW(nullptr, MAKEINTRESOURCEW(7), L"TESTDATA");
  ASSERT_NE(byId, nullptr);
  EXPECT_EQ(FindResourceW(GetModuleHandleW(nullptr), L"#7", L"testdata"), byId);
  const HGLOBAL data = LoadResource(nullptr, byId);
  ASSERT_NE(data, nullptr);
  // The whole block, past the NUL inside it.
  ASSERT_EQ(SizeofResource(nullptr, byId), kSample.size());
  EXPECT_EQ(std::string(static_cast<const char*>(LockResource(data)), kSample.size()), kSample);

  const HRSRC byName = FindResourceW(nullptr, L"sample", L"FONTS");
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(SizeofResource(nullptr, byName), kSample.size());
}

TEST(Resources, MissingEntriesReportWhatIsMissing) {
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(8), L"TESTDATA"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(129), L"RESOURCES"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
  EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
  EXPECT_EQ(LoadResource(nullptr, nullptr), nullptr);
}

}  // namespace
