#pragma once

// A fresh player-data world for each test: an empty store in a temporary data folder, no remote
// configuration, Paris time and a fake clock.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Records/LeagueRoster.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "support/PlayerDataTestSupport.h"

namespace testsupport {

// The data folder of the test program: one temporary folder for the whole run, chosen before the store
// is first opened there, and removed when the program ends.
inline std::filesystem::path testDataFolder() {
  // Never destroyed, so the clean-up at exit can still read it.
  static const std::filesystem::path* const folder = [] {
    const auto* path = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                                 ("playerdata-test-" + std::to_string(::getpid())));
    std::filesystem::remove_all(*path);
    platform::DataFolder::setPath(*path);
    std::atexit([] { std::filesystem::remove_all(testDataFolder()); });
    return path;
  }();
  return *folder;
}

class PlayerDataTest : public ::testing::Test {
 protected:
  // Chosen before anything, a derived fixture's members included, can open the store.
  PlayerDataTest() { testDataFolder(); }

  void SetUp() override {
    resources_ =
        testDataFolder() /
        ("resources-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(resources_);
    std::filesystem::create_directories(resources_);
    platform::Resources::setSearchPath({resources_});
    std::filesystem::remove(testDataFolder() / "leagueUsers.txt");
    QmSingleton::Instance().setRemoteConfigs({});
    QmPlayerPrefs::deleteAll();
    LeagueRoster::clearCache();
  }

  void TearDown() override {
    LeagueRoster::clearCache();
    platform::Resources::setSearchPath({});
    std::filesystem::remove_all(resources_);
  }

  void setRemote(RemoteConfig config) { QmSingleton::Instance().setRemoteConfigs(std::move(config)); }

  // Writes a resource of this test's resource folder.
  void writeResource(const std::string& path, const std::string& bytes) {
    const std::filesystem::path file = resources_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  std::filesystem::path dataFolder() const { return testDataFolder(); }
  std::filesystem::path resourceFolder() const { return resources_; }

  ScopedTimeZone zone{kParis};
  LocalClock clock{{2024, 3, 27, 10}};  // a Wednesday, days before the spring change

 private:
  std::filesystem::path resources_;
};

}  // namespace testsupport
