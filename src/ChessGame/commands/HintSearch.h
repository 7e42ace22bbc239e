#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "chessapi/ChessBoard.h"
#include "chessapi/endpoint/UciHandle.h"

// The engine's hint: one full-strength search for the best move of the position on the board, answered
// on the engine's thread and collected on the main thread by polling. An engine that never answers is
// given up at the watchdog (twice the search time and one second); a search given up, or one answering
// no legal move of the position ("0000", junk), asks for the hint to be refunded.
// The engine's best-move callback belongs to the search while it runs and is cleared when it ends; the
// engine must outlive the search, or the search be cancelled first.
class HintSearch {
 public:
  enum class Outcome { idle, searching, move, refund };
  struct Poll {
    Outcome outcome = Outcome::idle;
    std::string move;  // the hint's UCI text, with `move`
  };

  static int64_t watchdogMillis(int32_t thinkMillis) { return 2 * static_cast<int64_t>(thinkMillis) + 1000; }

  HintSearch() = default;
  ~HintSearch() { cancel(); }
  HintSearch(const HintSearch&) = delete;
  HintSearch& operator=(const HintSearch&) = delete;

  // Starts the search; one under way is cancelled first.
  void start(UciHandle& engine, const tarnlock::ChessBoard& board, int32_t thinkMillis, int64_t nowMillis);
  // Once a frame on the main thread: the answer once it is there, or the refund at the watchdog.
  Poll poll(int64_t nowMillis);
  bool searching() const { return _answer != nullptr; }
  // Stops the engine's search; its late answer is swallowed.
  void cancel();

 private:
  // Where the engine's thread leaves the answer: one per search, so that an answer of a search that was
  // given up never reaches a later one.
  struct Answer {
    std::mutex mutex;
    std::optional<std::string> move;
  };

  void end();

  UciHandle* _engine = nullptr;
  std::shared_ptr<Answer> _answer;
  tarnlock::ChessBoard _board;  // the position searched
  int64_t _deadline = 0;
};
