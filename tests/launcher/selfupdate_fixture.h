// A launcher folder for self-update tests: a temporary folder whose user folders (fonts,
// configuration) belong to this test alone and whose named objects belong to this test
// process, with helpers to fill its update folder and read files back.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/launcher/temp_dir.h"
#include "tests/ui_window/private_station.h"

class SelfUpdateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"data", "config"}) {
      std::filesystem::create_directories(user_.path() / folder);
    }
    // Named objects of this test process and its helpers only, whatever else runs beside it.
    UsePrivateWindowStation();
    setenv("XDG_DATA_HOME", user_.Sub("data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", user_.Sub("config").c_str(), 1);
  }

  // The user's font folder.
  std::filesystem::path Fonts() const { return user_.path() / "data" / "fonts"; }

  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static void Write(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

  // Polls `done` until it holds or a minute passes; the result of the last poll.
  template <typename Condition>
  static bool WaitUntil(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  TempDir user_;
};
