// The lesson player's decisions on small lessons: the answers of each opponent kind, stars by moves used,
// a loss that reloads, the coin of a first completion and answers made stale by loading an exercise.
#include <gtest/gtest.h>

#include "Lessons/LessonDriver.h"
#include "Lessons/LessonSession.h"
#include "Models/CoinFlights.h"
#include "QmPlayerPrefs.h"
#include "support/ChildReport.h"
#include "support/PlayerDataFixture.h"

namespace {

using Kind = LessonSession::ReplyKind;

class LessonSessionTest : public testsupport::PlayerDataTest {
 protected:
  // One lesson from exercise elements.
  const LessonsXml::Lesson& load(const std::string& exercises) {
    // The returned lesson lives in `document`, and tests write ranks through it that the session
    // then reads.
    const std::string xml =
        "<lessons><category title=\"c\"><lesson id=\"l\" title=\"t\" subtitle=\"s\" "
        "pieceType=\"\"><exercises>" +
        exercises + "</exercises></lesson></category></lessons>";
    EXPECT_TRUE(document.loadFromString(xml).ok);
    return *document.findLessonById("l");
  }
  // The text is read on the board as it stands, so a second move can be built only after the first
  // has been played.
  tarnlock::Move move(const std::string& uci) const { return session.board().getMoveFromEngineString(uci); }

  // Declared before the session so that it is destroyed after it: the session is opened on a
  // pointer into this document.
  LessonsXml document;
  LessonSession session;
};

std::string exercise(const std::string& id, const std::string& fen, const std::string& stars,
                     const std::string& victory, const std::string& opponent = "",
                     const std::string& moves = "") {
  return "<exercise id=\"" + id + "\" fen=\"" + fen + "\" stars=\"" + stars +
         "\" descTitle=\"\" descContent=\"d\" opponent=\"" + opponent + "\" victory=\"" + victory + "\"" +
         (moves.empty() ? "" : " moves=\"" + moves + "\"") + "/>";
}

// Stars on a8 and h8 and a rook on a1: a1a8 a8h8 takes both in the two moves that three stars
// allow.
const std::string kRookStars = exercise("stars", "s6s/8/8/8/8/8/8/R7 w - - 0 1", "2;3", "eat_stars");
// The rook can take the star on c3 in one move, but the pawn on b4 covers that square and nothing
// defends it.
const std::string kGuardedStar =
    exercise("guarded", "8/8/8/8/1p6/2s5/8/2R5 w - - 0 1", "1;2", "eat_stars", "punish");
// The knight's jump to c7 attacks king and rook. The limit of 3 counts both sides: two moves by
// White and Black's reply.
const std::string kFork =
    exercise("fork", "r3k3/8/8/1N6/8/8/8/4K3 w - - 0 1", "3;4", "puzzle", "", "b5c7 e8d7 c7a8");
// Black's d7d5 is what makes e5d6 possible, as a capture en passant. The two moves together just
// meet the limit of 2.
const std::string kBlackOpens =
    exercise("ep", "4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1", "2;3", "puzzle", "", "d7d5 e5d6");

TEST_F(LessonSessionTest, OpeningMarksTheLessonAndStartsAtTheFirstExerciseWithoutStars) {
  const LessonsXml::Lesson& lesson = load(kRookStars + kFork);
  EXPECT_FALSE(session.open(nullptr));
  EXPECT_EQ(session.lesson(), nullptr);
  lesson.exercises[0]->setRank(2);
  ASSERT_TRUE(session.open(&lesson));
  EXPECT_TRUE(lesson.getOpenedOnce());
  // The first exercise holds 2 stars and the second none, so the lesson opens at index 1: fewer
  // than three stars is no reason to go back while an exercise without stars is left.
  EXPECT_EQ(session.currentExercise(), 1);
  lesson.exercises[1]->setRank(3);
  session.open(&lesson);
  EXPECT_EQ(session.currentExercise(), 0);  // every exercise has stars: from the start
  // This question asks for three stars, so exercise 0 with its 2 is found although it counts as
  // done when the lesson is opened.
  EXPECT_EQ(session.firstExerciseBelowThreeStars(), 0);
}

TEST_F(LessonSessionTest, StarsFollowTheMovesUsedAndTheStoredBestNeverFalls) {
  const LessonsXml::Lesson& lesson = load(kRookStars);
  struct Case {
    std::vector<std::string> moves;
    int rank;
    int best;
    bool firstWin;
  };
  // The order of the cases matters, since the stored rank is carried from one to the next. With
  // "2;3", 3 moves give 2 stars and the first win, 2 moves raise the best to 3, and 4 moves give 1
  // but leave the best at 3.
  const Case cases[] = {
      {{"a1a4", "a4a8", "a8h8"}, 2, 2, true},
      {{"a1a8", "a8h8"}, 3, 3, false},
      {{"a1a2", "a2a3", "a3a8", "a8h8"}, 1, 3, false},
  };
  for (const Case& c : cases) {
    session.open(&lesson);
    const lessontest::Played played = lessontest::playMoves(session, {}, c.moves);
    ASSERT_EQ(played.result, 1) << c.moves.size();
    const LessonSession::End end = session.endExercise(1);
    EXPECT_EQ(end.rank, c.rank) << c.moves.size();
    EXPECT_EQ(end.best, c.best) << c.moves.size();
    EXPECT_EQ(end.firstWin, c.firstWin) << c.moves.size();
  }
}

TEST_F(LessonSessionTest, AMoveThatPlaysOnGivesWhiteTheMoveAgainWithThePieceSelected) {
  session.open(&load(kRookStars));
  const auto judgement = session.playUserMove(move("a1a8"));
  ASSERT_TRUE(judgement);
  EXPECT_EQ(judgement->result, 0);
  EXPECT_FALSE(judgement->ended);
  EXPECT_TRUE(judgement->keepSelection);
  EXPECT_EQ(judgement->reply.kind, Kind::none);
  EXPECT_TRUE(session.board().isWhiteTurn());        // Black moves only through an answer
  EXPECT_FALSE(session.playUserMove(move("a8b7")));  // illegal: not counted
  EXPECT_EQ(session.movesDone(), 1);
}

TEST_F(LessonSessionTest, APunishedWinIsALossThatReloadsTheExercise) {
  const LessonsXml::Lesson& lesson = load(kGuardedStar + kRookStars);
  lesson.exercises[0]->setRank(2);
  session.open(&lesson);
  // Needed because open() went to exercise 1, the first one without stars.
  session.loadExercise(0);
  // Taking the star reaches the goal, but the pawn then takes the undefended rook.
  const auto won = session.playUserMove(move("c1c3"));
  ASSERT_TRUE(won);
  // The goal is reached but the attempt stays open, as the answer can still turn the result
  // around: 1 here becomes -1 after b4c3.
  EXPECT_EQ(won->result, 1);
  EXPECT_FALSE(won->ended);
  ASSERT_EQ(won->reply.kind, Kind::punishing);
  EXPECT_EQ(won->reply.move.toEngineString(), "b4c3");
  EXPECT_FALSE(session.playUserMove(move("c3c4")));  // nothing moves while the answer waits
  const auto punished = session.playReply(won->reply);
  ASSERT_TRUE(punished);
  EXPECT_TRUE(punished->ended);
  EXPECT_EQ(punished->result, -1);
  EXPECT_EQ(session.movesDone(), 1);  // the answer is not counted
  const LessonSession::End end = session.endExercise(punished->result);
  EXPECT_EQ(end.rank, 0);
  EXPECT_EQ(end.best, 2);  // a loss never erases stars
  // The next exercise is the same one again, so loading it brings back the starting position with
  // no moves counted.
  EXPECT_EQ(end.next, 0);
  EXPECT_FALSE(end.lessonCompleted);
  session.loadExercise(end.next);
  EXPECT_EQ(session.movesDone(), 0);
  EXPECT_EQ(session.board().toFenString(), "8/8/8/8/1p6/2s5/8/2R5 w - - 0 1");
}

TEST_F(LessonSessionTest, ScriptedRepliesAreJudgedAndCountedTowardTheStars) {
  session.open(&load(kFork));
  const auto fork = session.playUserMove(move("b5c7"));
  ASSERT_TRUE(fork);
  EXPECT_EQ(fork->result, 0);
  ASSERT_EQ(fork->reply.kind, Kind::scripted);
  EXPECT_EQ(fork->reply.move.toEngineString(), "e8d7");
  const auto reply = session.playReply(fork->reply);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->result, 0);
  // A scripted reply counts, unlike a punishing one: the attempt stands at 2 and the closing move
  // makes it 3, still within the three stars of "3;4".
  EXPECT_EQ(session.movesDone(), 2);
  const auto take = session.playUserMove(move("c7a8"));
  ASSERT_TRUE(take);
  EXPECT_TRUE(take->ended);
  EXPECT_EQ(take->result, 1);
  EXPECT_EQ(session.endExercise(1).rank, 3);

  session.loadExercise(0);
  // A legal move that leaves the line ends a puzzle at once: there is no reply to wait for.
  const auto wrong = session.playUserMove(move("b5d6"));
  ASSERT_TRUE(wrong);
  EXPECT_TRUE(wrong->ended);
  EXPECT_EQ(wrong->result, -1);
}

TEST_F(LessonSessionTest, ALineBlackOpensStartsWithItsScriptedMove) {
  session.open(&load(kBlackOpens));
  const std::optional<LessonSession::Reply> opening = session.pendingReply();
  ASSERT_TRUE(opening);
  EXPECT_EQ(opening->move.toEngineString(), "d7d5");
  // White cannot begin before Black's opening move has been played.
  EXPECT_FALSE(session.playUserMove(move("e5e6")));
  const lessontest::Played played = lessontest::playMoves(session, *opening, {"e5d6"});
  EXPECT_EQ(played.result, 1);
  EXPECT_EQ(played.movesDone, 2);
}

// A reply is bound to the load that produced it. It is refused after another exercise is loaded,
// after the same one is loaded again, after the attempt is ended and once it has been played, so a
// delayed answer can be handed in without first asking whether it still applies.
TEST_F(LessonSessionTest, NoAnswerOfAnEarlierLoadIsEverPlayed) {
  const LessonsXml::Lesson& lesson = load(kFork + kRookStars + kGuardedStar);
  session.open(&lesson);
  const auto fork = session.playUserMove(move("b5c7"));
  ASSERT_TRUE(fork && fork->reply.kind == Kind::scripted);
  session.loadExercise(1);  // an exercise item clicked while the reply waits
  EXPECT_FALSE(session.playReply(fork->reply));
  EXPECT_EQ(session.board().toFenString(), "s6s/8/8/8/8/8/8/R7 w - - 0 1");
  EXPECT_EQ(session.movesDone(), 0);

  session.loadExercise(2);
  const auto won = session.playUserMove(move("c1c3"));
  ASSERT_TRUE(won && won->reply.kind == Kind::punishing);
  // Comparing exercise numbers would not be enough: the index is 2 before and after, yet the old
  // answer must not be played on the new board.
  session.loadExercise(2);  // the same exercise again
  EXPECT_FALSE(session.playReply(won->reply));
  EXPECT_EQ(session.board().toFenString(), "8/8/8/8/1p6/2s5/8/2R5 w - - 0 1");

  const auto again = session.playUserMove(move("c1c3"));
  ASSERT_TRUE(again);
  session.endExercise(again->result);  // an ended attempt plays nothing more
  EXPECT_FALSE(session.playReply(again->reply));
  // An answer is played once.
  session.loadExercise(0);
  const auto first = session.playUserMove(move("b5c7"));
  ASSERT_TRUE(session.playReply(first->reply));
  EXPECT_FALSE(session.playReply(first->reply));
}

TEST_F(LessonSessionTest, AnExerciseOfAnotherGoalMayAnswerWithItsLine) {
  const std::string stars =
      exercise("line_stars", "7s/p7/8/8/8/8/8/R6s w - - 0 1", "3;4", "eat_stars", "puzzle", "a1h1 a7a6 h1h8");
  const std::string check =
      exercise("line_check", "4k3/p7/8/8/8/8/8/R3K3 w - - 0 1", "1;2", "check1", "puzzle", "a1a8 a7a6");
  const LessonsXml::Lesson& lesson = load(stars + check);
  session.open(&lesson);
  const auto first = session.playUserMove(move("a1h1"));
  ASSERT_TRUE(first);
  ASSERT_EQ(first->reply.kind, Kind::scripted);
  const auto reply = session.playReply(first->reply);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->result, 0);
  EXPECT_FALSE(reply->keepSelection);  // the moved piece is Black's
  // The driver goes on from the current board and does not reload, so the count of 3 takes in
  // a1h1, a7a6 and h1h8.
  const lessontest::Played played = lessontest::playMoves(session, {}, {"h1h8"});
  EXPECT_EQ(played.result, 1);
  EXPECT_EQ(played.movesDone, 3);

  // A lost move is answered too, but only to show the loss.
  session.loadExercise(1);
  const auto quiet = session.playUserMove(move("a1a2"));
  ASSERT_TRUE(quiet);
  EXPECT_EQ(quiet->result, -1);
  // The kind says what follows the answer, not where it comes from: this exercise has the puzzle
  // opponent, but after a lost move the answer is marked punishing and playing it closes the
  // attempt.
  ASSERT_EQ(quiet->reply.kind, Kind::punishing);
  const auto shown = session.playReply(quiet->reply);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->ended);
  EXPECT_EQ(shown->result, -1);
}

TEST_F(LessonSessionTest, TheFirstCompletionCreditsItsCoinWithTheStarsAndOnlyOnce) {
  const LessonsXml::Lesson& lesson = load(kRookStars);
  const int coins = QmPlayerPrefs::getMarketCurrency();
  session.open(&lesson);
  lessontest::playMoves(session, {}, {"a1a8", "a8h8"});
  LessonSession::End end = session.endExercise(1);
  EXPECT_TRUE(end.lessonCompleted);
  EXPECT_TRUE(end.rewardOffered);
  EXPECT_GT(lesson.exercises[0]->getRank(), 0);
  EXPECT_EQ(QmPlayerPrefs::getMarketCurrency(), coins + LessonSession::RewardCurrencyAmount)
      << "credited with the stars";
  // The stored balance and the shown one differ by the coin while it flies; land() only closes
  // that gap.
  EXPECT_TRUE(end.reward.inFlight());
  EXPECT_EQ(CoinFlights::shownBalance(), coins) << "the header takes the coin in when it lands";
  end.reward.land();
  EXPECT_EQ(CoinFlights::shownBalance(), coins + LessonSession::RewardCurrencyAmount);
  EXPECT_EQ(QmPlayerPrefs::getMarketCurrency(), coins + LessonSession::RewardCurrencyAmount)
      << "landing credits nothing more";

  // A new session on the same lesson, so the refusal of a second coin cannot rest on anything the
  // first session remembers.
  LessonSession later;
  later.open(&lesson);
  lessontest::playMoves(later, {}, {"a1a8", "a8h8"});
  const LessonSession::End again = later.endExercise(1);
  EXPECT_TRUE(again.lessonCompleted);
  EXPECT_FALSE(again.rewardOffered);
  EXPECT_FALSE(again.reward.inFlight());
  EXPECT_EQ(QmPlayerPrefs::getMarketCurrency(), coins + LessonSession::RewardCurrencyAmount)
      << "a second completion grants nothing";
}

TEST_F(LessonSessionTest, ARewardPopupNeverAcceptedLosesNothing) {
  const LessonsXml::Lesson& lesson = load(kRookStars);
  const int coins = QmPlayerPrefs::getMarketCurrency();
  session.open(&lesson);
  lessontest::playMoves(session, {}, {"a1a8", "a8h8"});
  // The popup goes with its flight before the coin reaches the header.
  { const LessonSession::End end = session.endExercise(1); }
  EXPECT_EQ(CoinFlights::inFlight(), 0);
  EXPECT_EQ(CoinFlights::shownBalance(), coins + LessonSession::RewardCurrencyAmount);
}

TEST_F(LessonSessionTest, AProgramKilledWhileTheCoinFliesLosesNothingAndGrantsNothingTwice) {
  const std::filesystem::path folder = dataFolder() / "lesson-killed-mid-flight";
  // Cleared before as well as after: stars or a coin left by an earlier run would change the first
  // report.
  std::filesystem::remove_all(folder);
  EXPECT_EQ(testsupport::childReport({LESSON_COIN_CHILD_PATH, folder.string(), "complete"}, true),
            "complete rewarded 1 stars 3 balance 1 shown 0")
      << "the coin is credited with the stars while it flies";
  // The second child gets the same folder, so it starts from what the first one stored: the
  // balance stays at 1, and with no coin in flight the shown amount equals it.
  EXPECT_EQ(testsupport::childReport({LESSON_COIN_CHILD_PATH, folder.string(), "restart"}, false),
            "restart rewarded 0 stars 3 balance 1 shown 1")
      << "after the restart the coin is there once and a second completion grants nothing";
  std::filesystem::remove_all(folder);
}

}  // namespace
