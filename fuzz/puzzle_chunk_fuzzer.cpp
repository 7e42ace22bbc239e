// A puzzle chunk: the parser refuses a damaged one with an error, and every puzzle it gives is set up and
// replayed as the puzzle screen would, its moves read against the position they are played on.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Puzzles/PuzzleProcessor.h"
#include "chessapi/ChessBoard.h"

using tarnlock::ChessBoard;
using tarnlock::Fen;
using tarnlock::Move;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<Chess::Puzzles::PuzzleRef> puzzles;
  try {
    puzzles =
        Chess::Puzzles::PuzzleProcessor::loadPuzzles(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  for (const Chess::Puzzles::PuzzleRef& puzzle : puzzles) {
    ChessBoard board;
    if (!board.setFen(Fen(puzzle->fen))) continue;
    for (const std::string& text : puzzle->engineMoves) {
      const Move move = board.getMoveFromEngineString(text);
      if (!move.isValid() || !board.playAt(move, true)) break;
    }
  }
  return 0;
}
