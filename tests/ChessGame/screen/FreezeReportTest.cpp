#include <gtest/gtest.h>

#include <string>

#include "ChessGame/screen/GameScreenFixture.h"

namespace gamescreen {
namespace {

using testsupport::MoveScriptEngine;

// The reports of engines that froze, from the activity log, each up to the end of its line.
std::vector<std::string> freezeReports() {
  const std::string log = QmSingleton::Instance().log();
  std::vector<std::string> reports;
  for (std::size_t at = log.find("engine_freezes"); at != std::string::npos;
       at = log.find("engine_freezes", at + 1))
    reports.push_back(log.substr(at, log.find_first_of("\n@", at) - at));
  return reports;
}

// An engine that answers once and then never again: the watchdog of its second search reports the
// freeze once, with the position, the two before it and the game's state, and the backup move is played.
TEST_F(GameScreenTest, AnEngineThatNeverAnswersIsReportedOnceAndTheBackupMovePlays) {
  script_.replies = {"a8a7", MoveScriptEngine::kSilent};
  open(1, 5, "k7/8/8/8/8/8/1R6/K7 w - - 0 40");
  userMove("b2", "b3");
  awaitUserTurn();
  ASSERT_EQ(game()._moves().size(), 2u);
  userMove("b3", "b4");
  ASSERT_FALSE(game().isUserTurn());
  awaitUserTurn(20);
  EXPECT_EQ(game()._moves().size(), 4u) << "the backup move was played";
  EXPECT_EQ(script_.searches, 2);
  frames(1);
  const std::vector<std::string> reports = freezeReports();
  ASSERT_EQ(reports.size(), 1u);
  // The report with the two numbers that vary (the strength and the time waited) cut out.
  const std::string& report = reports[0];
  const std::string head =
      "engine_freezes difficulty 5 fen 8/k7/8/8/1R6/8/8/K7 b - - 3 41"
      " fen[-1] 8/k7/8/8/8/1R6/8/K7 w - - 2 41 fen[-2] k7/8/8/8/8/1R6/8/K7 b - - 1 40"
      " engine sablecrest strength ";
  const std::string middle = " move 3 turn b userW 1 userB 0 processing 1 animDone 1 elapsed ";
  ASSERT_EQ(report.substr(0, head.size()), head) << report;
  const std::size_t at = report.find(middle, head.size());
  ASSERT_NE(at, std::string::npos) << report;
  const std::string strength = report.substr(head.size(), at - head.size());
  EXPECT_EQ(strength.find_first_not_of("-0123456789"), std::string::npos) << report;
  const std::string elapsed = report.substr(at + middle.size());
  ASSERT_FALSE(elapsed.empty()) << report;
  ASSERT_EQ(elapsed.find_first_not_of("0123456789"), std::string::npos) << report;
  EXPECT_GE(std::stoi(elapsed), 1000) << "the time the engine was waited for, not the cleared watchdog";
}

}  // namespace
}  // namespace gamescreen
