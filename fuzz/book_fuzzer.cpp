// Opening book bytes: a damaged book is refused whole; a loaded one answers any walk through its tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "chessapi/ChessBoard.h"
#include "chessapi/ChessBook.h"
#include "platform/io/Log.h"

using tarnlock::ChessBoard;
using tarnlock::Move;

namespace {

// Follows the first child down the tree, asking the book for its reply at every step as a game would.
void walk(const ChessBook& book) {
  std::vector<Move> game;
  ChessBoard board;
  for (const ChessBook::Tree* node = book.tree(); node != nullptr && !node->children.empty();) {
    (void)book.randNextMoveFor(game, true);
    const ChessBook::Tree& child = node->children.front();
    const Move move = board.getMoveFromEngineString(ChessBook::stringFromMoveShort(child.move));
    if (!move.isValid() || !board.playAt(move, true)) return;
    game.push_back(move);
    // While every stored code on the path is the one its move writes, the path leads to a node; a code with
    // odd high bits reads as another move, and the walk ends there.
    if (ChessBook::moveToShort(move) != child.move) return;
    if (ChessBook::findMovesNodeFor(book.tree(), game, 0) == nullptr) std::abort();
    node = &child;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::ScopedLogCapture quiet;
  ChessBook book;
  try {
    book.loadFromBinary(std::span<const std::uint8_t>(data, size));
  } catch (const ChessBook::FormatError&) {
    if (book.tree() != nullptr) std::abort();
    return 0;
  }
  walk(book);
  return 0;
}
