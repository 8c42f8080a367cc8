#include "app/open_resource_zip.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/window/global_resources.h"

namespace {

using OpenResourceZipTest = SkinFolderFixture;

// The text of a theme file as the global resources read it, or "<none>".
std::string ThemeFile(const std::string& name) {
  std::string bytes;
  if (!ui::GlobalResources::ReadResourceFile(std::wstring(name.begin(), name.end()), bytes)) {
    return "<none>";
  }
  return bytes;
}

constexpr const char* kMarker = "resources/themes/default/marker.txt";

TEST_F(OpenResourceZipTest, UsesTheEmbeddedArchiveWithoutAResourcesZip) {
  OpenResourceZip();
  ASSERT_TRUE(ui::GlobalResources::IsResourceZipOpen());
  EXPECT_NE(ThemeFile("global.xml").find("<Global"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("update/tmp_resources.zip"));
}

TEST_F(OpenResourceZipTest, OpensACopyOfResourcesZip) {
  std::filesystem::create_directory("update");
  WriteArchive("resources.zip", {{kMarker, "first"}});
  OpenResourceZip();
  EXPECT_TRUE(std::filesystem::exists("update/tmp_resources.zip"));
  EXPECT_EQ(ThemeFile("marker.txt"), "first");

  // resources.zip is not held open: the update engine replaces it, and the next open closes
  // the copy before it is overwritten.
  WriteArchive("resources.zip", {{kMarker, "second, longer than the first"}});
  OpenResourceZip();
  EXPECT_EQ(ThemeFile("marker.txt"), "second, longer than the first");
  EXPECT_EQ(ZipFixture::ReadFile("update/tmp_resources.zip"),
            ZipFixture::ReadFile("resources.zip"));
}

TEST_F(OpenResourceZipTest, FallsBackToTheEmbeddedArchive) {
  // Without an update folder the copy cannot be made; a damaged copy cannot be opened.
  WriteArchive("resources.zip", {{kMarker, "copied"}});
  OpenResourceZip();
  ASSERT_TRUE(ui::GlobalResources::IsResourceZipOpen());
  EXPECT_EQ(ThemeFile("marker.txt"), "<none>");

  std::filesystem::create_directory("update");
  ZipFixture::WriteFile("resources.zip", "PK but not an archive");
  OpenResourceZip();
  ASSERT_TRUE(ui::GlobalResources::IsResourceZipOpen());
  EXPECT_NE(ThemeFile("global.xml").find("<Global"), std::string::npos);
}

}  // namespace
