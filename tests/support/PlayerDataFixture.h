#pragma once

// A fresh player-data world for each test: an empty store in a temporary data folder, no remote
// configuration, Paris time and a fake clock.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Menu/LeaderBoard.h"
#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "support/PlayerDataTestSupport.h"

namespace testsupport {

class PlayerDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("playerdata-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "resources");
    setenv("CHESS_DATA_DIR", folder_.c_str(), 1);
    setenv("CHESS_RESOURCES", (folder_ / "resources").c_str(), 1);
    QmSingleton::Instance().setRemoteConfigs({});
    QmPlayerPrefs::deleteAll();
    LeaderBoard::clearCache();
  }

  void TearDown() override {
    LeaderBoard::clearCache();
    std::filesystem::remove_all(folder_);
  }

  void setRemote(RemoteConfig config) { QmSingleton::Instance().setRemoteConfigs(std::move(config)); }

  // Writes a resource of this test's resource folder.
  void writeResource(const std::string& path, const std::string& bytes) {
    const std::filesystem::path file = folder_ / "resources" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  std::filesystem::path dataFolder() const { return folder_; }

  ScopedTimeZone zone{kParis};
  LocalClock clock{{2024, 3, 27, 10}};  // a Wednesday, days before the spring change

 private:
  std::filesystem::path folder_;
};

}  // namespace testsupport
