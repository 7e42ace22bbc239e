/*
 * Checks the loading of the table that says how often each computer level plays at random, follows
 * the engine or picks from a band of losses. The text has one column per level and one line per
 * class, and the loader turns it into one Stats row per level, then applies remote overrides that
 * fit. Resource and remote values must be in place before an IaStatsFile is constructed, because
 * its constructor does all the reading. Most cases use the small fixture; the shipped table is
 * checked for its totals, its order from level to level and its behaviour when damaged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Models/IaStatsFile.h"
#include "platform/io/Log.h"
#include "support/DamagedCopies.h"
#include "support/PlayerDataFixture.h"

namespace {

using K = ParameterKey;

// Three levels, two bands; a heading, an empty line, CRLF endings and a comma decimal.
constexpr const char* kFixture =
    "Level\t1\t2\t3\r\n"
    "Random\t50\t20\t0\r\n"
    "\r\n"
    "Engine\t10\t40\t100\r\n"
    "Loss > 2.0\t30\t12,5\t0\r\n"
    "Loss >= 0.5 pawns\t10\t27.5\t0\r\n";

std::string shippedTable() {
  // Binary mode keeps the bytes as they are stored, including any CRLF, so the loader gets the
  // same text as in the program.
  std::ifstream in(CHESS_BINARY_DIR "/resources/IA_Stats", std::ios::binary);
  EXPECT_TRUE(in) << "the build places the table among the resources";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Adds up the shares in percent; the first value of each band is its threshold and does not belong
// in the sum.
float sumOf(const IaStatsFile::Stats& stats) {
  float sum = stats.pRandom + stats.pEngine;
  for (const auto& band : stats.pProbasRanges) sum += band.second;
  return sum;
}

class IaStatsFileTest : public testsupport::PlayerDataTest {};

TEST_F(IaStatsFileTest, EachLevelColumnBecomesARowWithItsBandsAndThresholds) {
  writeResource(IaStatsFile::IA_STATS_FILE_PATH, kFixture);
  const IaStatsFile table;
  ASSERT_EQ(table.getNumLevels(), 3);
  // Rows are indexed from 0 but levels are numbered from 1, so index 1 holds level 2.
  const IaStatsFile::Stats& second = table.getLevelStats(1);
  EXPECT_EQ(second.level, 2);
  EXPECT_FLOAT_EQ(second.pRandom, 20);
  EXPECT_FLOAT_EQ(second.pEngine, 40);
  ASSERT_EQ(second.pProbasRanges.size(), 2u);
  // The threshold is the number after '>', whether "=" comes before it or a word follows: ">= 0.5
  // pawns" gives 0.5.
  EXPECT_FLOAT_EQ(second.pProbasRanges[0].first, 2.0f);
  // The fixture writes this share as "12,5", so a comma has to be read as a decimal point.
  EXPECT_FLOAT_EQ(second.pProbasRanges[0].second, 12.5f);
  EXPECT_FLOAT_EQ(second.pProbasRanges[1].first, 0.5f);
  EXPECT_FLOAT_EQ(second.pProbasRanges[1].second, 27.5f);
  EXPECT_EQ(table.getLevelStats(2).level, 3);
}

TEST_F(IaStatsFileTest, LevelsOutsideTheTableTakeTheNearestRow) {
  writeResource(IaStatsFile::IA_STATS_FILE_PATH, kFixture);
  const IaStatsFile table;
  // An index below 0 or past the last row is moved to the nearest end instead of reading outside
  // the table; 1000 gives level 3.
  EXPECT_EQ(table.getLevelStats(-1).level, 1);
  EXPECT_EQ(table.getLevelStats(0).level, 1);
  EXPECT_EQ(table.getLevelStats(3).level, 3);
  EXPECT_EQ(table.getLevelStats(1000).level, 3);
}

// Level 2 of the fixture: random [0, 20), engine [20, 60), band 0 [60, 72.5), band 1 [72.5, 100).
TEST_F(IaStatsFileTest, EveryRollFallsInExactlyOneClass) {
  writeResource(IaStatsFile::IA_STATS_FILE_PATH, kFixture);
  const IaStatsFile table;
  struct Case {
    float roll;
    int expected;  // -2 random, -1 engine, else the band
  };
  // The rolls sit on both sides of each border. A border belongs to the class above it: 19.9 is
  // still random, 20 is already the engine's.
  const Case cases[] = {{0, -2}, {19.9f, -2}, {20, -1},   {59.9f, -1},
                        {60, 0}, {72.4f, 0},  {72.5f, 1}, {99.9f, 1}};
  const IaStatsFile::Stats& level = table.getLevelStats(1);
  for (const Case& c : cases) {
    EXPECT_EQ(level.isRandomMove(c.roll), c.expected == -2) << c.roll;
    EXPECT_EQ(level.isEngineMove(c.roll), c.expected == -1) << c.roll;
    // Both bands are asked for each roll, so an overlap would show as a second class answering
    // true.
    for (int band = 0; band < 2; ++band)
      EXPECT_EQ(level.isProbaRangeMove(band, c.roll), c.expected == band) << c.roll;
  }
  // The fixture has bands 0 and 1 only; an index outside them answers false, whatever the roll.
  EXPECT_FALSE(level.isProbaRangeMove(2, 99));
  EXPECT_FALSE(level.isProbaRangeMove(-1, 0));
  // A share of 0 % is never drawn, even by a roll on its edge.
  const IaStatsFile::Stats& allEngine = table.getLevelStats(2);
  // Level 3 has a random share of 0, so its interval is empty and a roll of 0 goes to the engine.
  EXPECT_FALSE(allEngine.isRandomMove(0));
  EXPECT_TRUE(allEngine.isEngineMove(0));
  EXPECT_FALSE(allEngine.isProbaRangeMove(0, 99.9f));
}

TEST_F(IaStatsFileTest, TheShippedTableHoldsEighteenLevelsThatEachSumToOneHundred) {
  writeResource(IaStatsFile::IA_STATS_FILE_PATH, shippedTable());
  const IaStatsFile table;
  ASSERT_EQ(table.getNumLevels(), 18);
  for (int i = 0; i < 18; ++i) {
    const IaStatsFile::Stats& level = table.getLevelStats(i);
    EXPECT_EQ(level.level, i + 1);
    EXPECT_EQ(level.pProbasRanges.size(), 6u) << "the overrides carry six bands";
    // The shares are floats added one by one, so the sum is allowed a small rounding error.
    EXPECT_NEAR(sumOf(level), 100, 0.01) << "level " << i + 1;
    if (i > 0) {
      const IaStatsFile::Stats& below = table.getLevelStats(i - 1);
      // Random play may stay equal from one level to the next but never rises, while the engine's
      // share has to grow at each step.
      EXPECT_LE(level.pRandom, below.pRandom) << "level " << i + 1;
      EXPECT_GT(level.pEngine, below.pEngine) << "level " << i + 1;
    }
  }
  EXPECT_GT(table.getLevelStats(0).pRandom, 50) << "the first level plays mostly at random";
  EXPECT_FLOAT_EQ(table.getLevelStats(17).pEngine, 100) << "the last level plays the engine's move";
  const auto& bands = table.getLevelStats(0).pProbasRanges;
  // The bands run from the largest loss down, each threshold strictly below the one before.
  for (std::size_t b = 1; b < bands.size(); ++b) EXPECT_LT(bands[b].first, bands[b - 1].first);
}

TEST_F(IaStatsFileTest, RemoteOverridesReplaceALevelOnlyWhenTheyFitTheTable) {
  struct Case {
    const char* what;
    const char* value;
    bool applied;
  };
  // An override has eight parts: random, engine and six bands. Commas count as decimal points, so
  // "5,005" makes the sum 100.005, which is accepted, while "5,02" makes it 100.02, which is not.
  const Case cases[] = {
      {"eight parts summing to 100", "5-55-0-0-10-10-10-10", true},
      {"a sum within 0.01 of 100", "5,005-55-0-0-10-10-10-10", true},
      {"an empty value", "", false},
      {"seven parts", "5-55-0-10-10-10-10", false},
      {"nine parts", "5-55-0-0-10-10-10-5-5", false},
      {"a sum of 99.9", "4,9-55-0-0-10-10-10-10", false},
      {"a sum of 100.02", "5,02-55-0-0-10-10-10-10", false},
  };
  const std::string shipped = shippedTable();
  for (const Case& c : cases) {
    writeResource(IaStatsFile::IA_STATS_FILE_PATH, shipped);
    // Overrides are applied during construction, so the remote value is set before the table is
    // built. The key for level 3 belongs to index 2.
    setRemote({{K::AI_COEFF_LVL_3, c.value}});
    const IaStatsFile table;
    const IaStatsFile::Stats& level = table.getLevelStats(2);
    // An engine share of 55 serves as the mark of the override, which works because the shipped
    // level 3 has another value.
    EXPECT_EQ(level.pEngine == 55, c.applied) << c.what;
    if (c.applied) {
      EXPECT_NEAR(level.pRandom, 5, 0.01) << c.what;
      EXPECT_FLOAT_EQ(level.pProbasRanges[0].second, 0) << c.what;
      EXPECT_FLOAT_EQ(level.pProbasRanges[5].second, 10) << c.what;
      EXPECT_FLOAT_EQ(level.pProbasRanges[5].first, 0.1f) << "thresholds stay: " << c.what;
    }
    EXPECT_FLOAT_EQ(table.getLevelStats(1).pEngine, 4) << "other levels stay: " << c.what;
  }

  // Against the three-level fixture: a level it lacks, and shares for bands it lacks, are refused.
  writeResource(IaStatsFile::IA_STATS_FILE_PATH, kFixture);
  // The fixture has two bands, so the 50 in the sixth band of level 1 has no place to go and that
  // override is refused. Level 2 uses only its first two bands and leaves zeros for the rest, so
  // it is applied.
  setRemote({{K::AI_COEFF_LVL_5, "0-100-0-0-0-0-0-0"},
             {K::AI_COEFF_LVL_1, "0-50-0-0-0-0-0-50"},
             {K::AI_COEFF_LVL_2, "0-50-25-25-0-0-0-0"}});
  // Capturing starts before the table is built, since the warnings are written by its constructor.
  platform::ScopedLogCapture log;
  const IaStatsFile table;
  EXPECT_EQ(table.getNumLevels(), 3);
  // 10 is the value from the fixture, so the refused override changed nothing.
  EXPECT_FLOAT_EQ(table.getLevelStats(0).pEngine, 10);
  EXPECT_FLOAT_EQ(table.getLevelStats(1).pEngine, 50);
  EXPECT_FLOAT_EQ(table.getLevelStats(1).pProbasRanges[1].second, 25);
  EXPECT_TRUE(
      log.contains(platform::LogLevel::Warning, "AI_COEFF_LVL_5 ignored: the table has no such level"));
  EXPECT_TRUE(log.contains(platform::LogLevel::Warning,
                           "AI_COEFF_LVL_1 ignored: the table's bands do not match its parts"));
}

TEST_F(IaStatsFileTest, AMissingTableIsReportedToEachUserUntilItExists) {
  try {
    const IaStatsFile table;
    FAIL() << "loaded without a resource";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Ia Stats not found");
  }
  // A failed first load must not be remembered: the same call succeeds once the resource exists.
  // The other tests here build their own tables, so none of them has loaded the shared one before.
  EXPECT_THROW(IaStatsFile::Instance(), std::runtime_error);
  writeResource(IaStatsFile::IA_STATS_FILE_PATH, kFixture);
  IaStatsFile& first = IaStatsFile::Instance();
  EXPECT_EQ(first.getNumLevels(), 3);
  // Later calls return the same object, so references handed out earlier stay usable.
  EXPECT_EQ(&IaStatsFile::Instance(), &first);
}

// A damaged table gives a clear error instead of rows read past their end.
TEST_F(IaStatsFileTest, AMalformedTableIsRefusedWithAClearError) {
  // Each text breaks one thing the loader relies on, from a missing engine line to a line shorter
  // than the heading, which would otherwise be read past its end.
  const char* malformed[] = {
      "",
      "heading only\n",
      "Level\t1\t2\nRandom\t50\t50\n",                                    // no engine row
      "Level\t1\t2\nRandom\nEngine\t50\t50\n",                            // no level column
      "Level\t1\t2\nRandom\t50\t20\nEngine\t50\n",                        // a short row
      "Level\t1\t2\nRandom\t50\t20\nEngine\t20\t40\nLoss 2.0\t30\t40\n",  // a band label without '>'
      "Level\t1\t2\nRandom\t50\t20\nEngine\t20\t40\nLoss >\t30\t40\n",    // nothing after '>'
  };
  for (const char* text : malformed) {
    writeResource(IaStatsFile::IA_STATS_FILE_PATH, text);
    try {
      const IaStatsFile table;
      ADD_FAILURE() << "loaded: " << text;
    } catch (const std::runtime_error& e) {
      // Searching backwards from position 0 can match only at the start, so this tests that the
      // message begins with the prefix.
      EXPECT_EQ(std::string(e.what()).rfind("Ia Stats malformed: ", 0), 0u) << e.what();
    }
  }
  // A damaged copy may still be a readable table, so both outcomes are accepted: at least one
  // level loaded, or a refusal with the usual message. An exception of another type would fail the
  // test.
  for (const testsupport::DamagedCopy& copy : testsupport::damagedCopies(shippedTable())) {
    writeResource(IaStatsFile::IA_STATS_FILE_PATH, copy.bytes);
    try {
      const IaStatsFile table;
      EXPECT_GE(table.getNumLevels(), 1) << copy.name;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Ia Stats malformed: ", 0), 0u) << copy.name << ": " << e.what();
    }
  }
}

}  // namespace
