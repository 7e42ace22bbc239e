/*
 * Checks the analytics functions by what they send: design events with their ids and values, the
 * marks for first visits, and the registration of notification tokens. The first fixture puts
 * player data in a fresh store and the bridge on the fakes; the token fixture adds a local server
 * that records requests. State kept between calls, such as whether a token has arrived, is cleared
 * with resetRun. A last test writes through the desktop services and reads the journal back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../requests/RequestRecorder.h"
#include "../BridgeTestSupport.h"
#include "Notify.h"
#include "QmPlayerPrefs.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"
#include "platform/net/WebClient.h"
#include "platform/publisher/DesktopServices.h"
#include "platform/store/PreferenceStore.h"
#include "support/PlayerDataFixture.h"

namespace {

using A = QmChessGameAnalytics;

// The player data in a fresh store and the bridge on the fakes of its own tests, on a clock the test moves.
class AnalyticsTest : public testsupport::PlayerDataTest {
 protected:
  // The store comes first. resetRun forgets what an earlier test left in the analytics' static
  // state, and the journal is emptied last, so anything the start recorded is not taken for an
  // event.
  void SetUp() override {
    PlayerDataTest::SetUp();
    Ravelstone::setServicesFactory([this](platform::Runtime&) {
      platform::publisher::Services services;
      services.manager = std::make_unique<FakeManager>(&calls);
      services.analytics = std::make_unique<FakeAnalytics>(&calls);
      return services;
    });
    Ravelstone::Initialize();
    A::resetRun();
    calls.clear();
  }
  // Undoes SetUp in reverse: the bridge ends while the journal and the runtime it uses still
  // exist, and the player data goes last.
  void TearDown() override {
    Ravelstone::Shutdown();
    Ravelstone::setServicesFactory(nullptr);
    A::resetRun();
    PlayerDataTest::TearDown();
  }
  // The design events sent since the last look, as "design ID VALUE".
  std::vector<std::string> takeDesigns() {
    std::vector<std::string> designs;
    // The whole journal is taken, so calls of other kinds are discarded here and cannot be looked
    // at later.
    for (const std::string& call : std::exchange(calls, {}))
      if (call.starts_with("design ")) designs.push_back(call);
    return designs;
  }

  double clock = 0;
  platform::Runtime runtime{platform::Runtime::Options{[this] { return clock; }, false}};
  std::vector<std::string> calls;
};

// Puzzle ids split the index into pages of 35: 40 is page 1, index 5, and 699 is page 19, index
// 34. From page 20 on, which begins at 700, the index and the puzzle's id give way to "various",
// so 6999 sends only page 199. Levels and lessons go into the id as they are, while counts such as
// stars or a streak go into the value.
TEST_F(AnalyticsTest, EveryEventSendsItsIdAndValue) {
  const std::string P = "3417";
  const struct {
    std::function<void()> send;
    std::string id;
    // Rows that leave the value out expect 1.
    int value = 1;
  } cases[] = {
      {A::loading_start, "loading_start"},
      {A::loading_end, "loading_end"},
      {A::loading_timeout, "loading_timeout"},
      {[] { A::streak_inprogress(4); }, "streak_inprogress", 4},
      {[] { A::game_start(5); }, "game_start_nm:d5"},
      {[] { A::game_start_unique(5); }, "game_start_first_nm:d5"},
      {[] { A::game_restart(2); }, "game_restart_nm:d2"},
      {[] { A::game_complete(7); }, "game_complete_nm:d7"},
      {[] { A::game_complete_unique(7); }, "game_complete_first_nm:d7"},
      {[] { A::game_lost(1); }, "game_lost_nm:d1"},
      {[] { A::game_lost_unique(18); }, "game_lost_first_nm:d18"},
      {[] { A::game_draw(9); }, "game_draw_nm:d9"},
      {[] { A::game_draw_unique(9); }, "game_draw_first_nm:d9"},
      {[] { A::game_exit(3); }, "game_exit_nm:d3"},
      {[] { A::game_app_exit(3); }, "game_app_exit_nm:d3"},
      {[] { A::game_undos_used(4); }, "game_undos_used_nm:d4"},
      {[] { A::game_hints_used(0); }, "game_hints_used_nm:d0"},
      {[&] { A::puzzle_start(P, 12); }, "pz_start:pg0:idx12:" + P},
      {[&] { A::puzzle_start(P, 40); }, "pz_start:pg1:idx5:" + P},
      {[&] { A::puzzle_start(P, 699); }, "pz_start:pg19:idx34:" + P},
      {[&] { A::puzzle_start(P, 700); }, "pz_start:pg20:various"},
      {[&] { A::puzzle_start_unique(P, 35); }, "pz_start_first:pg1:idx0:" + P},
      {[&] { A::puzzle_complete(P, 0); }, "pz_complete:pg0:idx0:" + P},
      {[&] { A::puzzle_complete_unique(P, 6999); }, "pz_complete_first:pg199:various"},
      {[&] { A::puzzle_lost(P, 34); }, "pz_lost:pg0:idx34:" + P},
      {[&] { A::puzzle_lost_unique(P, 70); }, "pz_lost_first:pg2:idx0:" + P},
      {[&] { A::puzzle_hints_used(P, 1); }, "pz_hints_used:pg0:idx1:" + P},
      {[&] { A::puzzle_exit(P, 36); }, "pz_exit:pg1:idx1:" + P},
      {A::puzzle_enter_menu, "pz_enter_menu"},
      {A::lessons_exit, "tuto_enter_menu"},
      {A::lessons_exo_exit, "tuto_exo_enter_menu"},
      {[] { A::lessons_start("L7"); }, "tuto_start_L7"},
      {[] { A::lessons_complete("L7", 3); }, "tuto_complete_L7", 3},
      {[] { A::lessons_exo_start("L7", 2); }, "tuto_exo_start_L7_2"},
      {[] { A::lessons_exo_complete("L7", 3, 2); }, "tuto_exo_complete_start_L7_3", 2},
      {[] { A::set_pieces_3D(true); }, "set_pieces_3D:b1"},
      {[] { A::set_pieces_3D(false); }, "set_pieces_3D:b0"},
      {A::challenge_menu_start, "challenge_menu_start"},
      {A::challenge_puzzle_reward, "challenge_puzzle_reward"},
      {A::challenge_game_reward, "challenge_game_reward"},
      {A::challenges_dailypuzzle_start, "challenges_dailypuzzle_start"},
      {A::menu_dailypuzzle_start, "menu_dailypuzzle_start"},
      {A::menu_exit, "menu_exit"},
      {A::bonus_coin_claim_free, "bonus_coin_claim_free"},
      {A::bonus_coin_claim_ad, "bonus_coin_claim_ad"},
      {A::bonus_undo_claim_free, "bonus_undo_claim_free"},
      {A::bonus_undo_claim_ad, "bonus_undo_claim_ad"},
      {A::bonus_hint_claim_free, "bonus_hint_claim_free"},
      {A::bonus_hint_claim_ad, "bonus_hint_claim_ad"},
      {A::bonus_game_hint_open, "bonus_game_hint_open"},
      {A::bonus_game_undo_open, "bonus_game_undo_open"},
      {A::bonus_mainmenu_open, "bonus_mainmenu_open"},
      {A::chest_won_nugget, "chest_won_nugget"},
      {A::customize_avatar, "customize_avatar"},
      {A::customize_frame, "customize_frame"},
      {A::customize_board, "customize_board"},
      {A::customize_pieces, "customize_pieces"},
      {A::collect_frame, "collect_frame"},
      {A::buy_board, "buy_board"},
      {A::buy_piece, "buy_piece"},
      {[] { A::rate_us(4); }, "rate_us", 4},
      {[] { A::error_engine_plays_badly("8/8/8/8/8/8/8/K6k w - - 0 1"); }, "err_engine_plays_badly"},
      {[] { A::error_engine_freezes("8/8/8/8/8/8/8/K6k w - - 0 1"); }, "err_engine_stuck"},
      {A::crash, "crash"},
  };
  for (const auto& c : cases) {
    c.send();
    // Demands exactly one design event per function. Calls of other kinds are filtered out
    // beforehand and do not count.
    EXPECT_EQ(takeDesigns(), std::vector<std::string>{"design " + c.id + " " + std::to_string(c.value)})
        << c.id;
  }
}

// Events sent after the bridge has ended vanish without an error and are not kept for later.
// TearDown then calls Shutdown a second time, which has to be accepted.
TEST_F(AnalyticsTest, EventsWithoutTheReceiverAreDropped) {
  Ravelstone::Shutdown();
  A::game_start(5);
  A::loading_end();
  EXPECT_TRUE(takeDesigns().empty());
}

// Up to three events go out per visit. The plain one is sent each time, the "unique" one only
// while its key is missing from the store, and the "first_s" one while the session count is 1. The
// second visit of the first run therefore sends two, and a visit in a later run one.
TEST_F(AnalyticsTest, TheLessonsScreenMarksTheFirstVisitEverAndTheFirstRun) {
  QmPlayerPrefs::addAppSessionCount();  // the first run of the installation
  A::lessons_enter_menu();
  EXPECT_EQ(takeDesigns(),
            (std::vector<std::string>{"design tuto_enter_menu 1", "design tuto_enter_menu_unique 1",
                                      "design tuto_enter_menu_first_s 1"}));
  EXPECT_EQ(platform::PreferenceStore::shared().getInt("tuto_enter_menu_unique", 0), 1);
  A::lessons_enter_menu();
  EXPECT_EQ(takeDesigns(),
            (std::vector<std::string>{"design tuto_enter_menu 1", "design tuto_enter_menu_first_s 1"}));

  QmPlayerPrefs::addAppSessionCount();  // a later run
  A::lessons_enter_menu();
  EXPECT_EQ(takeDesigns(), std::vector<std::string>{"design tuto_enter_menu 1"});
  // Without the key the visit counts as the first again, although the session count is already 2.
  // This shows that the two marks do not depend on each other.
  platform::PreferenceStore::shared().deleteKey("tuto_enter_menu_unique");
  A::lessons_enter_menu();
  EXPECT_EQ(takeDesigns(),
            (std::vector<std::string>{"design tuto_enter_menu 1", "design tuto_enter_menu_unique 1"}));
}

// The push server stands in on the loopback address.
class TokenFlowTest : public AnalyticsTest {
 protected:
  // The base fixture must have set up the store and the bridge first. The recorder speaks plain
  // HTTP on the loopback address, which the web client has to be told to allow.
  void SetUp() override {
    AnalyticsTest::SetUp();
    platform::WebClient::allowLoopbackHttp(true);
    Notify::setAddresses(server.base("/push/?"), "");
  }
  // Both settings are static and would otherwise reach later tests, so they are put back before
  // the base fixture is taken down.
  void TearDown() override {
    Notify::setAddresses("", "");
    platform::WebClient::allowLoopbackHttp(false);
    AnalyticsTest::TearDown();
  }
  // Runs frames, moving the clock 0.02 seconds each time, and returns the request targets
  // recorded. The count is the total since the test began, not the number of new ones: after one
  // registration the next call asks for 2 and looks at entry 1.
  std::vector<std::string> registrations(size_t count) {
    return server.targetsAfterFrames(count, [this] {
      clock += 0.02;
      runtime.runFrame();
    });
  }
  // The tests that use this do not empty the journal in between, so the result is the total for
  // the test so far.
  size_t tokenQuestions() const { return std::count(calls.begin(), calls.end(), "GetFCMToken"); }

  RequestRecorder server;
};

// An empty answer does not count as a token for this run, so the question is put again. The stored
// "0" marks the lack of a token, and NotifyViaURL sends no request for it.
TEST_F(TokenFlowTest, AnEmptyTokenIsStoredAsZeroAndAskedForAgain) {
  A::GetNotificationToken();
  EXPECT_EQ(tokenQuestions(), 1u);
  // Calls the bridge directly instead of posting a message, so the token is handled at once and no
  // frame is needed.
  Ravelstone::tokenArrived("");
  EXPECT_EQ(QmPlayerPrefs::getAppToken(), "0");
  A::GetNotificationToken();
  EXPECT_EQ(tokenQuestions(), 2u) << "no token yet in this run";
  A::NotifyViaURL("", true, true, true);
  EXPECT_TRUE(registrations(0).empty()) << "nothing registers a token of \"0\"";
}

TEST_F(TokenFlowTest, ATokenRegistersOnceAndNamesTheTokenItReplaces) {
  // The stored token is what the registration later names as the old one, so it has to be set
  // before the new one arrives.
  QmPlayerPrefs::setAppToken("old");
  A::GetNotificationToken();
  Ravelstone::tokenArrived("new");
  EXPECT_EQ(QmPlayerPrefs::getAppToken(), "new");
  std::vector<std::string> seen = registrations(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("&token=new&old_token=old&"), std::string::npos) << seen[0];
  EXPECT_NE(seen[0].find("player_state=000"), std::string::npos) << seen[0];

  A::GetNotificationToken();
  EXPECT_EQ(tokenQuestions(), 1u) << "a token arrived in this run: not asked again";

  // Stands for a new start of the app: the store keeps its token, but the run no longer knows that
  // one has arrived. So the token is asked for and registered again, this time with nothing to
  // replace.
  A::resetRun();
  A::GetNotificationToken();
  Ravelstone::tokenArrived("new");
  seen = registrations(2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[1].find("&token=new&old_token=&"), std::string::npos) << "the same token: no old one";
}

// The state is three digits. Read as decimals, 3 is 1 + 2 and 12 is 4 + 8, so the two requests set
// four different bits between them. The number of daily puzzles done supplies one and the three
// flags the others.
TEST_F(TokenFlowTest, ThePlayerStateIsABitSetOfTheDay) {
  QmPlayerPrefs::setAppToken("tok");
  QmPlayerPrefs::setDailyPuzzleNumDone(2);
  A::NotifyViaURL("", true, false, false);
  QmPlayerPrefs::setDailyPuzzleNumDone(0);
  A::NotifyViaURL("", false, true, true);
  const std::vector<std::string> seen = registrations(2);
  ASSERT_EQ(seen.size(), 2u);
  std::vector<std::string> states;
  // The 13 is the length of "player_state=". The text is taken up to the end, so the state has to
  // be the last parameter of the address.
  for (const std::string& target : seen) states.push_back(target.substr(target.find("player_state=") + 13));
  // The two requests may be recorded in either order, so the states are sorted before the
  // comparison.
  std::sort(states.begin(), states.end());
  EXPECT_EQ(states, (std::vector<std::string>{"003", "012"}));
}

// The desktop stand-in, as the app runs it: the events land in its journal.
TEST(AnalyticsJournalTest, EventsReachTheStandInsJournal) {
  const std::filesystem::path folder = testsupport::testDataFolder() / "journal-test";
  // Clears what an interrupted earlier run may have left, as old journal lines would be read along
  // with the new ones.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Never moved, and no frame runs either: the events have to reach the journal without the
  // runtime's help.
  double clock = 0;
  platform::Runtime runtime{platform::Runtime::Options{[&] { return clock; }, false}};
  Ravelstone::setServicesFactory([&](platform::Runtime& r) {
    return platform::publisher::createDesktopServices(r, folder, "RVSManager");
  });
  Ravelstone::Initialize();
  A::game_lost_unique(18);
  A::puzzle_start("P", 700);
  // The 3 ends up in the id and the 2 is the value, as the last expected pair shows.
  A::lessons_exo_complete("L", 3, 2);
  Ravelstone::Shutdown();
  // The factory holds references to local variables of this test, so it must not stay installed
  // after the test returns.
  Ravelstone::setServicesFactory(nullptr);

  std::ifstream journal(folder / "analytics-journal.jsonl");
  std::vector<std::pair<std::string, double>> designs;
  for (std::string line; std::getline(journal, line);) {
    const nlohmann::json entry = nlohmann::json::parse(line);
    // Entries of other kinds may stand in the same journal and are passed over; those kept stay in
    // the order they were sent.
    if (entry.contains("design")) designs.emplace_back(entry["design"], entry["value"]);
  }
  EXPECT_EQ(designs, (std::vector<std::pair<std::string, double>>{{"game_lost_first_nm:d18", 1},
                                                                  {"pz_start:pg20:various", 1},
                                                                  {"tuto_exo_complete_start_L_3", 2}}));
  std::filesystem::remove_all(folder);
}

}  // namespace
