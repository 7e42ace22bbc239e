#include "chessapi/EnginePositionCheck.h"

#include "chessapi/ChessBoard.h"
#include "chessapi/ChessPiecesMoves.h"

namespace tarnlock {

bool IsEngineSafeFen(const std::string& fen) {
  if (!Fen::IsValidFen(fen, false)) return false;
  const ChessBoard board{Fen(fen)};
  int whiteKings = 0;
  int blackKings = 0;
  for (const auto& [square, piece] : board.getPieces()) {
    if (piece == Piece::King()) ++whiteKings;
    if (piece == Piece::king()) ++blackKings;
  }
  if (whiteKings != 1 || blackKings != 1) return false;
  const bool waitingIsWhite = !board.isWhiteTurn();
  const Position waitingKing = board.findPiece(waitingIsWhite ? Piece::King() : Piece::king());
  return !ChessPiecesMoves::isDynamicAttackedPosition(board.getBoard(), waitingIsWhite, waitingKing, false);
}

}  // namespace tarnlock
