// Load time of the shipped opening book and the time of a reply ten moves deep, on one line.
// Targets: the load (as the first use of the book does it) under 50 ms, a tenth of the start-up's
// budget; a reply under 1 ms, far inside a frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "chessapi/ChessBoard.h"
#include "chessapi/ChessBook.h"

namespace {

constexpr double kTargetLoadMillis = 50, kTargetReplyMillis = 1;

std::vector<std::uint8_t> shippedBook() {
  std::ifstream in(CHESS_BOOK_RESOURCE, std::ios::binary);
  if (!in) throw std::runtime_error("no book at " CHESS_BOOK_RESOURCE);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double millisSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Reading the resource and building the node tree, as the first use of the book does: the median of runs.
double loadMillis() {
  std::vector<double> runs;
  for (int i = 0; i < 21; ++i) {
    const auto start = std::chrono::steady_clock::now();
    ChessBook book;
    book.loadFromBinary(shippedBook());
    if (!book.tree()) throw std::runtime_error("the book is empty");
    runs.push_back(millisSince(start));
  }
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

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

// The mean of many replies, as one is far below the clock's step.
double replyMillis() {
  ChessBook book;
  book.loadFromBinary(shippedBook());
  const std::vector<tarnlock::Move> moves = gameInBook(book, 10);
  constexpr int kReplies = 20000;
  size_t answered = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kReplies; ++i) answered += book.randNextMoveFor(moves, false).has_value() ? 1 : 0;
  const double millis = millisSince(start) / kReplies;
  if (answered == 0) throw std::runtime_error("the book has no reply ten moves deep");
  return millis;
}

}  // namespace

int main() {
  const double load = loadMillis(), reply = replyMillis();
  const bool met = load < kTargetLoadMillis && reply < kTargetReplyMillis;
  std::printf(
      "book: load %.2f ms (median of 21), a reply ten moves deep %.4f ms (targets %.0f ms, %.0f ms) %s\n",
      load, reply, kTargetLoadMillis, kTargetReplyMillis, met ? "met" : "MISSED");
  return met ? 0 : 1;
}
