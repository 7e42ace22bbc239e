/*
 * Plays whole turns of the computer opponent over two scripted engines and a hand-moved clock,
 * then checks what reached the fake host: moves with their times, markers, messages, uploads and
 * reports. A test loads the scripts, calls start(), and asks for a move with turn(), or with
 * triggerEngine() and single frames when something must happen before the move is played. The
 * host's board follows the moves played, so later scripted answers have to fit the position that
 * earlier ones left. newHost() clears the host and drops the opponent but leaves the scripts
 * alone, so tests that loop over cases load them again for each case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ChessGame/opponent/OpponentFixture.h"
#include "engines/sablecrest/UciStream.h"

namespace {

using testsupport::OpponentTest;
using testsupport::Search;
using Lines = std::vector<std::string>;

// White has six legal moves here, so neither the forced move nor the book can answer in place of
// the engine: start() records any position but the initial one as the start of the game.
constexpr const char* kPawnEnding = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
// The one line of a nine-byte book: 1. e4 e5.
const std::vector<std::uint8_t> kBook{0x00, 0x00, 0x01, 0xA4, 0x09, 0x01, 0x63, 0x08, 0x00};

// A failed load is reported with EXPECT because gtest's ASSERT macros return void and cannot be
// used in a function with a result.
std::shared_ptr<const ChessBook> oneLineBook() {
  auto book = std::make_shared<ChessBook>();
  EXPECT_TRUE(book->loadFromBinary(kBook));
  return book;
}

TEST_F(OpponentTest, EachPathOfTheComputersMove) {
  struct Case {
    const char* name;
    int level;
    const char* fen;
    // One entry per search: the first value is the engine's own answer, the second its answer to a
    // stop. With no first value the search runs until it is stopped.
    std::vector<Search> searches;
    Lines markers;                    // in this order among the markers written
    std::optional<std::string> move;  // none: any legal move
    // Compared whole, so one search too many fails as well. Each repeated search of a turn adds
    // the base time once more: 100, 200, 300.
    Lines goes;
    int uploads;
  };
  const Case cases[] = {
      {"book", 5, tarnlock::Fen::StartPosition, {}, {"@book-move"}, "e2e4", {}, 0},
      {"random share of level 1", 1, kPawnEnding, {}, {"@move-sc-random"}, std::nullopt, {}, 0},
      {"the only legal move", 5, "7k/8/8/8/8/8/r7/K1r5 w - - 0 1", {}, {"@move-forced"}, "a1a2", {}, 0},
      {"engine", 5, kPawnEnding, {{"e2e4"}}, {}, "e2e4", {"go movetime 100"}, 0},
      {"three 0000 then the backup move",
       5,
       kPawnEnding,
       {{"0000"}, {"0000"}, {"0000"}},
       {"@CGO.sablecrestAgain1", "@CGO.sablecrestAgain2", "@move-backup-random"},
       std::nullopt,
       {"go movetime 100", "go movetime 200", "go movetime 300"},
       2},
      {"junk and an illegal move count as 0000",
       5,
       kPawnEnding,
       {{"z9z9"}, {"e7e5"}, {"e2e3"}},
       {"@move-junk=z9z9", "@move-junk=e7e5"},
       "e2e3",
       {"go movetime 100", "go movetime 200", "go movetime 300"},
       2},
      {"soft stop",
       5,
       kPawnEnding,
       {{std::nullopt, "e1d2"}},
       {"@move-softstop0"},
       "e1d2",
       {"go movetime 100"},
       0},
      {"hard stop then the backup move",
       5,
       kPawnEnding,
       {{std::nullopt}},
       {"@move-softstop0", "@move-hardstop0", "@move-backup-random"},
       std::nullopt,
       {"go movetime 100"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    first.reset(c.searches);
    newHost();
    start(c.level, c.fen, oneLineBook());
    // Read before turn() makes the request, so that the difference to playedAt covers the whole
    // wait the user sees.
    const std::int64_t asked = QmTimer::now();
    turn();
    // An assertion, since played[0] is read next and would be out of range if no move came.
    ASSERT_EQ(host.played.size(), 1u);
    if (c.move) {
      EXPECT_EQ(host.played[0], *c.move);
    } else {
      // Legality is checked on the case's own position because host.fen already holds the board
      // after the move.
      EXPECT_TRUE(host.legalNow(host.played[0], c.fen)) << host.played[0];
    }
    // Never earlier than the side's minimum time after the request.
    EXPECT_GE(host.playedAt[0] - asked, kThink);
    // Each search begins at the previous hit, so the markers must come in this order, while others
    // may stand between them. Once one is missing, `at` is the end and the rest of the list fails
    // too.
    auto at = host.markers.begin();
    for (const std::string& marker : c.markers) {
      at = std::find(at, host.markers.end(), marker);
      EXPECT_NE(at, host.markers.end()) << marker;
    }
    EXPECT_EQ(first.writtenWith("go"), c.goes);
    EXPECT_EQ(host.uploads, c.uploads);
    EXPECT_FALSE(opponent->isThinking());
  }
}

TEST_F(OpponentTest, ALostEngineIsStartedOnceMoreThenTheOtherPlaysThenRandomMoves) {
  // Each engine stops working after one search; the first one's restart works, the second's does not.
  first.searchesBeforeDeath = 1;
  first.starting = 2;
  second.searchesBeforeDeath = 1;
  second.starting = 1;
  // The answers walk the white king to d1, back to e1 and, by the second engine, to d1 again,
  // because the board carries on from turn to turn.
  first.reset({{"e1d1"}, {"d1e1"}});
  second.reset({{"e1d1"}});
  start(5, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
  struct Turn {
    const char* name;
    // Running totals of engines made, not the number made in this turn.
    int firstMade, secondMade;
    Lines messages;
  };
  const Turn turns[] = {
      {"the first engine", 1, 0, {}},
      {"the first engine started again", 2, 0, {}},
      {"the second engine", 2, 1, {ComputerOpponent::kOtherEngineKey}},
      {"random moves", 2, 2, {ComputerOpponent::kOtherEngineKey, ComputerOpponent::kRandomMovesKey}},
      {"random moves again, without a new message",
       2,
       2,
       {ComputerOpponent::kOtherEngineKey, ComputerOpponent::kRandomMovesKey}},
  };
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.name);
    // An ASSERT that fails inside turnByEngines() leaves only that helper, so the remaining turns
    // still run and may fail as a consequence.
    turnByEngines(t.firstMade, t.secondMade, t.messages);
  }
  // Each engine that worked got one search: two for the first with its restart, one for the
  // second, whose restart never received any.
  EXPECT_EQ(first.writtenWith("go").size(), 2u);
  EXPECT_EQ(second.writtenWith("go").size(), 1u);
}

// Two bad turns in a row use up an engine, and each engine gets one restart, so four turns go to
// the first, four to the second and the last two to random moves. A message appears only when the
// kind of player changes, not on a restart.
TEST_F(OpponentTest, AnEngineAnsweringJunkOnTwoMovesInARowIsRestartedThenGivenUp) {
  // The first engine runs but never answers a legal move; the second never answers at all.
  struct Junk {
    const char* name;
    std::optional<std::string> answer;  // none: silence until the watchdog
  };
  const Junk junks[] = {{"an illegal move", "a1a1"}, {"garbage", "garbage"}, {"silence", std::nullopt}};
  struct Turn {
    int firstMade, secondMade;
    Lines messages;
  };
  const Lines other{ComputerOpponent::kOtherEngineKey};
  const Lines both{ComputerOpponent::kOtherEngineKey, ComputerOpponent::kRandomMovesKey};
  const Turn turns[] = {
      {1, 0, {}},    {1, 0, {}},     // two junk moves of the first engine
      {2, 0, {}},    {2, 0, {}},     // started again, two junk moves again
      {2, 1, other}, {2, 1, other},  // the second engine, silent twice
      {2, 2, other}, {2, 2, other},  // started again, silent twice
      {2, 2, both},  {2, 2, both},   // random moves
  };
  for (const Junk& junk : junks) {
    SCOPED_TRACE(junk.name);
    newHost();
    // The counts in the table start from one, so the totals of the previous kind of junk must be
    // cleared.
    first.made = second.made = 0;
    // Forty answers are more than four turns can use, even at three searches a turn, so the script
    // cannot run out and change the kind of failure.
    first.reset(std::vector<Search>(40, Search{junk.answer}));
    second.reset({});
    // Level 15 is the highest one that the first engine plays.
    start(15, "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    for (std::size_t i = 0; i < std::size(turns); ++i) {
      SCOPED_TRACE(i);
      turnByEngines(turns[i].firstMade, turns[i].secondMade, turns[i].messages);
    }
    EXPECT_FALSE(host.marked("@move-sc-random")) << "every move but the last two asked an engine";
  }
}

// Level 16 belongs to the second engine. The factory throws before a ScriptedEngine exists, so the
// attempts are counted in corvaneRefusals, and the first engine must then take the search with the
// usual think time.
TEST_F(OpponentTest, ADamagedNetworkGivesTheLevelToTheFirstEngine) {
  corvaneDamaged = true;
  first.reset({{"e2e4"}});
  start(16, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
  turn();
  EXPECT_EQ(host.played, Lines{"e2e4"});
  EXPECT_EQ(corvaneRefusals, 2) << "made once and once more";
  EXPECT_EQ(host.messages, Lines{ComputerOpponent::kOtherEngineKey});
  EXPECT_EQ(first.writtenWith("go"), Lines{"go movetime 100"});
}

TEST_F(OpponentTest, AStreamThatGaveUpIsTreatedAsALostEngine) {
  // The answer alone would be a plain 0000, which is asked again of the same engine. The extra
  // line is what marks the engine as lost, so all of it happens in one turn: first engine, its
  // restart, then the second engine on the third search.
  const Search gaveUp{"0000", std::nullopt, {sablecrest::UciStream::kGaveUpLine}};
  first.reset({gaveUp, gaveUp});
  second.reset({{"e2e4"}});
  start(5, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
  turn();
  EXPECT_EQ(host.played, Lines{"e2e4"});
  EXPECT_EQ(first.made, 2) << "started once more after it gave up";
  EXPECT_EQ(host.messages, Lines{ComputerOpponent::kOtherEngineKey});
  EXPECT_TRUE(host.marked("@CGO.sablecrestAgain2"));
}

TEST_F(OpponentTest, AnAnswerOfAnAbandonedTurnIsNeverPlayed) {
  // The engine keeps the first search until it is stopped, and answers the stop.
  first.reset({{std::nullopt, "e2e3"}, {"e1d1"}});
  start(5, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
  // triggerEngine() and one frame are used instead of turn(), which would run on until a move is
  // played and leave no open search to abandon.
  opponent->triggerEngine();
  frame();
  opponent->resetEngine();  // a restart of the game: the search is stopped and its answer dropped
  EXPECT_FALSE(opponent->isThinking());
  // Twenty frames are 320 ms, well past the 100 ms minimum, so a late e2e3, which is legal here,
  // would have been played by now.
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_TRUE(host.played.empty());
  // The opponent must still be usable after the reset, and the next request gets the second script
  // entry rather than the dropped answer.
  turn();
  EXPECT_EQ(host.played, Lines{"e1d1"});
}

TEST_F(OpponentTest, NoMoveIsPlayedOnceTheGameHasEnded) {
  struct Case {
    const char* name;
    std::vector<Search> searches;
    bool endWhileWaiting;  // else while the engine thinks
  };
  const Case cases[] = {{"the engine thinks", {{std::nullopt, "e2e3"}}, false},
                        {"the move waits for its time", {{"e2e3"}}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newHost();
    first.reset(c.searches);
    start(5, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    opponent->triggerEngine();
    frame();
    // Two frames make 32 ms, less than the 100 ms minimum, so the answer has come but is still
    // held back when the game ends.
    if (c.endWhileWaiting) frame();
    host.finished = true;  // a draw accepted, say
    opponent->stopThinking();
    // In the first case the stop itself brings e2e3, so the frames after it matter: the late
    // answer must not be played either.
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_TRUE(host.played.empty());
    EXPECT_FALSE(opponent->isThinking());
    EXPECT_FALSE(opponent->player().isPending());
  }
}

// Legality is checked again when the delay is over, not only when the engine answers.
// endThinking() has to be called although nothing is played, or the host would go on waiting for
// the computer.
TEST_F(OpponentTest, AMoveThatNoLongerFitsTheBoardIsDroppedAndTheTurnEnds) {
  first.reset({{"e2e4"}});
  start(5, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
  opponent->triggerEngine();
  frame();                                     // the answer is handed to the delayed player
  host.fen = "4k3/8/8/8/8/8/8/4K3 w - - 0 1";  // the pawn is gone (an undo, say)
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_TRUE(host.played.empty());
  EXPECT_TRUE(host.marked("@stale-engine-move e2e4"));
  EXPECT_EQ(host.thinkingEnded, 1) << "the thinking state ends";
}

TEST_F(OpponentTest, TheWatchdogIsReportedOncePerExpiry) {
  first.reset({{std::nullopt}});
  start(5, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
  opponent->triggerEngine();
  int reports = 0;
  // The limit of 100 frames, 1600 ms, turns a move that never comes into a failed check instead of
  // an endless loop.
  for (int i = 0; i < 100 && host.played.empty(); ++i) {
    frame();
    // Asked after each frame, as the report is taken away by the call: a second true for the same
    // expiry would raise the count.
    if (opponent->takeFreezeReport(QmTimer::now())) ++reports;
  }
  EXPECT_EQ(host.played.size(), 1u) << "the backup move";
  EXPECT_EQ(reports, 1) << "also when the hard stop cleared the watchdog in the same frame";
  EXPECT_FALSE(opponent->takeFreezeReport(QmTimer::now())) << "a played move clears the watchdog";
}

TEST_F(OpponentTest, DrawOffers) {
  // King and rook each: the engine's best line is level.
  const char* kEven = "4k3/r7/8/8/8/8/R7/4K3 w - - 0 30";
  const Search level{"e1d1", std::nullopt, {"info depth 9 multipv 1 score cp 0 pv e1d1 e8d8"}};
  first.reset({level, level});
  start(5, kEven);
  turn();
  EXPECT_EQ(host.drawButtons, 1);
  EXPECT_TRUE(host.marked("@move-draw-proposal" + std::string("e1d1")));
  opponent->setCanAskDrawProposal(false);  // refused
  // The first move changed the board, so the level position is put back. Only the refusal then
  // differs from the turn that made an offer.
  host.fen = kEven;
  turn();
  EXPECT_EQ(host.drawButtons, 1) << "a refused offer is not made again";

  // The user a pawn down with five men: the tenth computer move after the countdown starts offers.
  const char* kPawnDown = "4k3/3p4/8/8/8/8/3PP3/4K3 w - - 0 30";
  newHost();
  // No searches are scripted because at level 1 the moves are drawn at random under the default
  // configuration.
  first.reset({});
  start(1, kPawnDown);
  turn();  // the countdown starts with this move
  EXPECT_EQ(host.drawButtons, 0);
  // The check at the top of each round sees the turn before it, so no offer may appear up to the
  // ninth counted move, and the tenth has to bring it.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(host.drawButtons, 0) << i;
    // The last element exists because the turn before has just appended its move. The board is
    // then set back so that the material stays the same for the whole countdown.
    opponent->countRecordedMove(host.gameMoves.back(), true);
    host.fen = kPawnDown;
    turn();
  }
  EXPECT_EQ(host.drawButtons, 1);
}

// The report does not hold the move back: g2g4 is played like d2d4, which gives the king a way out
// on d2 and is not reported.
TEST_F(OpponentTest, AnEarlyMoveThatAllowsAQueenMateOnTheEdgeIsReported) {
  // After 1. f3 e5 the computer (white) answers; g4 lets the queen mate on h4.
  const char* kFen = "rnbqkbnr/pppp1ppp/8/4p3/8/5P2/PPPPP1PP/RNBQKBNR w KQkq - 0 2";
  struct Case {
    const char* move;
    int reports;
  };
  const Case cases[] = {{"g2g4", 1}, {"d2d4", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move);
    newHost();
    first.reset({{c.move}});
    start(5, kFen);
    turn();
    EXPECT_EQ(host.played, Lines{c.move});
    EXPECT_EQ(host.blunders, c.reports);
  }
}

// "go depth 3" carries no time, and the scripted search does not end by itself, so only the
// opponent's own soft stop can bring the move.
TEST_F(OpponentTest, ADepthBoundedSearchIsStillStoppedByTheLevelsTimes) {
  host.gameTimes.whiteGoType = OpponentHost::GoType::depth;
  host.gameTimes.whiteDepth = 3;
  first.reset({{std::nullopt, "e1d2"}});
  start(5, kPawnEnding);
  turn();
  EXPECT_EQ(first.writtenWith("go"), Lines{"go depth 3"});
  EXPECT_TRUE(host.marked("@move-softstop0"));
  EXPECT_EQ(host.played, Lines{"e1d2"});
}

TEST_F(OpponentTest, AScriptedReplyWaitsTheSidesMinimumTime) {
  // Set apart from the think time of 100, so that a wait of 400 can only come from the minimum.
  host.gameTimes.whiteMinMaxTime = 400;
  start(5, kPawnEnding);
  const std::int64_t asked = QmTimer::now();
  opponent->playScriptedMove("e2e4");
  // turn() would ask the engine for a move, so the frames are run directly.
  playUntil(1);
  EXPECT_EQ(host.played, Lines{"e2e4"});
  EXPECT_GE(host.playedAt[0] - asked, 400);
  EXPECT_TRUE(first.writtenWith("go").empty());
}

TEST_F(OpponentTest, WithTheSmartSwitchARandomMoveTakesBackABishopThatTookAKnight) {
  setRemote({{ParameterKey::SMART_RANDOM, "true"}});
  tarnlock::ChessBoard board{tarnlock::Fen("4k3/6p1/5n2/6B1/8/8/8/4K3 w - - 0 1")};
  const tarnlock::Move capture = board.getMoveFromEngineString("g5f6");
  ASSERT_TRUE(board.playAt(capture, true));
  // Without the filter most of the seven legal moves would be drawn.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    newHost();
    start(1, board.toFenString(), nullptr, seed);
    // The last move is what shows that a bishop took a knight, since the board alone does not. It
    // is set after newHost(), which empties the list, and before the turn.
    host.gameMoves = {capture};
    turn();
    EXPECT_EQ(host.played, Lines{"g7f6"}) << seed;
  }
}

}  // namespace
