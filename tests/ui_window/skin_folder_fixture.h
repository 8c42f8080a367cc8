// A launcher folder for tests of the global resources and their users: a temporary folder made
// current, skin files and archives written below it, an archive opened as the resource archive,
// and the global resources started over it with the launcher's arguments.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/launcher/temp_dir.h"
#include "tests/ui_resources/zip_fixture.h"
#include "ui/resources/zip_reader.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/global_resources.h"

class SkinFolderFixture : public ::testing::Test {
 protected:
  using Files = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    ui::GlobalResources::SetResourceZip(nullptr);
    ui::GlobalResources::SetResourcePath(L"resources\\themes\\default");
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
  // Writes a zip archive of the files (name, bytes) to `relative` in the folder.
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
  // Zips the files and opens the archive as the resource archive.
  void OpenArchive(const Files& files) {
    ui::GlobalResources::CloseResourceZip();  // it may be reading the file rewritten here
    WriteArchive("skin.zip", files);
    OpenArchiveFile(L"skin.zip");
  }
  // Opens the archive at `relative` in the folder as the resource archive.
  void OpenArchiveFile(const std::wstring& relative) {
    auto archive = ui::OpenZipReader(relative.c_str(), 0, ui::ZipSourceKind::kFileName, "");
    ASSERT_NE(archive, nullptr);
    ui::GlobalResources::SetResourceZip(std::move(archive));
  }

  TempDir dir_;

 private:
  std::filesystem::path previousFolder_;
};
