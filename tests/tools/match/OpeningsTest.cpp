#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "Openings.h"

namespace match {
namespace {

TEST(OpeningsTest, CommittedSetIsLegalAndDistinct) {
  const auto openings = loadOpenings(std::filesystem::path(CHESS_SOURCE_DIR) / "tools/match/openings.txt");
  EXPECT_GE(openings.size(), 20U);
  const std::set<Opening> distinct(openings.begin(), openings.end());
  EXPECT_EQ(distinct.size(), openings.size());
}

TEST(OpeningsTest, RefusesIllegalOrFinishedLines) {
  const auto path = std::filesystem::path(testing::TempDir()) / "openings.txt";
  const char* cases[] = {
      "e2e4 e7e5 e1e3\n",       // the king cannot go there
      "e2e4 e7e5\nz9z9\n",      // not a move
      "f2f3 e7e5 g2g4 d8h4\n",  // mate: nothing left to play
      "# only a comment\n\n",
  };
  for (const char* text : cases) {
    std::ofstream(path) << text;
    EXPECT_THROW(loadOpenings(path), std::runtime_error) << text;
  }
  std::ofstream(path) << "e2e4 c7c5 # a comment\n\nd2d4 d7d5\n";
  const auto openings = loadOpenings(path);
  ASSERT_EQ(openings.size(), 2U);
  EXPECT_EQ(openings[0], (Opening{"e2e4", "c7c5"}));
  std::filesystem::remove(path);
  EXPECT_THROW(loadOpenings(path), std::runtime_error);
  // A folder or a device in the file's place is refused as cleanly as a missing file.
  std::filesystem::create_directory(path);
  EXPECT_THROW(loadOpenings(path), std::runtime_error);
  std::filesystem::remove(path);
  EXPECT_THROW(loadOpenings("/dev/zero"), std::runtime_error);
}

}  // namespace
}  // namespace match
