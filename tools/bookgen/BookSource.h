#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bookgen {

// One move of the book with the lines that continue it; lines sharing a beginning share its nodes.
struct BookNode {
  std::string move;        // UCI text; empty in the root
  std::uint16_t code = 0;  // the move in the book's 16-bit form
  std::vector<BookNode> children;
};

// A source line that is not a sound opening line: what is wrong and where.
class SourceError : public std::runtime_error {
 public:
  SourceError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), _line(line) {}
  int line() const { return _line; }

 private:
  int _line;
};

// Reads the book source: one opening line per text line, UCI moves from the start position separated by
// spaces, `#` starting a comment. Every move must be legal where it is played and no line may return to a
// position it has already reached. Lines are merged into one tree in the order they first appear.
BookNode compileSource(std::string_view text);

// The tree in the book's resource layout: pre-order, each node a 16-bit little-endian move code, an
// 8-bit child count and its children.
std::vector<std::uint8_t> serialise(const BookNode& root);

struct BookShape {
  int nodes = 0;  // moves in the tree, the root not counted
  int lines = 0;  // nodes without children
  int depth = 0;  // moves in the longest line
};
BookShape shapeOf(const BookNode& root);

}  // namespace bookgen
