/*
 * Reads an opening book from bytes into a tree of 16-bit move codes and draws a random reply from
 * it. Loading recurses depth first with one shared read position, and the finished tree is not
 * changed afterwards. A lookup turns each played move into the same 16-bit code, follows matching
 * children down from the root, and turns the codes of the node it reaches back into text. Encoder
 * and decoder must therefore agree on the bit layout, and both on the stored bytes.
 */
#include "chessapi/ChessBook.h"

#include <random>

namespace {

// Promotion codes of the move's top three bits, indexed by piece kind (knight 2 ... queen 5).
constexpr std::uint16_t kPromotionCodeOfKind[] = {0, 0, 4, 3, 2, 1, 0, 0};
constexpr const char* kPromotionLetter[] = {"", "q", "r", "b", "n", "", "", ""};

std::uint8_t byteAt(std::span<const std::uint8_t> bin, std::uint64_t& position) {
  if (position >= bin.size())
    throw ChessBook::FormatError("the opening book ends inside a node at byte " + std::to_string(position));
  return bin[position++];
}

}  // namespace

bool ChessBook::loadFromBinary(std::span<const std::uint8_t> bookBin) {
  std::uint64_t position = 0;
  auto root = std::make_unique<Tree>();
  // Bytes after the root's subtree are never read.
  loadTree(bookBin, position, *root, 0);
  // loadTree throws on bad input, so this line is reached only with a complete tree.
  _tree = std::move(root);
  return true;
}

// A node is two bytes of move code, low byte first, one byte of child count, then each child's
// whole subtree in turn.
void ChessBook::loadTree(std::span<const std::uint8_t> bookBin, std::uint64_t& position, Tree& node,
                         int depth) {
  if (depth > MaxTreeDepth)
    throw FormatError("the opening book nests deeper than " + std::to_string(MaxTreeDepth) + " moves");
  // The low byte has its own statement because C++ does not fix the order in which the operands of
  // | are evaluated.
  const std::uint8_t low = byteAt(bookBin, position);
  node.move = static_cast<std::uint16_t>(low | byteAt(bookBin, position) << 8);
  const std::uint8_t count = byteAt(bookBin, position);
  node.children.resize(count);
  for (Tree& child : node.children) loadTree(bookBin, position, child, depth + 1);
}

// From the top: three bits of promotion, bit 12 unused, then three bits each for source file,
// source row, destination file and destination row. Rows count from the eighth rank, so e2e4 is
// 4<<9 | 6<<6 | 4<<3 | 4 = 2468.
std::uint16_t ChessBook::moveToShort(const tarnlock::Move& move) {
  const std::uint16_t promotion =
      move.isTypePromotion()
          ? kPromotionCodeOfKind[tarnlock::Piece::kindOf(move.getPromotedPiece().toInt()) & 7]
          : 0;
  const tarnlock::Position src = move.getSrc();
  const tarnlock::Position dest = move.getDest();
  return static_cast<std::uint16_t>(promotion << 13 | (src.getX() & 7) << 9 | (src.getY() & 7) << 6 |
                                    (dest.getX() & 7) << 3 | (dest.getY() & 7));
}

std::string ChessBook::stringFromMoveShort(std::uint16_t move) {
  auto square = [](int file, int row) {
    return std::string{static_cast<char>('a' + file), static_cast<char>('8' - row)};
  };
  return square(move >> 9 & 7, move >> 6 & 7) + square(move >> 3 & 7, move & 7) +
         kPromotionLetter[move >> 13];
}

const ChessBook::Tree* ChessBook::findMovesNodeFor(const Tree* node, const std::vector<tarnlock::Move>& moves,
                                                   int iDepth) {
  // No moves played means the start node itself, whose children are the book's first moves.
  if (moves.empty()) return node;
  if (iDepth < 0 || static_cast<std::size_t>(iDepth) >= moves.size()) return nullptr;
  if (node == nullptr) return nullptr;
  const std::uint16_t code = moveToShort(moves[static_cast<std::size_t>(iDepth)]);
  for (const Tree& child : node->children) {
    if (child.move != code) continue;
    if (static_cast<std::size_t>(iDepth) + 1 == moves.size()) return &child;
    if (const Tree* found = findMovesNodeFor(&child, moves, iDepth + 1)) return found;
  }
  return nullptr;
}

std::optional<std::string> ChessBook::randNextMoveFor(const std::vector<tarnlock::Move>& moves,
                                                      bool filterPawnFirstMove) const {
  const Tree* node = findMovesNodeFor(_tree.get(), moves, 0);
  if (node == nullptr) return std::nullopt;
  const bool filter = filterPawnFirstMove && moves.size() < 3;
  std::vector<std::string> candidates;
  for (const Tree& child : node->children) {
    std::string text = stringFromMoveShort(child.move);
    // Squares alone suffice: in a game's first three half-moves, only pawns can leave these two
    // ranks.
    const bool onePawnStep =
        text[0] == text[2] && ((text[1] == '2' && text[3] == '3') || (text[1] == '7' && text[3] == '6'));
    if (filter && onePawnStep) continue;
    candidates.push_back(std::move(text));
  }
  // Reached at the end of a book line or when the filter dropped each reply. The distribution
  // below needs it, as size() - 1 would wrap around on an empty list.
  if (candidates.empty()) return std::nullopt;
  // A generator of its own for each draw, so that threads share no state.
  std::mt19937_64 generator(std::random_device{}());
  return candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(generator)];
}
