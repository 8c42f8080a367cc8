// A launcher folder made current for the channel and archive tests, with helpers that write a
// skin archive into it. The global resources read the theme folder resources\themes\default\.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/launcher/temp_dir.h"
#include "tests/ui_window/zip_fixture.h"
#include "ui/window/global_resources.h"

class SkinArchiveFixture : public ::testing::Test {
 protected:
  using Files = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    ui::GlobalResources::SetResourceZip(nullptr);
    ui::GlobalResources::SetResourcePath(L"resources\\themes\\default");
  }
  void TearDown() override {
    ui::GlobalResources::CloseResourceZip();
    std::filesystem::current_path(previousFolder_);
  }

  // Writes a zip archive of the files to `relative` in the launcher folder.
  void WriteArchive(const std::string& relative, const Files& files) {
    std::vector<ZipFixtureEntry> entries;
    for (const auto& [name, data] : files) {
      ZipFixtureEntry entry;
      entry.name = name;
      entry.data = data;
      entries.push_back(entry);
    }
    std::filesystem::create_directories(std::filesystem::path(dir_.Sub(relative)).parent_path());
    ZipFixture::Write(dir_.Sub(relative), entries);
  }

  // The text of a theme file as the global resources read it, or "<none>".
  static std::string ThemeFile(const std::string& name) {
    std::string bytes;
    if (!ui::GlobalResources::ReadResourceFile(std::wstring(name.begin(), name.end()), bytes)) {
      return "<none>";
    }
    return bytes;
  }

  TempDir dir_;

 private:
  std::filesystem::path previousFolder_;
};
