#pragma once

// Positions reached by seeded random play, shared by the tests that compare move lists.

#include <random>
#include <string>
#include <vector>

#include "chessapi/ChessBoard.h"

namespace chess_test_support {

// Start points that reach castling, en passant, promotions and pins quickly, besides the start position.
inline const std::vector<std::string>& randomPlayStarts() {
  static const std::vector<std::string> starts = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
      "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
      "4k3/1P6/8/8/8/8/6p1/4K3 w - - 0 1",
  };
  return starts;
}

// Every position met while playing uniformly random legal moves, `games` games of at most `plies` plies,
// cycling over the start points; the same seed gives the same positions.
inline std::vector<tarnlock::ChessBoard> randomPlayPositions(unsigned seed, int games, int plies) {
  std::mt19937 random(seed);
  std::vector<tarnlock::ChessBoard> positions;
  const auto& starts = randomPlayStarts();
  for (int game = 0; game < games; ++game) {
    tarnlock::ChessBoard board{tarnlock::Fen(starts[static_cast<std::size_t>(game) % starts.size()])};
    for (int ply = 0; ply < plies; ++ply) {
      positions.push_back(board);
      const std::vector<tarnlock::Move> moves = board.getLegalMoves();
      if (moves.empty()) break;
      std::uniform_int_distribution<std::size_t> pick(0, moves.size() - 1);
      board.playAt(moves[pick(random)], false);
    }
  }
  return positions;
}

}  // namespace chess_test_support
