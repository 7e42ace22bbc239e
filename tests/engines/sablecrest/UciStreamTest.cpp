/*
 * Drives a UciStream, which runs an engine program as a child process, and checks that each
 * question gets its answer even when the program is refused a position, killed or absent. Commands
 * go in through write() and lines come back later through a callback, so the tests collect them in
 * StreamLines and wait. Most waits start from the line count taken before the command, since an
 * earlier answer with the same prefix would otherwise satisfy them. The remaining tests cover the
 * Elo handicap calculation and the tracked position directly, without a stream.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "chessapi/ChessBoard.h"
#include "engines/sablecrest/StreamLines.h"
#include "engines/sablecrest/StrengthHandicap.h"
#include "engines/sablecrest/TrackedPosition.h"
#include "engines/sablecrest/UciStream.h"

namespace {

using sablecrest::UciStream;

// The lines are declared before the stream, so they are destroyed after it and the callback never
// writes into a dead collector. The callback is set before run(), so the first lines are collected
// too.
struct Stream {
  StreamLines lines;
  UciStream stream;
  explicit Stream(sablecrest::StreamConfig config = {}) : stream(std::move(config)) {
    stream.setLineCallback([this](const std::string& line) { lines.add(line); });
    stream.run();
  }
  // Round trip through the command queue: every command written before has been executed.
  void sync() {
    // Counted before the write, so that a readyok from an earlier round trip cannot end this wait.
    const std::size_t from = lines.size();
    stream.write("isready");
    ASSERT_EQ(lines.waitFor("readyok", from), "readyok");
  }
};

// Takes a line such as "bestmove e2e4 ponder e7e5" and cuts out e2e4, between the nine characters
// of "bestmove " and the next blank. Without a ponder part find() gives npos, and the cut then
// runs to the end of the line. The line must hold at least those nine characters, or substr
// throws.
bool legalIn(const std::string& fen, const std::string& bestmove) {
  const tarnlock::ChessBoard board{tarnlock::Fen(fen)};
  const std::string move = bestmove.substr(9, bestmove.find(' ', 9) - 9);
  for (const auto& m : board.getLegalMoves())
    if (m.toEngineString() == move) return true;
  return false;
}

TEST(UciStreamTest, TheEngineProgramAnswersThroughTheStream) {
  Stream s;
  s.stream.write("uci");
  EXPECT_EQ(s.lines.waitFor("uciok"), "uciok");
  const std::string fen = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
  s.stream.write("position fen " + fen);
  s.stream.write("go depth 6");
  const std::string best = s.lines.waitFor("bestmove");
  // waitFor returns an empty line on a timeout, which legalIn cannot take, so the test ends here
  // in that case.
  ASSERT_FALSE(best.empty());
  EXPECT_TRUE(legalIn(fen, best)) << best;
  // Info lines show that the program searched; a move the stream picks by itself comes without
  // them.
  EXPECT_GT(s.lines.count("info"), 0);
}

TEST(UciStreamTest, AMatedSideAnswersNoMoveAsFourZeros) {
  Stream s;
  s.stream.write("position startpos moves f2f3 e7e5 g2g4 d8h4");
  s.stream.write("go depth 3");
  EXPECT_EQ(s.lines.waitFor("bestmove"), "bestmove 0000");
}

TEST(UciStreamTest, PositionsTheProgramCannotTakeAreNeverSent) {
  // In order: Black has no king, White has two kings, Black's king stands in check from the rook
  // on e2 although White is to move, and a pawn move that is not legal.
  const char* refused[] = {
      "position fen 8/8/8/8/8/8/8/4K3 w - - 0 1",
      "position fen k7/8/8/8/8/8/8/KK6 w - - 0 1",
      "position fen 4k3/8/8/8/8/8/4R3/4K3 w - - 0 1",
      "position startpos moves e2e5",
  };
  Stream s;
  s.sync();
  const int pid = s.stream.childPid();
  for (const char* command : refused) {
    const std::size_t from = s.lines.size();
    s.stream.write(command);
    s.stream.write("go depth 5");
    EXPECT_EQ(s.lines.waitFor("bestmove", from), "bestmove 0000") << command;
  }
  s.sync();
  EXPECT_EQ(s.stream.childPid(), pid) << "the program never saw them, so it is still the same one";
  // One write carries one command: text with a line break in it is turned down, so quit cannot
  // travel behind isready.
  EXPECT_FALSE(s.stream.write("isready\nquit"));
}

TEST(UciStreamTest, AnOlderOwnersSearchIsStoppedAndItsAnswerNeverReachesTheNewerOwner) {
  StreamLines newer;  // outlives the stream that writes to it
  Stream s;
  s.stream.write("position startpos");
  s.stream.write("go infinite");
  // Replacing the callback while the infinite search runs is what makes a new owner; everything
  // below is heard by the newer collector alone.
  s.stream.setLineCallback([&](const std::string& line) { newer.add(line); });
  s.stream.write("position startpos moves e2e4");
  s.stream.write("go depth 4");
  const std::string best = newer.waitFor("bestmove");
  // The position has Black to move, so a leftover answer from the first search, a White move,
  // would not be legal here.
  EXPECT_TRUE(legalIn("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", best)) << best;
  const std::size_t from = newer.size();
  // Lines arrive in order, so a stray second bestmove would be in before this readyok and the
  // count below is final. sync() would not do, as it waits on the older collector, which no longer
  // hears anything.
  s.stream.write("isready");
  EXPECT_EQ(newer.waitFor("readyok", from), "readyok");
  EXPECT_EQ(newer.count("bestmove"), 1) << "only the answer to its own search";
  EXPECT_EQ(s.lines.count("bestmove"), 0) << "the older owner's callback was replaced";
}

TEST(UciStreamTest, AProgramThatDiedIsStartedAgainOnceThenTheStreamAnswersAlone) {
  Stream s;
  s.sync();
  for (int death = 0; death < 2; ++death) {
    const int pid = s.stream.childPid();
    // kill() with pid 0 would signal the test's whole process group, so the pid must be a real one
    // before it is used.
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGKILL);
    while (s.stream.childPid() == pid) std::this_thread::yield();
    // The loop above has seen the pid change, so the stream knows of the death before the next
    // command is written.
    const std::size_t from = s.lines.size();
    s.stream.write("position startpos");
    s.stream.write("go depth 3");
    const std::string best = s.lines.waitFor("bestmove", from);
    if (death == 0) {
      EXPECT_TRUE(legalIn(tarnlock::Fen::StartPosition, best)) << best;
      EXPECT_NE(s.stream.childPid(), pid);
    } else {
      EXPECT_EQ(best, "bestmove 0000") << "no second restart";
    }
  }
  // With the program gone for good, isready is still answered, now by the stream itself.
  s.sync();
}

TEST(UciStreamTest, WithoutTheProgramEveryQuestionIsStillAnswered) {
  sablecrest::StreamConfig config;
  config.executable = "/nonexistent/engine";
  Stream s(config);
  s.stream.write("uci");
  EXPECT_EQ(s.lines.waitFor("uciok"), "uciok");
  s.stream.write("position startpos");
  const std::size_t from = s.lines.size();
  s.stream.write("go movetime 100");
  EXPECT_EQ(s.lines.waitFor("bestmove", from), "bestmove 0000");
  // Both waits search from the same point, so the test does not fix whether the notice comes
  // before or after the bestmove.
  EXPECT_EQ(s.lines.waitFor(UciStream::kGaveUpLine, from), UciStream::kGaveUpLine)
      << "the answer says the stream has given up";
  s.sync();
}

TEST(UciStreamTest, AboveTheFloorTheProgramsOwnLimitPlaysUntouched) {
  struct Case {
    int elo;
    int engineElo;
  };
  // 1350 and 2850 are the lowest and highest Elo the program accepts. A wish of 3000 is capped at
  // 2850, and 1350 itself still counts as above the floor, without random moves.
  const Case cases[] = {{3000, 2850}, {2850, 2850}, {2400, 2400}, {1351, 1351}, {1350, 1350}};
  for (const Case& c : cases) {
    const auto h = sablecrest::handicapFor(c.elo, 1350, 2850);
    EXPECT_EQ(h.engineElo, c.engineElo) << c.elo;
    EXPECT_EQ(h.randomMoveShare, 0.0) << c.elo;
  }
}

TEST(UciStreamTest, BelowTheFloorTheHandicapGrowsSmoothlyAndNeverStrengthens) {
  // Starting from a share of 0 holds the first point below the floor to the same limit as the
  // others: 1349 may add at most 0.001.
  double previous = 0.0;
  for (int elo = 1349; elo >= 500; --elo) {
    const auto h = sablecrest::handicapFor(elo, 1350, 2850);
    EXPECT_EQ(h.engineElo, 1350) << elo;
    EXPECT_GE(h.randomMoveShare, previous) << "a lower Elo is never stronger: " << elo;
    EXPECT_LE(h.randomMoveShare - previous, 0.001) << "no step in the strength: " << elo;
    // From 600 up the share must really grow every ten points; below that it may stay level.
    if (elo >= 600 && elo % 10 == 0) {
      EXPECT_GT(h.randomMoveShare, sablecrest::handicapFor(elo + 10, 1350, 2850).randomMoveShare)
          << "every step of the ladder's range weakens: " << elo;
    }
    previous = h.randomMoveShare;
  }
  // A random legal move often gives a piece away: close to the floor only a rare one, and even at the
  // ladder's lowest Elo most moves stay the program's own.
  EXPECT_LT(sablecrest::randomMoveShareBelowFloor(50), 0.03);
  // The argument is the distance below the floor, so 750 is Elo 600 under a floor of 1350. From
  // there on the share stays flat, as the next check with 1250 shows.
  EXPECT_LT(sablecrest::randomMoveShareBelowFloor(750), 0.5);
  EXPECT_EQ(sablecrest::randomMoveShareBelowFloor(1250), sablecrest::randomMoveShareBelowFloor(750))
      << "the ladder's lowest Elo is the weakest play";
  // Both lie 50 points under their own floor, so the shares must be equal.
  EXPECT_EQ(sablecrest::handicapFor(1150, 1200, 2850).randomMoveShare,
            sablecrest::handicapFor(1300, 1350, 2850).randomMoveShare)
      << "measured from the floor the program reports";
}

TEST(UciStreamTest, BelowTheFloorTheStreamPlaysLegalMovesOfItsOwnReproducibly) {
  // Which moves the stream plays itself (answered without a search, so without info lines) follows its
  // random source alone.
  const auto ownMoves = [](std::uint64_t seed) {
    Stream s;
    s.stream.seedRandom(seed);
    s.stream.write("setoption name UCI_LimitStrength value true");
    s.stream.write("setoption name UCI_Elo value 600");
    const std::string fen = "r3k2r/ppp2ppp/2n1bn2/3pp3/3PP3/2N1BN2/PPP2PPP/R3K2R w KQkq - 0 8";
    std::string own;
    for (int i = 0; i < 20; ++i) {
      const std::size_t from = s.lines.size();
      s.stream.write("position fen " + fen);
      s.stream.write("go depth 1");
      const std::string best = s.lines.waitFor("bestmove", from);
      EXPECT_TRUE(legalIn(fen, best)) << best;
      const auto lines = s.lines.lines();
      // Info lines come ahead of their bestmove, so by now all of this round's are in; starting at
      // from keeps earlier rounds out.
      const bool searched = std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                                        [](const std::string& line) { return line.rfind("info", 0) == 0; });
      // One character a round, so the whole run can be compared as a string such as "..r.".
      own += searched ? '.' : 'r';
    }
    return own;
  };
  const std::string first = ownMoves(7);
  EXPECT_EQ(ownMoves(7), first);
  // Both kinds must occur: a run of one kind only would repeat under any seed and prove nothing
  // about the random source.
  EXPECT_NE(first.find('r'), std::string::npos) << first;
  EXPECT_NE(first.find('.'), std::string::npos) << first;
}

TEST(UciStreamTest, TrackedPositionsFollowTheMovesAndRefuseWhatIsNotLegal) {
  struct Case {
    const char* command;
    bool accepted;
  };
  // The two castling rows differ only in the castling right, K against none, and only the first is
  // accepted. A move without the word moves before it is refused as well.
  const Case cases[] = {
      {"position startpos", true},
      {"position startpos moves e2e4 e7e5 g1f3", true},
      {"position fen 4k3/8/8/8/8/8/8/4K2R w K - 0 1 moves e1g1", true},
      {"position fen 4k3/8/8/8/8/8/8/4K2R w - - 0 1 moves e1g1", false},
      {"position startpos moves e2e4 e2e4", false},
      {"position startpos e2e4", false},
      {"position", false},
  };
  for (const Case& c : cases) {
    // A new object each time, so isSet() speaks of this command alone and not of an earlier
    // accepted one.
    sablecrest::TrackedPosition position;
    EXPECT_EQ(position.set(c.command), c.accepted) << c.command;
    EXPECT_EQ(position.isSet(), c.accepted) << c.command;
  }
  sablecrest::TrackedPosition mated;
  ASSERT_TRUE(mated.set("position startpos moves f2f3 e7e5 g2g4 d8h4"));
  std::mt19937_64 random(1);
  EXPECT_EQ(mated.randomLegalMove(random), "0000");
}

}  // namespace
