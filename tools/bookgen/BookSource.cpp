/*
 * Turns opening-book text into a tree of moves, then into bytes and size figures. compileSource
 * cuts the text into lines and hands each one with moves to addLine, which plays it on a fresh
 * board and merges it into the shared tree. serialise and shapeOf walk the finished tree
 * recursively without changing it. A bad line throws SourceError out of compileSource, so the
 * caller never gets a partial tree.
 */
#include "BookSource.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "chessapi/ChessBoard.h"
#include "chessapi/ChessBook.h"

namespace bookgen {
namespace {

// Placement, side to move, castling rights and en passant: what makes two positions the same.
std::string positionKey(const tarnlock::ChessBoard& board) {
  // The last two FEN fields, the move counters, are left out: with them a position reached again
  // would still give a new key.
  std::istringstream fen(board.toFenString());
  std::string key, field;
  for (int i = 0; i < 4 && fen >> field; ++i) key += field + ' ';
  return key;
}

std::vector<std::string> movesOf(std::string_view line) {
  line = line.substr(0, std::min(line.find('#'), line.size()));
  std::istringstream words{std::string(line)};
  std::vector<std::string> moves;
  for (std::string word; words >> word;) moves.push_back(word);
  return moves;
}

void addLine(BookNode& root, const std::vector<std::string>& moves, int lineNumber) {
  if (moves.size() > static_cast<std::size_t>(ChessBook::MaxTreeDepth))
    throw SourceError(lineNumber, "more than " + std::to_string(ChessBook::MaxTreeDepth) + " moves");
  tarnlock::ChessBoard board;
  // The start position counts as reached, so g1f3 g8f6 f3g1 f6g8 is refused at move 4.
  std::set<std::string> seen{positionKey(board)};
  BookNode* node = &root;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const std::string& text = moves[i];
    const std::vector<tarnlock::Move> legal = board.getLegalMoves();
    const auto move = std::find_if(legal.begin(), legal.end(),
                                   [&text](const tarnlock::Move& m) { return m.toEngineString() == text; });
    if (move == legal.end())
      throw SourceError(lineNumber, "move " + std::to_string(i + 1) + " (" + text + ") is not legal in " +
                                        board.toFenString());
    board.playAt(*move, false);
    if (!seen.insert(positionKey(board)).second)
      throw SourceError(lineNumber,
                        "move " + std::to_string(i + 1) + " (" + text + ") repeats a position of the line");
    auto child = std::find_if(node->children.begin(), node->children.end(),
                              [&text](const BookNode& n) { return n.move == text; });
    if (child == node->children.end()) {
      node->children.push_back(BookNode{text, ChessBook::moveToShort(*move), {}});
      // push_back may move the children, so the iterator is taken anew. node itself stays valid,
      // as the vector holding it does not grow while this line is followed down.
      child = node->children.end() - 1;
    }
    node = &*child;
  }
}

// A root whose one child has code 0x1234 and no children gives 00 00 01 34 12 00.
void append(std::vector<std::uint8_t>& out, const BookNode& node) {
  out.push_back(static_cast<std::uint8_t>(node.code & 0xFF));
  out.push_back(static_cast<std::uint8_t>(node.code >> 8));
  // A position has at most 218 legal moves, so the count always fits its byte.
  out.push_back(static_cast<std::uint8_t>(node.children.size()));
  for (const BookNode& child : node.children) append(out, child);
}

void measure(const BookNode& node, int depth, BookShape& shape) {
  shape.depth = std::max(shape.depth, depth);
  // The depth test keeps an empty book at zero lines. The lines e2e4 e7e5 and e2e4 c7c5 give 3
  // nodes, 2 lines and depth 2.
  if (node.children.empty() && depth > 0) ++shape.lines;
  for (const BookNode& child : node.children) {
    ++shape.nodes;
    measure(child, depth + 1, shape);
  }
}

}  // namespace

BookNode compileSource(std::string_view text) {
  BookNode root;
  int lineNumber = 0;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    ++lineNumber;
    const std::vector<std::string> moves = movesOf(text.substr(start, end - start));
    if (!moves.empty()) addLine(root, moves, lineNumber);
    start = end + 1;
  }
  return root;
}

std::vector<std::uint8_t> serialise(const BookNode& root) {
  std::vector<std::uint8_t> out;
  append(out, root);
  return out;
}

BookShape shapeOf(const BookNode& root) {
  BookShape shape;
  measure(root, 0, shape);
  return shape;
}

}  // namespace bookgen
