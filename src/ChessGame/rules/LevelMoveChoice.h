#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "chessapi/ChessBoard.h"

// The numbers behind a level's move: how long it thinks, how strong its engine plays, how often it plays
// a random move, and how each of its three searches is bounded.
class LevelMoveChoice {
 public:
  static constexpr int kLastLevel = 18;
  static constexpr int kAttempts = 3;

  // How one search is bounded: its think time, when it is asked for its best move so far, and when it is
  // given up for the backup move.
  struct Attempt {
    int thinkMillis = 0;
    std::chrono::milliseconds softStop{0};
    std::chrono::milliseconds watchdog{0};
  };

  // The level's think time; the first remote time in the start position at every level.
  static int thinkMillis(int level, bool startPosition);
  // The strength sent with the level's searches; -1 plays without limit. Elo for the first engine,
  // temperature for the second; without `corvane`, for the engine that plays the level.
  static int levelStrength(int level);
  static int levelStrength(int level, bool corvane);
  // The share of the level's moves that are random legal moves, 0 to 1.
  static float randomShare(int level);
  // The computer, to move on `board` after `movesPlayed` recorded moves, has a won ending against few men.
  static bool isWonEnding(const tarnlock::ChessBoard& board, std::size_t movesPlayed);
  // The strength of the next search: full strength in a won ending, else the level's.
  static int strength(int level, const tarnlock::ChessBoard& board, std::size_t movesPlayed);
  static int strength(int level, const tarnlock::ChessBoard& board, std::size_t movesPlayed, bool corvane);
  // The move an engine's answer `text` names when it is legal for the side to move on `board`, as the
  // rules write it; none for "0000", junk or an illegal move.
  static std::optional<std::string> legalMove(const tarnlock::ChessBoard& board, const std::string& text);
  // Late in a drawn-out game the computer answers quickly.
  static int clampDelayForHalfmoveClock(int delay, const std::string& fen);
  // Search `index` (0 to kAttempts - 1) of a turn whose think time is `thinkMillis`, in position `fen`.
  static Attempt attempt(std::int64_t thinkMillis, int index, const std::string& fen);
};
