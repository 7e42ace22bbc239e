/*
 * Feeds opening lines as text to compileSource and checks the tree it returns or the SourceError
 * it throws. The first test looks at the whole tree through serialise and shapeOf, the second only
 * at the code of a line's final move, the third at the line number and text of the error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BookSource.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(BookSourceTest, MergesLinesSharingABeginningIntoOneTree) {
  const bookgen::BookNode root = bookgen::compileSource(
      "# comments and blank lines are skipped\n"
      "e2e4 e7e5 g1f3\n"
      "\n"
      "e2e4  c7c5   # a comment after the moves\r\n"
      "d2d4\n"
      "e2e4 e7e5\n"
      "e2e4 e7e5 g1f3");
  // root: e2e4 (e7e5 (g1f3), c7c5), d2d4
  const Bytes expected{0x00, 0x00, 0x02, 0xA4, 0x09, 0x02, 0x63, 0x08, 0x01,
                       0xED, 0x0D, 0x00, 0x53, 0x04, 0x00, 0x9C, 0x07, 0x00};
  EXPECT_EQ(bookgen::serialise(root), expected);
  const bookgen::BookShape shape = bookgen::shapeOf(root);
  // The root is not counted: the nodes are e2e4, e7e5, g1f3, c7c5 and d2d4. A line ends at a leaf,
  // so the shorter e2e4 e7e5 and the repeated line add none.
  EXPECT_EQ(shape.nodes, 5);
  EXPECT_EQ(shape.lines, 3);
  EXPECT_EQ(shape.depth, 3);
}

TEST(BookSourceTest, AcceptsEverySpecialMove) {
  struct Case {
    const char* line;
    // Promotion starts at bit 13, source file at 9, source row at 6, target file at 3, target row
    // at 0. Files count from a = 0 and rows from rank 8 = 0, so e1g1 is 4, 7, 6, 7.
    std::uint16_t lastCode;
  };
  const Case cases[] = {
      {"e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1", 4 << 9 | 7 << 6 | 6 << 3 | 7},                   // castling
      {"e2e4 a7a6 e4e5 d7d5 e5d6", 4 << 9 | 3 << 6 | 3 << 3 | 2},                             // en passant
      {"h2h4 g7g5 h4g5 h7h6 g5h6 g8f6 h6h7 f6g8 h7g8n", 4 << 13 | 7 << 9 | 1 << 6 | 6 << 3},  // promotion
  };
  for (const Case& c : cases) {
    const bookgen::BookNode root = bookgen::compileSource(c.line);
    const bookgen::BookNode* node = &root;
    while (!node->children.empty()) node = &node->children.front();
    EXPECT_EQ(node->code, c.lastCode) << c.line;
  }
}

TEST(BookSourceTest, RefusesLinesThatAreNotSoundPlay) {
  struct Case {
    const char* source;
    int line;
    const char* message;
  };
  // Source lines count from 1, comment lines included, and moves count single plies. The start
  // position counts as a position of the line: f6g8 restores it.
  const Case cases[] = {
      {"e2e5", 1, "move 1 (e2e5) is not legal in rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"e2e4 e7e5\n# second\ne2e4 e2e4", 3, "move 2 (e2e4) is not legal"},
      {"e2e4 E7E5", 1, "move 2 (E7E5) is not legal"},
      {"e2e4,e7e5", 1, "move 1 (e2e4,e7e5) is not legal"},
      {"e7e5", 1, "move 1 (e7e5) is not legal"},
      {"h2h4 g7g5 h4g5 h7h6 g5h6 g8f6 h6h7 f6g8 h7g8", 1, "move 9 (h7g8) is not legal"},
      {"g1f3 g8f6 f3g1 f6g8", 1, "move 4 (f6g8) repeats a position of the line"},
  };
  for (const Case& c : cases) {
    try {
      bookgen::compileSource(c.source);
      ADD_FAILURE() << c.source << " was accepted";
    } catch (const bookgen::SourceError& error) {
      EXPECT_EQ(error.line(), c.line) << c.source;
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
