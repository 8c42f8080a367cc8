// A launcher folder for tests of the global resources: a temporary folder made current, skin
// files written below it, an optional skin archive opened as the resource archive, and the
// global resources started over it with the launcher's arguments.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/launcher/temp_dir.h"
#include "tests/ui_window/zip_fixture.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/global_resources.h"
#include "ui/window/zip_reader.h"

class SkinFolderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    ui::GlobalResources::SetResourceZip(nullptr);
  }
  void TearDown() override {
    ui::GlobalResources::Shutdown();
    ui::DpiScale::GetInstance().SetScale(100);
    std::filesystem::current_path(previousFolder_);
  }

  // Starts the global resources as the launcher does.
  void Start(const std::wstring& language = L"en") {
    ui::GlobalResources::Startup(L"resources\\", L"themes\\default", language);
  }
  // Zips the entries and opens the archive as the resource archive.
  void OpenArchive(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<ZipFixtureEntry> entries;
    for (const auto& [name, data] : files) {
      ZipFixtureEntry entry;
      entry.name = name;
      entry.data = data;
      entries.push_back(entry);
    }
    const std::string path = dir_.Sub("skin.zip");
    ZipFixture::Write(path, entries);
    const std::wstring widePath(path.begin(), path.end());
    auto archive =
        ui::OpenZipReader(widePath.c_str(), 0, ui::ZipSourceKind::kFileName, "");
    ASSERT_NE(archive, nullptr);
    ui::GlobalResources::SetResourceZip(std::move(archive));
  }

  TempDir dir_;

 private:
  std::filesystem::path previousFolder_;
};
