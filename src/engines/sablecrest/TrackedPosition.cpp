/*
 * Replays a position command on a board of the rules library, which checks the start and every
 * move, and draws legal moves from the board that results.
 */
#include "engines/sablecrest/TrackedPosition.h"

#include <sstream>
#include <vector>

#include "chessapi/EnginePositionCheck.h"

namespace sablecrest {

bool TrackedPosition::set(const std::string& command) {
  // Dropped first, so each false return below leaves no position set.
  _board.reset();
  std::istringstream words(command);
  std::string word;
  words >> word;  // "position"
  if (!(words >> word)) return false;
  std::string fen;
  if (word == "startpos") {
    fen = tarnlock::Fen::StartPosition;
    if (words >> word && word != "moves") return false;
  } else if (word == "fen") {
    while (words >> word && word != "moves") fen += (fen.empty() ? "" : " ") + word;
  } else {
    return false;
  }
  if (!tarnlock::IsEngineSafeFen(fen)) return false;
  tarnlock::ChessBoard board{tarnlock::Fen(fen)};
  if (word == "moves") {
    while (words >> word) {
      const tarnlock::Move move = board.getMoveFromEngineString(word);
      if (!move.isValid() || !board.playAt(move, true)) return false;
    }
  } else if (words >> word) {
    return false;
  }
  _board = board;
  return true;
}

std::string TrackedPosition::randomLegalMove(std::mt19937_64& random) const {
  if (!_board) return "0000";
  const std::vector<tarnlock::Move> moves = _board->getLegalMoves();
  if (moves.empty()) return "0000";
  // Both bounds are included: 20 moves give indexes 0 to 19. An empty list has returned above, or
  // size() - 1 would wrap round.
  std::uniform_int_distribution<std::size_t> pick(0, moves.size() - 1);
  return moves[pick(random)].toEngineString();
}

}  // namespace sablecrest
