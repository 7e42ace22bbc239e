/*
 * Follows the made-up league users from their resources to the final ranks. The names and flags
 * make a roster, which LeaderBoard keeps in a cache and in leagueUsers.txt; the weekly and monthly
 * pools in the preferences gain points by the day, and the player's total is ranked against them.
 * Tests steer this through files in the fixture's folders, preference keys and a clock they set.
 * The cache outlives a change of file or resource, so a test that swaps either calls clearCache
 * before reading again, and removes the roster file too when the names themselves should be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "Menu/LeaderBoard.h"
#include "Records/LeagueNamesCipher.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "support/DamagedCopies.h"
#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using testsupport::local;

// The blanks around flag-india are deliberate: the roster test accepts only the bare name, so they
// must be trimmed on reading.
const char* const kFlags =
    "flag-brazil\nflag-unitedstates\n flag-india \nflag-france\nflag-germany\nflag-peru\nflag-japan\n";

// Each test starts with 70 names and seven flags, enough for a roster of 87 users: the 70 names
// and 70 / 4 = 17 guests.
class LeaderBoardTest : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    writeNames(70);
    writeResource("flags", kFlags);
  }

  // The names are stored scrambled, as the reader expects them. Lines end in a carriage return and
  // line feed, and the roster test expects \"Name70\" without the carriage return.
  void writeNames(int count) {
    std::string plain;
    for (int i = 1; i <= count; ++i) plain += "Name" + std::to_string(i) + "\r\n";
    writeResource("usrnm", league_names::scramble(plain));
  }

  // Binary mode keeps the bytes as they are, so the text can be compared with what a test wrote.
  std::string rosterText() const {
    std::ifstream in(dataFolder() / "leagueUsers.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The stream is a temporary that closes at the end of the statement, so the text is in the file
  // before the next read.
  void writeRoster(const std::string& text) const {
    std::ofstream(dataFolder() / "leagueUsers.txt", std::ios::binary) << text;
  }
};

TEST_F(LeaderBoardTest, TheRosterIsMadeOnceFromTheNamesAndKeptInItsFile) {
  const std::vector<LeaderBoard::UserRef> users = LeaderBoard::getAllFakeUsers();
  ASSERT_EQ(users.size(), 70u + 17u);
  EXPECT_EQ(users.front()->pseudo, "Name70") << "the names are taken from the last";
  EXPECT_EQ(users[69]->pseudo, "Name1");
  const std::set<std::string> allowedFlags = {"flag-brazil", "flag-unitedstates", "flag-india",
                                              "flag-france", "flag-germany",      "flag-peru",
                                              "flag-japan"};
  for (size_t i = 0; i < users.size(); ++i) {
    EXPECT_EQ(users[i]->id, std::to_string(i + 1));
    EXPECT_TRUE(allowedFlags.count(users[i]->flagName)) << users[i]->flagName;
    // The guests follow the names, so they start at index 70 and hold the ids 71 to 87.
    if (i >= 70) {
      EXPECT_TRUE(testsupport::isGuestName(users[i]->pseudo, 7, 9));
    }
  }
  const std::string file = rosterText();
  EXPECT_TRUE(file.starts_with("1;Name70;")) << file.substr(0, 40);
  EXPECT_NE(file.back(), '\n');

  // Without this the second call could answer from memory and prove nothing about the file. With
  // no names left in the resource, a rebuild could not give the same users either.
  LeaderBoard::clearCache();
  writeNames(0);  // the file, not the resource, is read from now on
  const std::vector<LeaderBoard::UserRef> again = LeaderBoard::getAllFakeUsers();
  ASSERT_EQ(again.size(), users.size());
  for (size_t i = 0; i < users.size(); ++i) {
    EXPECT_EQ(again[i]->pseudo, users[i]->pseudo);
    EXPECT_EQ(again[i]->flagName, users[i]->flagName);
  }
}

TEST_F(LeaderBoardTest, ADamagedOrShortRosterIsRebuiltAndATrailingLineFeedIsTolerated) {
  LeaderBoard::getAllFakeUsers();
  const std::string sound = rosterText();
  struct Case {
    std::string file;
    bool rebuilt;
  };
  // The sound roster ends at id 87, so adding 88 up to maxRosterSize + 1 makes it exactly one user
  // too long.
  std::string tooLong = sound;
  // Appended piece by piece: GCC 12 at -O3 takes `"\n" + std::to_string(i)` for an overlapping copy.
  for (size_t i = 88; i <= LeaderBoard::maxRosterSize + 1; ++i) {
    tooLong += '\n';
    tooLong += std::to_string(i);
    tooLong += ";N;flag-peru";
  }
  // A roster is refused when it is too short or too long, has a broken line, uses the player's own
  // id or holds control characters, including the two-byte C1 form. Letters beyond ASCII are fine,
  // as are line feeds at the end. The C1 literal is split in two because a hex escape would
  // otherwise take the following 2 as one more digit.
  const Case cases[] = {
      {sound + "\n", false},
      {sound + "\n\n", false},
      {"1;Only;flag-peru\n2;Two;flag-peru", true},
      {sound + "\n88;broken", true},
      {";;\n" + sound, true},
      {sound + "\ncurrent_user;Me again;flag-peru", true},
      {sound + "\n88;\x1b]0;owned\x07;flag-peru", true},
      {sound + "\n88;\x1b[2J;flag-peru", true},
      {sound + "\n88;Name;flag-peru\x1b[0m", true},
      {sound + "\n88;C1 \xc2\x9b"
               "2J;flag-peru",
       true},
      {sound + "\n88;Tab\there;flag-peru", true},
      {sound + "\n88;Zo\xc3\xab;flag-peru", false},
      {tooLong, true},
  };
  for (const Case& c : cases) {
    LeaderBoard::clearCache();
    writeRoster(c.file);
    // The capture is made anew in each round, so the count below covers this case's read alone.
    const platform::ScopedLogCapture log;
    const std::vector<LeaderBoard::UserRef> users = LeaderBoard::getAllFakeUsers();
    // An accepted file has two semicolons a line, so half their number is the number of users: the
    // case with user 88 has 176 and gives 88. A rebuilt roster always has 87.
    EXPECT_EQ(users.size(),
              c.rebuilt ? 87u : static_cast<size_t>(std::count(c.file.begin(), c.file.end(), ';')) / 2);
    // An accepted file must stay untouched, down to its trailing line feeds, while a rebuild
    // replaces it. The label takes the last 30 bytes, so a case file must be at least that long or
    // substr throws; the shortest has 32.
    EXPECT_EQ(rosterText() != c.file, c.rebuilt) << c.file.substr(c.file.size() - 30);
    for (const LeaderBoard::UserRef& user : users) EXPECT_FALSE(user->isCurrentUser());
    // A rebuilt roster says once why.
    EXPECT_EQ(log.entries().size(), c.rebuilt ? 1u : 0u) << c.file.substr(0, 30);
  }
}

// A directory under the roster's name makes the write fail on purpose. The error must reach the
// caller, and the directory must still be there afterwards.
TEST_F(LeaderBoardTest, AFolderWhereTheRosterBelongsFailsClearly) {
  std::filesystem::create_directory(dataFolder() / "leagueUsers.txt");
  try {
    LeaderBoard::getAllFakeUsers();
    // Reached only when nothing was thrown, which would otherwise let the test pass in silence.
    ADD_FAILURE() << "a roster that cannot be kept is reported";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("cannot write the league roster"), std::string::npos)
        << error.what();
  }
  EXPECT_TRUE(std::filesystem::is_directory(dataFolder() / "leagueUsers.txt"));
}

TEST_F(LeaderBoardTest, RosterFailuresAreLoggedAndPassedOn) {
  struct Case {
    std::function<void()> damage;
    const char* message;
  };
  const Case cases[] = {
      {[this] { writeResource("flags", "flag-brazil\nflag-peru\n"); }, "flags"},
      {[this] { writeNames(40); }, "too short"},
      {[this] { std::filesystem::remove(resourceFolder() / "usrnm"); }, "usrnm"},
  };
  for (const Case& c : cases) {
    LeaderBoard::clearCache();
    // Both the cache and the file must go, or the users could come from one of them and the
    // damaged resource would not be read.
    std::filesystem::remove(dataFolder() / "leagueUsers.txt");
    c.damage();
    EXPECT_THROW(LeaderBoard::getAllFakeUsers(), std::runtime_error) << c.message;
    EXPECT_NE(QmSingleton::Instance().log().find(std::string("@getAllFakes=")), std::string::npos);
    // A failed build leaves no roster file behind, so a later call starts from the resources
    // again.
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "leagueUsers.txt"));
  }
}

TEST_F(LeaderBoardTest, TheShippedNamesUnscrambleIntoDistinctNames) {
  std::ifstream in(std::string(CHESS_BINARY_DIR) + "/resources/usrnm", std::ios::binary);
  ASSERT_TRUE(in) << "the build makes the names resource";
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::vector<std::string> names = playerprefs::splitSkippingEmpty(LeaderBoard::decrypt(bytes), '\n');
  const std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_GE(names.size(), 400u);
  EXPECT_EQ(distinct.size(), names.size());
  // The semicolon separates the fields of a roster line, so a name holding one would break the
  // line it is written to.
  for (const std::string& name : names) EXPECT_EQ(name.find(';'), std::string::npos) << name;
  EXPECT_NE(bytes.substr(0, 8), names.front().substr(0, 8)) << "the resource is not plain text";
}

TEST_F(LeaderBoardTest, TheShippedResourcesMakeARosterForBothLeagues) {
  platform::Resources::setSearchPath({});  // the resources the build made
  const std::vector<std::string> flags = LeaderBoard::getFlagList();
  const std::set<std::string> known(flags.begin(), flags.end());
  const std::vector<LeaderBoard::UserRef> users = LeaderBoard::getAllFakeUsers();
  const size_t names = LeaderBoard::getUserPseudoList().size();
  // One guest is added for every four names, rounded down, as with the 70 names of the fixture.
  EXPECT_EQ(users.size(), names + names / 4);
  for (const LeaderBoard::UserRef& user : users) EXPECT_TRUE(known.count(user->flagName)) << user->flagName;
  EXPECT_EQ(P::getWeeklyUsersPoints().size(), 29u);
  EXPECT_EQ(P::getMonthlyUsersPoints().size(), 49u);
}

// A week ends at the next Monday's midnight and a month at midnight on the first of the next.
// Tuesday 31 December 2024 thus gives 6 January for the week and 1 January for the month.
TEST_F(LeaderBoardTest, PeriodEndsAndTheirDefaults) {
  struct Case {
    platform::CivilDateTime now;
    QmDateTime weeklyEnd, monthlyEnd;
  };
  const Case cases[] = {
      {{2024, 3, 25, 0, 0}, local(2024, 4, 1), local(2024, 4, 1)},   // a Monday: the following one
      {{2024, 3, 31, 23, 0}, local(2024, 4, 1), local(2024, 4, 1)},  // a Sunday: the next day
      {{2024, 3, 27, 10, 0}, local(2024, 4, 1), local(2024, 4, 1)},
      {{2024, 12, 31, 12, 0}, local(2025, 1, 6), local(2025, 1, 1)},
      {{2024, 2, 29, 8, 0}, local(2024, 3, 4), local(2024, 3, 1)},
  };
  for (const Case& c : cases) {
    clock.set(c.now);
    // The ends are stored once worked out, so the keys of the previous case must go before the
    // defaults for the new time can show.
    P::deleteAll();
    EXPECT_EQ(P::getWeeklyUsersPointsTimeoutDate(false), c.weeklyEnd) << c.now.day;
    EXPECT_EQ(P::getMonthlyUsersPointsTimeoutDate(false), c.monthlyEnd) << c.now.day;
    // With nothing stored, the last update counts as the start of the running period: an end of 1
    // April gives 25 March for the week and 1 March for the month.
    EXPECT_EQ(P::getWeeklyUsersLastUpdateDate(), c.weeklyEnd.addDays(-7));
    EXPECT_EQ(P::getMonthlyUsersLastUpdateDate(), c.monthlyEnd.addMonths(-1));
  }
}

// A day brings 11 to 84 points at strength 0 and 500 to 573 at strength 1, and the bounds grow
// with the number of days. Days are counted by date, not by hours: the week with the spring change
// lasts 167 hours, which divided by 24 would give only 6 whole days.
TEST_F(LeaderBoardTest, DailyGainsFollowStrengthAndCountCalendarDays) {
  struct Case {
    float strength;
    QmDateTime lastUpdate;
    platform::CivilDateTime now;
    int minGain, maxGain;
  };
  const Case cases[] = {
      {0.0f, local(2024, 3, 26), {2024, 3, 27, 10}, 11, 84},
      {1.0f, local(2024, 3, 26), {2024, 3, 27, 10}, 500, 573},
      {0.0f, local(2024, 3, 25), {2024, 3, 27, 10}, 22, 168},  // Monday's update, Wednesday: two days
      {0.0f, local(2024, 3, 27), {2024, 3, 27, 23, 59}, 0, 0},
      {0.0f, local(2024, 3, 28), {2024, 3, 27, 10}, 0, 0},                  // the clock went back
      {1.0f, local(2024, 3, 25), {2024, 4, 1, 0, 0}, 7 * 500, 7 * 573},     // a week with the spring change
      {1.0f, local(2024, 10, 21), {2024, 10, 28, 0, 0}, 7 * 500, 7 * 573},  // and with the autumn one
  };
  for (const Case& c : cases) {
    clock.set(c.now);
    const int gain = LeaderBoard::getDailyBotPoints(c.lastUpdate, c.strength, false);
    EXPECT_GE(gain, c.minGain) << c.now.month << "-" << c.now.day;
    EXPECT_LE(gain, c.maxGain) << c.now.month << "-" << c.now.day;
  }
  // The last update is the same day, so no daily gain is mixed in and the result is the starting
  // offset alone, a multiple of 5 from 5 to 200.
  clock.set({2024, 4, 1, 10});
  const int withOffset = LeaderBoard::getDailyBotPoints(local(2024, 4, 1), 0.0f, true);
  EXPECT_EQ(withOffset % 5, 0);
  EXPECT_GE(withOffset, 5);
  EXPECT_LE(withOffset, 200);
}

// The leader gets 10 and the second 5, then totals are rounded up to a multiple of 5. In the last
// case b goes 42 + 10 = 52 to 55, c goes 41 + 5 = 46 to 50, and a stays at 20. On equal totals the
// earlier entry counts as the leader, and the entries keep their order.
TEST_F(LeaderBoardTest, UpdatesGiveTheLeadersTheirBonusAndRoundUp) {
  struct Case {
    P::IntMap before, after;
  };
  const Case cases[] = {
      {{}, {}},
      {{{"4", 3}}, {{"4", 15}}},
      {{{"a", 0}, {"b", 0}, {"c", 0}}, {{"a", 10}, {"b", 5}, {"c", 0}}},
      {{{"a", 20}, {"b", 42}, {"c", 41}}, {{"a", 20}, {"b", 55}, {"c", 50}}},
  };
  for (const Case& c : cases) {
    P::IntMap pool = c.before;
    // An update dated now has no days to add, which leaves only the bonus and the rounding.
    LeaderBoard::updateBotPoints(pool, QmDateTime::Now(), false);
    EXPECT_EQ(pool, c.after);
  }
  // Strength follows the id as text: 10 before 100 before 9, so 9 is the strongest of the three.
  clock.set({2024, 4, 26, 10});
  P::IntMap pool{{"9", 0}, {"10", 0}, {"100", 0}};
  LeaderBoard::updateBotPoints(pool, local(2024, 3, 27), false);
  EXPECT_GT(pool[0].second, pool[1].second);
  EXPECT_GT(pool[0].second, pool[2].second);
  // User 10 comes first as text and so has strength 0. From 27 March to 26 April are 30 days, at
  // most 30 * 84 = 2520 points, and the leader's bonus could add 10.
  EXPECT_LE(pool[1].second, 30 * 84 + 10);
}

TEST_F(LeaderBoardTest, PoolsAreBuiltWithOffsetsAndNeverShareAUser) {
  P::addUsersPoints(40);
  // No whole day of the week has passed yet, so the new weekly pool holds offsets without daily
  // gains. That gives the upper bound below: 200 + 10 = 210.
  clock.set({2024, 3, 25, 8});  // the first day of a week
  P::deleteKey("WeeklyUserPoints");
  P::addWeeklyUserPoints(40);
  P::initWeeklyUsersPointsIfRequired();
  P::initMonthlyUsersPointsIfRequired();
  const P::IntMap weekly = P::getWeeklyUsersPoints();
  const P::IntMap monthly = P::getMonthlyUsersPoints();
  EXPECT_EQ(weekly.size(), 29u);
  EXPECT_EQ(monthly.size(), 49u);
  std::set<std::string> ids;
  for (const auto& [id, points] : weekly) {
    ids.insert(id);
    EXPECT_EQ(points % 5, 0);
    EXPECT_GE(points, 5);
    EXPECT_LE(points, 210) << "offsets only, plus the leader's bonus";
  }
  // Neither league may take a user the other has, so no one appears in both standings.
  for (const auto& entry : monthly) EXPECT_FALSE(ids.count(entry.first)) << entry.first;
  EXPECT_EQ(P::getWeeklyUserPoints(), 0) << "a new pool starts the player's total again";
  EXPECT_EQ(P::getWeeklyUsersLastUpdateDate(), local(2024, 3, 25));
  EXPECT_FALSE(P::shouldUpdateWeeklyUsersPoints());
  EXPECT_FALSE(P::hasWeeklyUsersPointsTimedout());

  // The pool was made at 8 on Monday, so only 16 hours have gone by: it is the new date that makes
  // the update due.
  clock.set({2024, 3, 26, 0, 0});
  EXPECT_TRUE(P::shouldUpdateWeeklyUsersPoints());
  P::updateWeeklyUsersPoints(false);
  EXPECT_FALSE(P::shouldUpdateWeeklyUsersPoints());
  const P::IntMap updated = P::getWeeklyUsersPoints();
  ASSERT_EQ(updated.size(), weekly.size());
  for (size_t i = 0; i < updated.size(); ++i) {
    EXPECT_EQ(updated[i].first, weekly[i].first) << "updates keep the order";
    // One day brings at least 11 points, and the bonus and the rounding can only add to that.
    EXPECT_GE(updated[i].second, weekly[i].second + 11);
  }

  // The standings come in the pool's order with its totals, and the player is not among the 29.
  const std::vector<LeaderBoard::UserRef> standings = LeaderBoard::getWeeklyUsers();
  ASSERT_EQ(standings.size(), 29u);
  EXPECT_EQ(standings[3]->id, updated[3].first);
  EXPECT_EQ(standings[3]->points, updated[3].second);
}

// Reading alone makes the pool, and the days gone by are added at once, so no update is due
// afterwards. The least total is three daily gains of 11 and an offset of 5.
TEST_F(LeaderBoardTest, AMidWeekPoolCatchesUpTheDaysAlreadyPassed) {
  clock.set({2024, 3, 28, 15});  // Thursday: three whole days since Monday
  const P::IntMap pool = P::getWeeklyUsersPoints();
  for (const auto& [id, points] : pool) EXPECT_GE(points, 3 * 11 + 5) << id;
  EXPECT_FALSE(P::shouldUpdateWeeklyUsersPoints());
}

// The rank is the number of users strictly above the player, counted from 0, and -1 off the
// podium. With 50 points only the user with 100 is above, so the rank is 1 despite three equals;
// with 49 four are above, so it is -1.
TEST_F(LeaderBoardTest, FinalRankPutsThePlayerAheadOfEqualTotals) {
  struct Case {
    int player;
    int rank;
  };
  P::setWeeklyUsersPoints({{"1", 100}, {"2", 50}, {"3", 50}, {"4", 50}, {"5", 0}});
  for (const Case& c : {Case{150, 0}, Case{100, 0}, Case{99, 1}, Case{50, 1}, Case{49, -1}, Case{0, -1}}) {
    P::setInt("WeeklyUserPoints", c.player);
    EXPECT_EQ(P::getWeeklyUserFinalRank(), c.rank) << c.player;
  }
  P::setWeeklyUsersPoints({{"1", 0}});
  P::setInt("WeeklyUserPoints", 0);
  EXPECT_EQ(P::getWeeklyUserFinalRank(), -1) << "no podium without points, even when everyone has none";
  // With no stored pool there is no rank, however many points the player has.
  P::deleteKey("MonthlyUsersPoints");
  P::setInt("MonthlyUserPoints", 500);
  EXPECT_EQ(P::getMonthlyUserFinalRank(), -1);
}

TEST_F(LeaderBoardTest, AnEndedPeriodKeepsItsFinalRankWhenAnyReaderRenewsThePool) {
  // The first use is fixed before the clock moves, as period numbers count from it. The two reads
  // then make the pools whose end is tested below.
  P::getFirstAppUsageDate();
  P::getWeeklyUsersPoints();
  P::getMonthlyUsersPoints();
  // Far beyond what a pool user can have: 26 days of March at 573 points come to 14898. The player
  // therefore ends both periods at rank 0.
  P::addUsersPoints(100000);
  // This Monday is also the first of a month, so both periods end at the same moment.
  clock.set({2024, 4, 1, 0, 0});  // the week has ended
  EXPECT_TRUE(P::hasWeeklyUsersPointsTimedout());
  LeaderBoard::getWeeklyUsers();  // the league screen reads the standings before the daily check runs
  EXPECT_EQ(P::getWeeklyUserPoints(), 0);
  EXPECT_FALSE(P::hasWeeklyUsersPointsTimedout());
  // Each pair is the period's number and the final rank. The rank has to be taken before the
  // player's points go back to 0, since no points would give -1.
  EXPECT_EQ(P::takeWeeklyEndedPeriodRanks(), (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_TRUE(P::takeWeeklyEndedPeriodRanks().empty()) << "taken once";
  EXPECT_EQ(P::getWeeklyUsersPointsTimeoutDate(false), local(2024, 4, 8));

  LeaderBoard::getMonthlyUsers();
  EXPECT_EQ(P::takeMonthlyEndedPeriodRanks(), (std::vector<std::pair<int, int>>{{0, 0}}))
      << "March, month 0, won";
  EXPECT_EQ(P::getMonthlyUserPoints(), 0);
}

// The lowest weekly rank, 31, is the first place behind the 29 pool users and the player; for the
// month it is 51 behind 49 and the player.
TEST_F(LeaderBoardTest, ZeroPointsRankIsRedrawnAtMostOnceADay) {
  const int weekly = P::getWeeklyZeroPointsRank();
  EXPECT_GE(weekly, 31);
  EXPECT_LE(weekly, 999);
  clock.advanceHours(23);
  EXPECT_EQ(P::getWeeklyZeroPointsRank(), weekly);
  const int monthly = P::getMonthlyZeroPointsRank();
  EXPECT_GE(monthly, 51);
  EXPECT_LE(monthly, 999);
  // Now 25 hours after the first draw, so the next call draws again. Only the new timeout is
  // checked, 24 hours on from this call, because a fresh draw may give the same rank.
  clock.advanceHours(2);
  P::getWeeklyZeroPointsRank();
  EXPECT_EQ(P::getDate("WeeklyZeroPointsRankTimeout", QmDateTime()), local(2024, 3, 29, 11));
}

// Weeks count from the Monday of the first use, months by the calendar. First use on Wednesday 31
// January 2024 counts from 29 January: 1 January 2025 is 338 days later, so week 48, and month 12.
// One hour before the first Monday still gives week 0, not -1.
TEST_F(LeaderBoardTest, PeriodNumbersCountFromTheFirstUse) {
  struct Case {
    platform::CivilDateTime firstUse;
    QmDateTime date;
    int week, month;
  };
  const Case cases[] = {
      {{2024, 3, 27, 10}, local(2024, 3, 25), 0, 0},  // first use on a Wednesday: its Monday starts week 0
      {{2024, 3, 27, 10}, local(2024, 3, 31, 23), 0, 0}, {{2024, 3, 27, 10}, local(2024, 4, 1), 1, 1},
      {{2024, 3, 27, 10}, local(2024, 4, 14, 12), 2, 1}, {{2024, 1, 31, 22}, local(2024, 2, 1), 0, 1},
      {{2024, 1, 31, 22}, local(2025, 1, 1), 48, 12},    {{2024, 3, 25, 0}, local(2024, 3, 24, 23), -0, 0},
  };
  for (const Case& c : cases) {
    P::deleteAll();
    clock.set(c.firstUse);
    // Called for its effect: after deleteAll it stores the case's time as the first use.
    P::getFirstAppUsageDate();
    EXPECT_EQ(P::getWeekIndexSince(c.date), c.week) << c.date.ticks();
    EXPECT_EQ(P::getMonthIndexSince(c.date), c.month) << c.date.ticks();
  }
}

TEST_F(LeaderBoardTest, PodiumsAreAppendedAndReadAsPairs) {
  P::setString("WeeklyCupPodiums", "0=2");
  P::addWeeklyCupPodiums(3, 0);
  EXPECT_EQ(P::getString("WeeklyCupPodiums"), "0=2;3=0");
  EXPECT_TRUE(P::hasUnseenWeeklyCup());
  EXPECT_FALSE(P::hasUnseenMonthlyCup());
  // An empty part and one without an equals sign are skipped. A number that cannot be read counts
  // as 0, so x=1 comes back as the pair 0 and 1.
  P::setString("WeeklyCupPodiums", "0=2;;broken;x=1");
  EXPECT_EQ(P::getWeeklyCupPodiums(), (std::vector<std::pair<int, int>>{{0, 2}, {0, 1}}));
  P::clearWeeklyLeagues();
  EXPECT_TRUE(P::getWeeklyCupPodiums().empty());
}

TEST_F(LeaderBoardTest, PlayerPointsGoToBothLeagues) {
  LeaderBoard::addPuzzlePoints();
  LeaderBoard::addGamePoints(25);
  // 5 for the puzzle and 25 for the game, the same in both leagues.
  EXPECT_EQ(P::getWeeklyUserPoints(), 30);
  EXPECT_EQ(P::getMonthlyUserPoints(), 30);
  const auto player = LeaderBoard::getCurrentUser();
  EXPECT_TRUE(player->isCurrentUser());
  EXPECT_EQ(player->pseudo, P::getUserPseudo());
}

// A damaged roster file is read only when every line still holds its three fields and the roster is long
// enough; otherwise it is made again from the names. The sound file is read as it stands afterwards.
TEST_F(LeaderBoardTest, DamagedCopiesOfTheRosterFileAreReadWholeOrRebuiltAndTheSoundOneIsReadAfter) {
  LeaderBoard::getAllFakeUsers();
  const std::string sound = rosterText();
  for (const testsupport::DamagedCopy& copy : testsupport::damagedCopies(sound)) {
    LeaderBoard::clearCache();
    writeRoster(copy.bytes);
    const std::vector<LeaderBoard::UserRef> users = LeaderBoard::getAllFakeUsers();
    EXPECT_GE(users.size(), LeaderBoard::minRosterSize) << copy.name;
    for (const LeaderBoard::UserRef& user : users) EXPECT_FALSE(user->id.empty()) << copy.name;
  }
  LeaderBoard::clearCache();
  writeRoster(sound);
  const std::vector<LeaderBoard::UserRef> users = LeaderBoard::getAllFakeUsers();
  ASSERT_EQ(users.size(), 87u);
  // The first line starts with \"1;\", so the name runs from offset 2 to the next semicolon. In
  // \"1;Name70;\" that is at 8, and 8 - 2 gives the six letters of the name.
  EXPECT_EQ(users.front()->pseudo, sound.substr(2, sound.find(';', 2) - 2));
  // Unchanged bytes show that the sound file was read and not made again.
  EXPECT_EQ(rosterText(), sound);
}

// Damaged copies of the names resource make a roster when enough names are left, or fail with a clear
// error and write no roster file; the sound names make one afterwards.
TEST_F(LeaderBoardTest, DamagedCopiesOfTheNamesResourceMakeARosterOrFailClearly) {
  // More names than the fixture's 70, so a copy that has lost some of them can still have enough
  // for a roster.
  std::string plain;
  for (int i = 1; i <= 90; ++i) plain += "Name" + std::to_string(i) + "\n";
  for (const testsupport::DamagedCopy& copy : testsupport::damagedCopies(league_names::scramble(plain))) {
    LeaderBoard::clearCache();
    std::filesystem::remove(dataFolder() / "leagueUsers.txt");
    writeResource("usrnm", copy.bytes);
    // Either outcome is accepted, but the file must agree with it: it exists when users came back
    // and is absent when the call threw.
    try {
      EXPECT_GE(LeaderBoard::getAllFakeUsers().size(), LeaderBoard::minRosterSize) << copy.name;
      EXPECT_TRUE(std::filesystem::exists(dataFolder() / "leagueUsers.txt")) << copy.name;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("too short"), std::string::npos)
          << copy.name << ": " << error.what();
      EXPECT_FALSE(std::filesystem::exists(dataFolder() / "leagueUsers.txt")) << copy.name;
    }
  }
  LeaderBoard::clearCache();
  writeResource("usrnm", league_names::scramble(plain));
  EXPECT_EQ(LeaderBoard::getAllFakeUsers().size(), 90u + 22u);
}

}  // namespace
