/*
 * Checks how DataFolder picks its folder, reads and replaces whole files in it, refuses names that
 * lead outside, and places the log there. Each test works below a temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "../TempFolder.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Log.h"

namespace platform {
namespace {

using testing::TempFolder;

class DataFolderTest : public ::testing::Test {
 protected:
  TempFolder temp_;
  // The chosen path is static and outlives the fixture. This runs before temp_ is destroyed, so
  // the path is dropped while its folder still exists.
  void TearDown() override {
    DataFolder::setPath({});
    unsetenv("CHESS_DATA_DIR");
  }
};

TEST_F(DataFolderTest, ChosenByOptionThenEnvironmentThenXdg) {
  const std::string option = (temp_.path() / "option").string();
  const std::string inline_ = "--data-dir=" + (temp_.path() / "inline").string();
  const std::string environment = (temp_.path() / "environment").string();
  const std::string xdg = (temp_.path() / "xdg").string();
  setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  // Only the XDG location gets a "chessgame" subfolder; the option and the environment variable
  // name the folder itself.
  EXPECT_EQ(DataFolder::path(), temp_.path() / "xdg" / "chessgame");

  setenv("CHESS_DATA_DIR", environment.c_str(), 1);
  // The path was already asked for above, yet the new variable takes effect, so the earlier answer
  // was not fixed.
  EXPECT_EQ(DataFolder::path(), temp_.path() / "environment");

  const char* separate[] = {"game", "--data-dir", option.c_str()};
  DataFolder::configure(3, separate);
  EXPECT_EQ(DataFolder::path(), temp_.path() / "option");
  EXPECT_TRUE(std::filesystem::is_directory(temp_.path() / "option")) << "created on first use";

  const char* joined[] = {"game", inline_.c_str()};
  // A later configure replaces the choice of an earlier one, and the joined form takes the text
  // after the equals sign.
  DataFolder::configure(2, joined);
  EXPECT_EQ(DataFolder::path(), temp_.path() / "inline");
}

TEST_F(DataFolderTest, WholeFilesAreReadAndReplacedAtomically) {
  DataFolder::setPath(temp_.path());
  EXPECT_EQ(DataFolder::readText("leagueUsers.txt"), std::nullopt);
  ASSERT_TRUE(DataFolder::writeTextAtomically("/leagueUsers.txt", "1;Ann;fr\n"));
  // The same file with or without the leading slash. The second write replaces the first, so only
  // Bo's line remains.
  ASSERT_TRUE(DataFolder::writeTextAtomically("leagueUsers.txt", "2;Bo;se\n"));
  EXPECT_EQ(DataFolder::readText("/leagueUsers.txt"), "2;Bo;se\n");
  // An empty file reads as an empty text, while a missing one gives nullopt.
  ASSERT_TRUE(DataFolder::writeTextAtomically("empty.txt", ""));
  EXPECT_EQ(DataFolder::readText("empty.txt"), "");
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(temp_.path())) {
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << "no temporary file is left";
    ++files;
  }
  EXPECT_EQ(files, 2u);
}

TEST_F(DataFolderTest, NamesThatClimbOutAreRefused) {
  // One level below temp_, so that a file written outside would land in temp_, where the last
  // check looks for it.
  DataFolder::setPath(temp_.path() / "data");
  ScopedLogCapture quiet;
  // The second name starts inside: "a/.." returns to the folder and the next ".." leaves it. The
  // last two name no file at all.
  for (const char* name : {"../escape.txt", "a/../../escape.txt", "", "/"}) {
    EXPECT_FALSE(DataFolder::writeTextAtomically(name, "x")) << name;
    EXPECT_EQ(DataFolder::readText(name), std::nullopt) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(temp_.path() / "escape.txt"));
}

TEST_F(DataFolderTest, TheLogGoesToAFileInTheFolder) {
  DataFolder::setPath(temp_.path());
  DataFolder::startLog();
  {
    ScopedLogCapture quiet;
    logWarning("disk nearly full");
    logError("store damaged");
  }
  // Ends logging to the file before it is read and its folder removed.
  setLogFile({});
  std::ifstream in(temp_.path() / "chessgame.log");
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_NE(first.find("[warning] disk nearly full"), std::string::npos) << first;
  EXPECT_NE(second.find("[error] store damaged"), std::string::npos) << second;
}

}  // namespace
}  // namespace platform
