// A position from FEN text, then every query the game asks of it and every legal move played on a copy.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "chessapi/ChessBoard.h"

using tarnlock::ChessBoard;
using tarnlock::Fen;
using tarnlock::Move;
using tarnlock::Position;

namespace {

void checkPosition(const ChessBoard& board) {
  (void)board.getScore();
  (void)board.isDrawByPiecesInsufficiency();
  (void)board.toAscii();
  const std::vector<Move> moves = board.getLegalMoves();
  for (const Move& move : moves) {
    // The move's own text reads back as the same move.
    if (board.getMoveFromEngineString(move.toEngineString()) != move) std::abort();
    if (!board.canPlayAt(move.getSrc(), move.getDest())) std::abort();
    ChessBoard after = board.Clone();
    if (!after.playAt(move, true)) std::abort();
    if (after.isWhiteTurn() == board.isWhiteTurn()) std::abort();
    if (!after.getFen().isValid(true)) std::abort();
    (void)after.getLegalMoves();
  }
  for (std::int32_t cell = 0; cell < 64; ++cell) {
    const Position square = Position::fromCellIndex(cell);
    (void)board.getLegalMovesAt(square);
    (void)board.getLegalMovesAtPreview(square, !board.isWhiteTurn());
    (void)board.getLegalMovesAttacking(square, 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ChessBoard board;
  if (!board.setFen(Fen(std::string(reinterpret_cast<const char*>(data), size)))) return 0;
  checkPosition(board);
  std::vector<Move> mate;
  (void)board.findMat(1, board.isWhiteTurn() ? 1 : -1, mate);
  return 0;
}
