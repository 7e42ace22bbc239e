#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ChessGame/rules/GameEndRules.h"
#include "chessapi/ChessBoard.h"

// Older path: kept only because the design keeps it; the running game never calls it. Wire no screen to it.
// The random-game harness: plays games of uniformly random legal moves from the start position and
// writes how each ended (its last three plies, the result and the reason) to a text file, to check the
// end-of-game rules over many games.
class ChessVictoryTests {
 public:
  // How a game ended, seen from the user's side (White here) as the game screen counts it.
  using GameFinished = GameEndRules::GameFinished;

  std::string outputFolder;  // empty: the data folder
  std::string fileName = "games.txt";
  bool append = false;
  int32_t nIterationsMax = 10;
  int32_t nIterations = 0;

  // Plays nIterationsMax games into the file; false when it cannot be written.
  bool run(std::uint64_t seed);

  // The game's end test (the user plays White); `positionsBefore` are the positions before each move.
  static GameFinished isGameFinished(const tarnlock::ChessBoard& board,
                                     const std::vector<tarnlock::Fen>& positionsBefore, std::string& reason);
  static const char* name(GameFinished result);
  static const char* reasonText(GameEndRules::DrawReason reason);
  // One game's record: the last three plies, newest first, then the result and the reason.
  static std::string playRandomGame(std::mt19937_64& random);
};
