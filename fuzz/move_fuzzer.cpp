// Move texts: the debug form and UCI text read against a few positions, then played when legal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chessapi/ChessBoard.h"

using tarnlock::ChessBoard;
using tarnlock::Fen;
using tarnlock::Move;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Move parsed = Move::fromString(text);
  (void)parsed.toString();
  (void)parsed.toEngineString();

  // The start, a promotion race with en passant open, castling both ways, and a lesson board with markers.
  static const ChessBoard boards[] = {
      ChessBoard(Fen::startpos()),
      ChessBoard(Fen("8/1P4k1/8/3pP3/8/8/6p1/K7 w - d6 0 40")),
      ChessBoard(Fen("r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 3 20")),
      ChessBoard(Fen("8/2s5/8/3N4/8/5s2/8/8 w - - 0 1")),
  };
  for (const ChessBoard& board : boards) {
    const Move move = board.getMoveFromEngineString(text);
    (void)move.toEngineString();
    (void)Move::getMoveFromEngineString(text, board.getBoard(), !board.isWhiteTurn());
    ChessBoard copy = board.Clone();
    const bool played = copy.playAt(move, true);
    // A refused move changes nothing.
    if (!played && copy.getFen() != board.getFen()) std::abort();
  }
  return 0;
}
