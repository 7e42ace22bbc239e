// Load time of the shipped opening book and the time of a reply ten moves deep.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "chessapi/ChessBoard.h"
#include "chessapi/ChessBook.h"

namespace {

std::vector<std::uint8_t> shippedBook() {
  std::ifstream in(CHESS_BOOK_RESOURCE, std::ios::binary);
  if (!in) throw std::runtime_error("no book at " CHESS_BOOK_RESOURCE);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reading the resource and building the node tree, as the first use of the book does.
void BM_LoadShippedBook(benchmark::State& state) {
  std::size_t size = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> bytes = shippedBook();
    ChessBook book;
    book.loadFromBinary(bytes);
    benchmark::DoNotOptimize(book.tree());
    size = bytes.size();
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_LoadShippedBook)->Unit(benchmark::kMillisecond);

// The game that follows the last stored child at every node: the far end of the tree's search order.
std::vector<tarnlock::Move> gameInBook(const ChessBook& book, int plies) {
  std::vector<tarnlock::Move> moves;
  tarnlock::ChessBoard board;
  const ChessBook::Tree* node = book.tree();
  for (int i = 0; i < plies; ++i) {
    if (node->children.empty()) throw std::runtime_error("the book is shallower than the benchmark");
    node = &node->children.back();
    const tarnlock::Move move = board.getMoveFromEngineString(ChessBook::stringFromMoveShort(node->move));
    board.playAt(move, false);
    moves.push_back(move);
  }
  return moves;
}

void BM_ReplyAtDepthTen(benchmark::State& state) {
  ChessBook book;
  book.loadFromBinary(shippedBook());
  const std::vector<tarnlock::Move> moves = gameInBook(book, 10);
  for (auto _ : state) benchmark::DoNotOptimize(book.randNextMoveFor(moves, false));
}
BENCHMARK(BM_ReplyAtDepthTen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
