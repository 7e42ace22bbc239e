/*
 * Holds a table of UCI command sequences and the machinery to run them against any front that
 * takes commands through a function. The front's output goes into a UciAnswers, which may be
 * filled from a search thread while the test thread waits. runUciCase sends a case's commands,
 * waits for its bestmoves, sends closing commands and then matches the collected lines against the
 * expected patterns in order. Each case needs a fresh front and an empty UciAnswers, because lines
 * and bestmoves are counted from the beginning.
 */
#pragma once

// The UCI behaviour every front of our engine must show (the UCI program's session and the game's
// adapter): one table of command sequences with the answers they must give, run against each front.

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace corvane::testing_support {

// Every line a front answers, from any thread.
class UciAnswers {
 public:
  void add(const std::string& line) {
    {
      // The lock ends before the notification, so a woken waiter does not run straight into a held
      // mutex.
      const std::lock_guard lock(mutex_);
      lines_.push_back(line);
    }
    changed_.notify_all();
  }
  std::vector<std::string> lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
  }
  int bestMoves() const {
    const std::lock_guard lock(mutex_);
    return countBestMoves();
  }
  // Whether `count` bestmove lines arrived within a time far beyond any search of the cases.
  bool waitForBestMoves(int count) {
    std::unique_lock lock(mutex_);
    // The predicate runs with the mutex held, and it also covers bestmoves that arrived before the
    // wait began. A count of 0 returns at once.
    return changed_.wait_for(lock, std::chrono::seconds(60), [&] { return countBestMoves() >= count; });
  }

 private:
  // The caller must hold mutex_. Locking here would lock it twice, since bestMoves and the wait
  // predicate already own it.
  int countBestMoves() const {
    int n = 0;
    for (const std::string& line : lines_) n += line.rfind("bestmove ", 0) == 0 ? 1 : 0;
    return n;
  }

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
};

// One scenario and its outcome. bestMoves is an exact total, while expected lists only the lines
// that matter.
struct UciCase {
  const char* what;
  std::vector<std::string> commands;
  int bestMoves;  // the bestmove lines the commands end in, each without a later command
  // Patterns (shell wildcards) that answer lines must match, in this order; other lines may come between.
  std::vector<std::string> expected;
};

// White is to move and already mated by the queen on h4, so a search has no move to offer.
inline const char* const MatedFen = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";
// Black is to move and not in check, but the queen on f7 and the king on g6 leave the king no
// square.
inline const char* const StalemateFen = "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1";
// The trailing star admits a promotion letter or a ponder move. "bestmove 0000" does not match, so
// this pattern demands a real move.
inline const char* const AnyMove = "bestmove [a-h][1-8][a-h][1-8]*";

inline std::vector<UciCase> uciConformanceCases() {
  // This has to be a std::string, because two C string pointers cannot be joined with +.
  const std::string fen = "position fen ";
  // Some cases prove more than they say. 18446744073709551617 is 2^64 + 1, beyond what 64 bits
  // hold. In the illegal-move case only the first e2e4 is played, so e7e5 is still black's to
  // search. In the new-game case e2e4 and d2d4 are white moves, playable only if ucinewgame really
  // went back to the start position. In the Hash case readyok must come before the bestmove, that
  // is, while the search is still running.
  return {
      {"uci advertises the bounds the options are clamped to, isready is answered",
       {"uci", "isready"},
       0,
       {"id name Corvane", "id author *", "option name Hash type spin default 32 min 1 max 1024",
        "option name Threads type spin default 1 min 1 max 1",
        "option name MultiPV type spin default 1 min 1 max 256",
        "option name Temperature type spin default 0 min 0 max 3000", "uciok", "readyok"}},
      {"a mated root scores mate 0 and answers no move",
       {fen + MatedFen, "go depth 3"},
       1,
       {"info depth 0 score mate 0", "bestmove 0000"}},
      {"a stalemated root scores 0 and answers no move",
       {fen + StalemateFen, "go depth 3"},
       1,
       {"info depth 0 score cp 0", "bestmove 0000"}},
      {"multi-PV reports each line of every depth",
       {"setoption name MultiPV value 3", "position startpos", "go depth 2"},
       1,
       {"info depth 2 * multipv 1 *", "info depth 2 * multipv 2 *", "info depth 2 * multipv 3 *", AnyMove}},
      {"stop ends a search with its one bestmove",
       {"position startpos", "go infinite", "stop", "stop"},
       1,
       {AnyMove}},
      {"a go during a search answers the first before the second",
       {"position startpos", "go infinite", "go depth 1"},
       2,
       {AnyMove, AnyMove}},
      {"Hash values beyond the bounds are clamped to them, one that is no number changes nothing",
       {"setoption name Hash value 18446744073709551617", "setoption name Hash value -3",
        "setoption name Hash value big", "position startpos", "go depth 1"},
       1,
       {"info string bad value big *", AnyMove}},
      {"a Hash set during a search does not wait for it",
       {"position startpos", "go infinite", "setoption name Hash value 64", "isready", "stop"},
       1,
       {"readyok", AnyMove}},
      {"a go with bad numbers still answers once each",
       {"position startpos", "go depth 99999999999", "stop", "go nodes 1e20", "stop", "go depth abc", "stop",
        "go movetime -5", "go wtime 0 btime 0"},
       5,
       {AnyMove, "info string bad value 1e20 *", AnyMove, "info string bad value abc *", AnyMove, AnyMove,
        AnyMove}},
      {"a ponder hit lets the search answer under its own limits",
       {"position startpos", "go ponder movetime 50", "ponderhit"},
       1,
       {AnyMove}},
      {"a ponder hit on a root without moves answers at once",
       {fen + MatedFen, "go ponder", "ponderhit"},
       1,
       {"info depth 0 score mate 0", "bestmove 0000"}},
      {"the moves of a position are played up to the first illegal one",
       {"position startpos moves e2e4 e2e4 e7e5", "go depth 1 searchmoves e7e5"},
       1,
       {"info string illegal move e2e4,*", "bestmove e7e5*"}},
      {"a refused position is never searched as the one before",
       {"position startpos", fen + "4k3/8/8/8/8/8/8/P3K3 w - - 0 1", "go depth 1",
        fen + "kbQQQQQQ/ppQ4Q/KQ5Q/Q6Q/Q6Q/Q6Q/Q6Q/QQQQQQQQ w - - 0 1", "go depth 3",
        fen + "rnbqkbnr/pppppppp/pppppppp/pppppppp/PPPPPPPP/PPPPPPPP/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "go depth 1", "position", "go ponder depth 1", "position startpos", "go depth 1"},
       5,
       {"info string invalid position*", "bestmove 0000", "info string invalid position*", "bestmove 0000",
        "info string invalid position*", "bestmove 0000", "info string invalid position*", "bestmove 0000",
        AnyMove}},
      {"unknown commands and options are answered or ignored and the next is read",
       {"bogus words", "setoption name Nothing value 1", "setoption", "position startpos moves", "debug on",
        "isready"},
       0,
       {"info string no option nothing", "info string no option ", "readyok"}},
      {"a new game keeps the options and starts from the start position",
       {"setoption name MultiPV value 2", "position startpos moves e2e4", "ucinewgame",
        "go depth 1 searchmoves e2e4 d2d4"},
       1,
       {"info depth 1 * multipv 2 *", "bestmove [ed]2[ed]4*"}},
  };
}

// Runs one case on a fresh front: after the commands and their bestmoves, "stop" must not bring another
// one, and "isready" is answered last.
inline void runUciCase(const UciCase& c, const std::function<void(const std::string&)>& send,
                       UciAnswers& answers) {
  // The commands go out without a pause, so a stop or a second go can reach a search that has
  // barely begun.
  for (const std::string& command : c.commands) send(command);
  // A failed ASSERT_ leaves only this function; the caller carries on.
  ASSERT_TRUE(answers.waitForBestMoves(c.bestMoves)) << c.what;
  send("stop");
  send("isready");
  // This must produce no output, since readyok is expected to be the last line. The lines are read
  // straight after it, so send has to deliver the readyok before it returns.
  send("setoption name Hash value 32");
  const std::vector<std::string> lines = answers.lines();
  EXPECT_EQ(answers.bestMoves(), c.bestMoves) << c.what;
  ASSERT_FALSE(lines.empty()) << c.what;
  EXPECT_EQ(lines.back(), "readyok") << c.what;
  std::string answered;
  for (const std::string& line : lines) answered += "\n  " + line;
  // at only moves forward and steps past each match, so one line cannot serve two patterns: two
  // AnyMove entries need two bestmove lines. fnmatch compares the whole line and returns 0 on a
  // match. Once a pattern is not found, at lies beyond the end, and the later patterns fail too
  // without reading outside the vector.
  std::size_t at = 0;
  for (const std::string& pattern : c.expected) {
    while (at < lines.size() && fnmatch(pattern.c_str(), lines[at].c_str(), 0) != 0) ++at;
    EXPECT_LT(at, lines.size()) << c.what << ": no line " << pattern << " where expected in" << answered;
    ++at;
  }
}

}  // namespace corvane::testing_support
