/*
 * Checks the opening book made by the build against the text file it comes from. The source is
 * read into lines of moves and reduced to a Shape, while the fixture loads the binary book and
 * walks its tree on a real board, measuring a second Shape that must equal the first. During the
 * walk each stored move has to be legal, and no position may come up twice within one line. A
 * separate test plays well-known openings and asks the book for a reply to each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chessapi/ChessBoard.h"
#include "chessapi/ChessBook.h"

namespace {

// A file that can't be opened records a failure but still returns, with an empty vector, so
// callers go on with no bytes.
std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The opening lines of the book's source, each as its list of moves.
std::vector<std::vector<std::string>> sourceLines() {
  const std::vector<std::uint8_t> bytes = readFile(CHESS_SOURCE_DIR "/assets/book/openings.txt");
  std::istringstream text(std::string(bytes.begin(), bytes.end()));
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(text, line);) {
    // Everything from '#' on is dropped. Without a '#', find gives npos and substr keeps the whole
    // line. Blank and comment-only lines leave no moves and are skipped below.
    std::istringstream words(line.substr(0, line.find('#')));
    std::vector<std::string> moves{std::istream_iterator<std::string>(words),
                                   std::istream_iterator<std::string>()};
    if (!moves.empty()) lines.push_back(moves);
  }
  return lines;
}

// Keeps the first four FEN fields: pieces, side to move, castling rights and en passant square.
// The two move counters are left out because they differ even when the position is the same, which
// would hide every repetition.
std::string positionKey(const tarnlock::ChessBoard& board) {
  std::istringstream fen(board.toFenString());
  std::string key, field;
  for (int i = 0; i < 4 && fen >> field; ++i) key += field + ' ';
  return key;
}

// The measure compared between source and tree: nodes without the root, leaves, and the length of
// the longest line in plies.
struct Shape {
  int nodes = 0;
  int lines = 0;
  int depth = 0;
  bool operator==(const Shape&) const = default;
};

// Lets GoogleTest print readable numbers when two shapes differ.
std::ostream& operator<<(std::ostream& out, const Shape& s) {
  return out << s.nodes << " moves, " << s.lines << " lines, depth " << s.depth;
}

// What the source says the tree must be: one node per distinct beginning of a line.
Shape shapeOfSource(const std::vector<std::vector<std::string>>& lines) {
  // For the lines "e2e4 e7e5" and "e2e4 c7c5" the beginnings are three, of which "e2e4" is also a
  // proper one. That gives 3 nodes, 2 lines and depth 2.
  std::set<std::string> beginnings, properBeginnings;
  Shape shape;
  for (const auto& line : lines) {
    std::string prefix;
    for (std::size_t i = 0; i < line.size(); ++i) {
      prefix += line[i] + ' ';
      beginnings.insert(prefix);
      if (i + 1 < line.size()) properBeginnings.insert(prefix);
    }
    shape.depth = std::max(shape.depth, static_cast<int>(line.size()));
  }
  shape.nodes = static_cast<int>(beginnings.size());
  // Only beginnings that nothing continues are leaves. A source line that is repeated, or that is
  // the start of a longer one, therefore adds no line of its own.
  for (const std::string& b : beginnings) shape.lines += properBeginnings.count(b) ? 0 : 1;
  return shape;
}

class ShippedBookTest : public ::testing::Test {
 protected:
  void SetUp() override { book_.loadFromBinary(readFile(CHESS_BINARY_DIR "/resources/Elite_2021_openings")); }

  // Checks every move of the subtree below `node`, reached by `path` on `board`, and measures it.
  void walk(const ChessBook::Tree& node, const tarnlock::ChessBoard& board, std::vector<std::string>& path,
            std::set<std::string>& seen, Shape& shape) {
    shape.depth = std::max(shape.depth, static_cast<int>(path.size()));
    // Every node without children ends one line, matching the way the source counts its leaves.
    if (node.children.empty()) ++shape.lines;
    const std::vector<tarnlock::Move> legal = board.getLegalMoves();
    for (const ChessBook::Tree& child : node.children) {
      ++shape.nodes;
      const std::string text = ChessBook::stringFromMoveShort(child.move);
      const auto move = std::find_if(legal.begin(), legal.end(),
                                     [&](const tarnlock::Move& m) { return m.toEngineString() == text; });
      // The code is turned into text to find the move, and the move found is encoded again.
      // Comparing both ways catches a code that prints like a legal move but isn't the one the
      // encoder would produce. The end test must come first, as it guards the dereference.
      if (move == legal.end() || ChessBook::moveToShort(*move) != child.move) {
        ADD_FAILURE() << text << " (code " << child.move << ") is no legal move after " << joined(path);
        continue;
      }
      // playAt changes the board, so each child plays on its own clone and its siblings still
      // start from the parent position.
      tarnlock::ChessBoard next = board.Clone();
      next.playAt(*move, false);
      path.push_back(text);
      // The set holds only the positions of the current path. A repeat is not walked further, and
      // its key is not erased, because it belongs to the earlier position on the path.
      if (!seen.insert(positionKey(next)).second) {
        ADD_FAILURE() << "the position repeats after " << joined(path);
      } else {
        walk(child, next, path, seen, shape);
        // Taking the key out on the way back lets different lines transpose into the same position
        // without being reported.
        seen.erase(positionKey(next));
      }
      path.pop_back();
    }
  }

  static std::string joined(const std::vector<std::string>& moves) {
    std::string text;
    for (const std::string& m : moves) text += m + ' ';
    return text.empty() ? "the start" : text;
  }

  ChessBook book_;
};

TEST_F(ShippedBookTest, EveryLineIsLegalAndNeverRepeatsAPosition) {
  ASSERT_NE(book_.tree(), nullptr);
  tarnlock::ChessBoard start;
  std::vector<std::string> path;
  // The start position is entered by hand because walk inserts only the positions after a move; a
  // line returning to the start would otherwise go unnoticed.
  std::set<std::string> seen{positionKey(start)};
  Shape shape;
  walk(*book_.tree(), start, path, seen, shape);
  EXPECT_EQ(shape, shapeOfSource(sourceLines()));
}

TEST_F(ShippedBookTest, HoldsTheMainOpeningsOfBothColours) {
  const char* openings[] = {
      "e2e4 e7e5 g1f3 b8c6",  // open games
      "e2e4 c7c5",            // semi-open games
      "e2e4 e7e6",
      "e2e4 c7c6",
      "d2d4 d7d5 c2c4",  // closed games
      "d2d4 g8f6 c2c4",
      "c2c4",  // flank openings
      "g1f3",
  };
  for (const char* opening : openings) {
    std::vector<tarnlock::Move> moves;
    tarnlock::ChessBoard board;
    std::istringstream words(opening);
    for (std::string text; words >> text;) {
      // The text is resolved on the current board, so each move must be played before the next one
      // is read.
      moves.push_back(board.getMoveFromEngineString(text));
      board.playAt(moves.back(), false);
    }
    EXPECT_TRUE(book_.randNextMoveFor(moves, true).has_value()) << opening;
  }
}

}  // namespace
