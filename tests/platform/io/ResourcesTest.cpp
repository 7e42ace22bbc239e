/*
 * Runs resource lookup against two temporary folders and compares what is found with what was
 * written there. The fixture fills both folders and installs them as the search path, and the
 * first test looks up found, missing and escaping paths against it. The second test clears that
 * path to reach the defaults. The search path is static state shared by the whole process, so it
 * is reset after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "../TempFolder.h"
#include "platform/io/Resources.h"

namespace platform {
namespace {

using testing::TempFolder;

class ResourcesTest : public ::testing::Test {
 protected:
  TempFolder first_, second_;
  void SetUp() override {
    // Both folders hold lang/lang-en.txt, so the text that comes back shows which folder was
    // searched first.
    first_.write("res/lang/lang-en.txt", "first english");
    first_.write("res/empty.txt", "");
    // This lies one level above the first search folder, so "../secret" would find it if lookups
    // could climb out.
    first_.write("secret.txt", "outside the resources");
    second_.write("lang/lang-en.txt", "second english");
    // The explicit length 3 keeps the zero byte, where a plain literal would end after the first
    // byte.
    second_.write("lang/lang-fr.bytes", std::string("\x01\x00\xff", 3));
    second_.write("Corvane/net.nnue", "weights");
    Resources::setSearchPath({first_.path() / "res", second_.path()});
  }
  void TearDown() override { Resources::setSearchPath({}); }
};

TEST_F(ResourcesTest, FoundByPathInSearchOrderWithOrWithoutExtension) {
  struct Case {
    const char* path;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"lang/lang-en", "first english"},
      {"lang/lang-en.txt", "first english"},
      {"/lang/lang-en", "first english"},
      {"lang/lang-fr", std::string("\x01\x00\xff", 3)},
      {"Corvane/net.nnue", "weights"},
      {"empty", ""},
      {"lang/lang-de", std::nullopt},
      {"lang", std::nullopt},
      {"../secret", std::nullopt},
      {"lang/../../secret", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Resources::loadText(c.path), c.text) << c.path;
    EXPECT_EQ(Resources::exists(c.path), c.text.has_value()) << c.path;
  }
  const auto bytes = Resources::loadBytes("lang/lang-fr");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, (std::vector<uint8_t>{1, 0, 255}));
  EXPECT_EQ(Resources::loadBytes("missing"), std::nullopt);
}

TEST_F(ResourcesTest, DefaultSearchPathIsTheEnvironmentSettingOrTheBuildsFolders) {
  Resources::setSearchPath({});
  unsetenv("CHESS_RESOURCE_PATH");
  const auto folders = Resources::searchPath();
  // At least two folders are needed here, because size() - 2 would wrap around on a shorter list.
  ASSERT_GE(folders.size(), 2u);
  EXPECT_EQ(folders[folders.size() - 2], std::filesystem::path(CHESS_BINARY_DIR) / "resources");
  EXPECT_EQ(folders.back(), std::filesystem::path(CHESS_SOURCE_DIR) / "resources");

  // The list names the folders in the opposite order to SetUp, so "second english" proves that the
  // variable decides. No setSearchPath call follows setenv, so the setting is picked up by the
  // lookup itself.
  const std::string list = second_.path().string() + ":" + (first_.path() / "res").string();
  setenv("CHESS_RESOURCE_PATH", list.c_str(), 1);
  EXPECT_EQ(Resources::loadText("lang/lang-en"), "second english");
  unsetenv("CHESS_RESOURCE_PATH");
}

}  // namespace
}  // namespace platform
