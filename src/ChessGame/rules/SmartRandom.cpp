/*
 * Narrows a list of legal moves before one is drawn at random, first to recaptures, then to moves
 * that pass a one-exchange test on cloned boards.
 */
#include "ChessGame/rules/SmartRandom.h"

#include <cstdlib>

namespace {

int worth(const tarnlock::Piece& piece) {
  return std::abs(piece.getCPValue());
}

}  // namespace

std::vector<tarnlock::Move> SmartRandom::filter(const tarnlock::ChessBoard& board,
                                                const std::vector<tarnlock::Move>& moves,
                                                const tarnlock::Move* lastMove) {
  if (lastMove != nullptr && !lastMove->getKilled().isEmpty()) {
    const tarnlock::Position square = lastMove->getDest();
    // The board already holds the user's move, so this square has the capturing piece. A knight
    // that took a pawn passes; a pawn that took a queen does not.
    if (worth(board.get(square)) >= worth(lastMove->getKilled())) {
      std::vector<tarnlock::Move> recaptures;
      for (const tarnlock::Move& move : moves)
        if (move.getDest() == square) recaptures.push_back(move);
      if (!recaptures.empty()) return recaptures;
    }
  }
  std::vector<tarnlock::Move> safe;
  for (const tarnlock::Move& move : moves)
    if (!isHangingPiece(board, move)) safe.push_back(move);
  // Falling back to the full list keeps the result from being empty, which
  // LevelMoveRun::randomMove() needs.
  return safe.empty() ? moves : safe;
}

bool SmartRandom::isHangingPiece(const tarnlock::ChessBoard& board, const tarnlock::Move& move) {
  if (move.getPiece().isPawn() || !move.getKilled().isEmpty()) return false;
  tarnlock::ChessBoard after = board.Clone();
  if (!after.playAt(move, true)) return false;
  const tarnlock::Position square = move.getDest();
  for (const tarnlock::Move& capture : after.getLegalMovesAttacking(square, 0)) {
    tarnlock::ChessBoard taken = after.Clone();
    taken.playAt(capture, true);
    // One capture that cannot be answered on the same square is enough; the values of the pieces
    // exchanged are not compared.
    if (taken.getLegalMovesAttacking(square, 0).empty()) return true;
  }
  return false;
}
