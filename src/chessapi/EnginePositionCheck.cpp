#include "chessapi/EnginePositionCheck.h"

#include <algorithm>
#include <array>

#include "chessapi/ChessBoard.h"
#include "chessapi/ChessPiecesMoves.h"

namespace tarnlock {

namespace {

// Whether a side's men could stand in a game: one king, and no more pieces beyond the first set than its
// missing pawns could have promoted to (which also keeps the side to 8 pawns and 16 men).
bool menCouldStandInGame(const std::array<int, Piece::KING + 1>& count) {
  const auto beyondFirstSet = [&](Piece::Type type, int inFirstSet) {
    return std::max(0, count[type] - inFirstSet);
  };
  const int promoted = beyondFirstSet(Piece::KNIGHT, 2) + beyondFirstSet(Piece::BISHOP, 2) +
                       beyondFirstSet(Piece::ROOK, 2) + beyondFirstSet(Piece::QUEEN, 1);
  return count[Piece::KING] == 1 && count[Piece::PAWN] + promoted <= 8;
}

}  // namespace

bool IsEngineSafeFen(const std::string& fen) {
  if (!Fen::IsValidFen(fen, false)) return false;
  // The rules library reads an empty castling field; an engine reads the fields between spaces and would
  // take the next one for it.
  if (Fen(fen).getSection(2).empty()) return false;
  const ChessBoard board{Fen(fen)};
  std::array<int, Piece::KING + 1> white{};
  std::array<int, Piece::KING + 1> black{};
  for (const auto& [square, piece] : board.getPieces()) {
    // Row 0 is the eighth rank, row 7 the first.
    if (piece.isPawn() && (square.getY() == 0 || square.getY() == 7)) return false;
    ++(piece.isWhite() ? white : black)[static_cast<std::size_t>(Piece::kindOf(piece.toInt()))];
  }
  if (!menCouldStandInGame(white) || !menCouldStandInGame(black)) return false;
  // A pawn that just moved two squares skipped the third rank (row 5) or the sixth (row 2).
  const Position skipped = board.getInPassing();
  if (skipped.isValid() && skipped.getY() != (board.isWhiteTurn() ? 2 : 5)) return false;
  const bool waitingIsWhite = !board.isWhiteTurn();
  const Position waitingKing = board.findPiece(waitingIsWhite ? Piece::King() : Piece::king());
  return !ChessPiecesMoves::isDynamicAttackedPosition(board.getBoard(), waitingIsWhite, waitingKing, false);
}

}  // namespace tarnlock
