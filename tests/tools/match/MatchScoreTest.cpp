/*
 * Checks the Elo estimate drawn from a match's wins, losses and draws, and the reading of an
 * engine's description from key=value words. What cannot be given comes back empty: the estimate,
 * one of its bounds or the description.
 */
#include <gtest/gtest.h>

#include "MatchScore.h"
#include "UciPlayer.h"

namespace match {
namespace {

TEST(MatchScoreTest, EloDifferenceAndInterval) {
  struct Case {
    int wins, losses, draws;
    double elo, lower, upper;
  };
  // For 30 wins, 10 losses and 60 draws s = (30 + 60 / 2) / 100 = 0.6, and 400 * log10(0.6 / 0.4)
  // = 70.4. The standard error is 0.03, so the bounds belong to 0.6 -+ 1.96 * 0.03, about 0.541
  // and 0.659. Swapping wins and losses mirrors the interval.
  const Case cases[] = {
      {50, 50, 0, 0.0, -69.0, 69.0},    // s = 0.5, standard error 0.05
      {0, 0, 100, 0.0, 0.0, 0.0},       // all draws: no spread
      {30, 10, 60, 70.4, 28.7, 114.3},  // s = 0.6
      {10, 30, 60, -70.4, -114.3, -28.7},
  };
  for (const auto& c : cases) {
    const MatchScore score{c.wins, c.losses, c.draws};
    const auto elo = score.elo();
    ASSERT_TRUE(elo) << c.wins << "-" << c.losses << "-" << c.draws;
    EXPECT_NEAR(elo->difference, c.elo, 0.1);
    ASSERT_TRUE(elo->lower && elo->upper);
    EXPECT_NEAR(*elo->lower, c.lower, 0.1);
    EXPECT_NEAR(*elo->upper, c.upper, 0.1);
  }
}

TEST(MatchScoreTest, OneSidedOrSmallMatchesHaveOpenBounds) {
  // A score of 0 or 1 has no finite Elo difference, and without games there is no score.
  EXPECT_FALSE((MatchScore{5, 0, 0}.elo()));
  EXPECT_FALSE((MatchScore{0, 3, 0}.elo()));
  EXPECT_FALSE((MatchScore{}.elo()));
  // Here s = 0.667 with standard error 0.272, so the lower end stays above 0, near 0.13.
  const auto few = MatchScore{2, 1, 0}.elo();  // the interval reaches 100 %
  ASSERT_TRUE(few);
  EXPECT_TRUE(few->lower);
  EXPECT_FALSE(few->upper);
  EXPECT_EQ(describeElo(few).find("+inf]") != std::string::npos, true) << describeElo(few);
  EXPECT_EQ(describeElo(std::nullopt), "unbounded");
}

TEST(EngineSpecTest, ReadsNameCommandAndOptions) {
  std::string error;
  const auto spec = parseEngineSpec({"name=sf", "cmd=/usr/games/stockfish --flag", "arg=a b",
                                     "option.UCI_Elo=2400", "option.Skill Level=3"},
                                    &error);
  ASSERT_TRUE(spec) << error;
  EXPECT_EQ(spec->name, "sf");
  // The text of cmd is split at spaces, while arg adds one argument with its space kept.
  EXPECT_EQ(spec->argv, (std::vector<std::string>{"/usr/games/stockfish", "--flag", "a b"}));
  ASSERT_EQ(spec->options.size(), 2U);
  EXPECT_EQ(spec->options[0], (std::pair<std::string, std::string>{"UCI_Elo", "2400"}));
  EXPECT_EQ(spec->options[1].first, "Skill Level");
  // Without a name, the last part of the command's path serves.
  EXPECT_EQ(parseEngineSpec({"cmd=/opt/x/engine"}, &error)->name, "engine");
}

TEST(EngineSpecTest, RefusesWhatItDoesNotKnow) {
  const std::vector<std::vector<std::string>> cases = {{"name=x"},
                                                       {"cmd=/bin/e", "hash"},
                                                       {"cmd=/bin/e", "colour=white"},
                                                       {"cmd=/bin/e", "option.=1"},
                                                       {"=x"}};
  for (const auto& words : cases) {
    // Fresh for each case, so that a message left by an earlier one cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(parseEngineSpec(words, &error)) << words.back();
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace match
