/*
 * Builds small opening books in memory and checks how ChessBook decodes them, follows a game
 * through the tree and picks a reply. Most fixtures start as UCI text, become Move objects and
 * then 16-bit codes, and are written node by node, parent before children, into the bytes that
 * loadFromBinary() reads. Hand-written byte lists skip those helpers, so the format is also tested
 * without them. Replies can be drawn at random, so tests where the choice matters repeat the query
 * and look at all the answers.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "chessapi/ChessBook.h"

namespace {

using tarnlock::Move;
using tarnlock::Piece;
using tarnlock::Position;
using Bytes = std::vector<std::uint8_t>;

// A move as the game would hold it, from its UCI text; a fifth letter makes it a promotion.
Move uci(const std::string& text) {
  // Each move is held as a pawn move whatever really moves. That is enough here because the code
  // carries only squares and promotion piece: g1f3 built this way still gives 3565.
  Move move(Piece::Pawn(), Position(text.substr(0, 2)), Position(text.substr(2, 2)));
  if (text.size() == 5) {
    move.setType(Move::PROMOTION);
    // The letter is raised before the lookup, so Black's b2a1n holds the same piece as a white
    // promotion to a knight.
    move.setPiece(Piece::fromChar(static_cast<char>(std::toupper(text[4]))));
  }
  return move;
}

std::vector<Move> game(std::initializer_list<const char*> moves) {
  std::vector<Move> out;
  for (const char* m : moves) out.push_back(uci(m));
  return out;
}

// A book node for the fixtures: its move as UCI text, empty for the root.
struct Node {
  std::string move;
  std::vector<Node> children;
};

// Writes a node and then its whole subtree by recursion. The code goes low byte first, so 2468 for
// e2e4 becomes 164 and 9 (9 * 256 + 164). The child count has a single byte, which limits a
// fixture node to 255 children.
void append(Bytes& out, const Node& node) {
  const std::uint16_t code = node.move.empty() ? 0 : ChessBook::moveToShort(uci(node.move));
  out.push_back(static_cast<std::uint8_t>(code & 0xFF));
  out.push_back(static_cast<std::uint8_t>(code >> 8));
  out.push_back(static_cast<std::uint8_t>(node.children.size()));
  for (const Node& child : node.children) append(out, child);
}

// The load result is not looked at: a fixture the loader rejects throws, and the exception fails
// the test.
ChessBook bookOf(const Node& root) {
  Bytes bytes;
  append(bytes, root);
  ChessBook book;
  book.loadFromBinary(bytes);
  return book;
}

const Bytes kNineBytes{0x00, 0x00, 0x01, 0xA4, 0x09, 0x01, 0x63, 0x08, 0x00};

TEST(ChessBookTest, MoveCodesFollowTheResourceLayout) {
  struct Case {
    const char* uci;
    std::uint16_t code;
  };
  // Files count from a and rows from the eighth rank down, so e2e4 is 4 << 9 | 6 << 6 | 4 << 3 | 4
  // = 2468. The promotion sits above that from bit 13: e7e8 is 2144, and a queen adds 1 << 13 =
  // 8192 to give 10336.
  const Case cases[] = {
      {"e2e4", 2468},
      {"g1f3", 3565},
      {"e7e5", 2147},
      {"e7e8q", 10336},
      {"e7e8r", 2144 | 2 << 13},
      {"e7e8b", 2144 | 3 << 13},
      {"b2a1n", 4 << 13 | 1 << 9 | 6 << 6 | 0 << 3 | 7},
      {"a8h1", 63},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChessBook::moveToShort(uci(c.uci)), c.code) << c.uci;
    EXPECT_EQ(ChessBook::stringFromMoveShort(c.code), c.uci) << c.uci;
  }
  // The reserved bit and the unused promotion codes add nothing to the text.
  EXPECT_EQ(ChessBook::stringFromMoveShort(2468 | 1 << 12), "e2e4");
  for (std::uint16_t unused = 5; unused <= 7; ++unused)
    EXPECT_EQ(ChessBook::stringFromMoveShort(static_cast<std::uint16_t>(2144 | unused << 13)), "e7e8");
}

TEST(ChessBookTest, NineByteBookAnswersAlongItsOneLine) {
  ChessBook book;
  ASSERT_TRUE(book.loadFromBinary(kNineBytes));
  struct Case {
    std::vector<Move> moves;
    std::optional<std::string> reply;
  };
  const Case cases[] = {
      {game({}), "e2e4"},
      {game({"e2e4"}), "e7e5"},
      {game({"e2e4", "e7e5"}), std::nullopt},
      {game({"d2d4"}), std::nullopt},
      {game({"e2e4", "e7e5", "g1f3"}), std::nullopt},
  };
  for (const Case& c : cases) {
    // Both replies in this book are two-square pawn moves, so the filter must not change any
    // answer.
    for (bool filter : {false, true}) {
      EXPECT_EQ(book.randNextMoveFor(c.moves, filter), c.reply) << c.moves.size() << " moves";
    }
  }
  // Bytes after the root's subtree are never read.
  Bytes longer = kNineBytes;
  longer.insert(longer.end(), {0xFF, 0xFF, 0xFF});
  ChessBook padded;
  padded.loadFromBinary(longer);
  EXPECT_EQ(padded.randNextMoveFor({}, false), "e2e4");
}

TEST(ChessBookTest, PromotionsMatchOnlyTheSamePiece) {
  // e7e8 and e7e8q share their squares but not their codes, so each leads to its own subtree. A
  // knight or rook promotion matches neither and gets no reply, instead of borrowing the queen's.
  const ChessBook book =
      bookOf({"", {{"a2a4", {{"h7h5", {{"e7e8q", {{"a7a6", {}}}}, {"e7e8", {{"b7b6", {}}}}}}}}}});
  struct Case {
    const char* last;
    std::optional<std::string> reply;
  };
  const Case cases[] = {
      {"e7e8q", "a7a6"}, {"e7e8", "b7b6"}, {"e7e8n", std::nullopt}, {"e7e8r", std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(book.randNextMoveFor(game({"a2a4", "h7h5", c.last}), false), c.reply) << c.last;
  }
}

TEST(ChessBookTest, SameCodeSiblingsAreTriedInStoredOrder) {
  // Two children of the root carry the same move. After e2e4 c7c5 the first one leads nowhere, so
  // the lookup has to back out and try its sibling.
  const ChessBook book =
      bookOf({"", {{"e2e4", {{"e7e5", {{"g1f3", {}}}}}}, {"e2e4", {{"c7c5", {{"b1c3", {}}}}}}}});
  struct Case {
    std::vector<Move> moves;
    std::optional<std::string> reply;
  };
  const Case cases[] = {
      {game({"e2e4"}), "e7e5"},  // the first sibling answers when it holds the game
      {game({"e2e4", "e7e5"}), "g1f3"},
      {game({"e2e4", "c7c5"}), "b1c3"},  // only the second one holds the rest
      {game({"e2e4", "e7e6"}), std::nullopt},
  };
  for (const Case& c : cases) {
    // A single query could give the right reply by luck, hence the repetition.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(book.randNextMoveFor(c.moves, false), c.reply);
  }
}

TEST(ChessBookTest, BeginnerFilterHidesOneSquarePawnPushesEarly) {
  const ChessBook book = bookOf({"",
                                 {{"e2e4",
                                   {{"e7e6", {}},
                                    {"e7e5", {{"g1f3", {{"d7d6", {}}, {"b8c6", {}}}}}},
                                    {"c7c5", {{"d2d3", {}}, {"b1c3", {}}}}}},
                                  {"d2d4", {{"d7d6", {}}, {"e7e6", {}}}}}});
  struct Case {
    std::vector<Move> moves;
    bool filter;
    std::set<std::string> replies;  // every reply the book may give
  };
  const Case cases[] = {
      {game({"e2e4"}), true, {"e7e5", "c7c5"}},
      {game({"e2e4"}), false, {"e7e6", "e7e5", "c7c5"}},
      {game({"e2e4", "c7c5"}), true, {"b1c3"}},
      {game({"e2e4", "e7e5", "g1f3"}), true, {"d7d6", "b8c6"}},  // from the third move on nothing is hidden
      {game({"d2d4"}), true, {}},                                // every reply hidden
  };
  // The sets must be equal, so a hidden reply that slips through fails just as an allowed one that
  // never turns up. A query without a reply adds nothing, which is why the d2d4 case expects an
  // empty set.
  for (const Case& c : cases) {
    std::set<std::string> seen;
    for (int draw = 0; draw < 200; ++draw) {
      if (std::optional<std::string> reply = book.randNextMoveFor(c.moves, c.filter)) seen.insert(*reply);
    }
    EXPECT_EQ(seen, c.replies) << c.moves.size() << " moves, filter " << c.filter;
  }
}

TEST(ChessBookTest, DamagedResourcesRaiseAndLeaveNoTree) {
  std::vector<Bytes> damaged;
  // Takes each shorter beginning of the valid book, from no bytes to all but the last one.
  for (std::size_t size = 0; size < kNineBytes.size(); ++size)
    damaged.emplace_back(kNineBytes.begin(), kNineBytes.begin() + static_cast<std::ptrdiff_t>(size));
  // A chain nested deeper than any book could be, complete to its last byte.
  Bytes deep;
  // With the root at depth 0, this chain ends at MaxTreeDepth + 2, while the accepted one below
  // ends at MaxTreeDepth. No byte is missing, so depth is the only reason left to reject it.
  for (int level = 0; level <= ChessBook::MaxTreeDepth + 1; ++level)
    deep.insert(deep.end(), {0xA4, 0x09, 0x01});
  deep.insert(deep.end(), {0xA4, 0x09, 0x00});
  damaged.push_back(deep);
  damaged.push_back({0x00, 0x00, 0xFF, 0xA4, 0x09, 0x00});  // claims 255 children, holds one

  for (const Bytes& bytes : damaged) {
    ChessBook book;
    EXPECT_THROW(book.loadFromBinary(bytes), ChessBook::FormatError) << bytes.size() << " bytes";
    // After a failed load the book holds no partial tree, and a query gives no reply.
    EXPECT_EQ(book.tree(), nullptr);
    EXPECT_EQ(book.randNextMoveFor({}, false), std::nullopt);
  }

  // The deepest book still accepted.
  Bytes deepest;
  for (int level = 0; level < ChessBook::MaxTreeDepth; ++level)
    deepest.insert(deepest.end(), {0xA4, 0x09, 0x01});
  deepest.insert(deepest.end(), {0xA4, 0x09, 0x00});
  ChessBook book;
  EXPECT_NO_THROW(book.loadFromBinary(deepest));
}

}  // namespace
