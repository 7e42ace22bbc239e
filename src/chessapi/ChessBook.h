#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "chessapi/Move.h"

// The opening book: a tree of move sequences from the standard start position, read from bytes (the
// shipped resource is read by OpeningBookResource, above the rules library), that answers a game still in the
// book with one of the book's replies, chosen at random.
class ChessBook {
 public:
  // One node stands for the position reached by the moves on the path from the root.
  class Tree {
   public:
    std::uint16_t move = 0;      // ignored in the root
    std::vector<Tree> children;  // in the order stored in the resource
  };

  // A resource that ends inside a node or nests deeper than the book can hold.
  class FormatError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Far beyond any opening line; it bounds the recursion a damaged resource could ask for.
  static constexpr int MaxTreeDepth = 256;

  // A random book reply (UCI text) to the game whose moves from the start are `moves`, oldest first;
  // nothing when the game has left the book. With `filterPawnFirstMove`, one-square pawn pushes are not
  // offered in the first three moves of a game.
  std::optional<std::string> randNextMoveFor(const std::vector<tarnlock::Move>& moves,
                                             bool filterPawnFirstMove) const;

  // Fills the tree from the resource's bytes; on an error the book stays as it was.
  bool loadFromBinary(std::span<const std::uint8_t> bookBin);

  const Tree* tree() const { return _tree.get(); }

  static std::uint16_t moveToShort(const tarnlock::Move& move);
  static std::string stringFromMoveShort(std::uint16_t move);
  // The node reached by `moves` from `node`, trying later siblings with the same code when an earlier
  // one's subtree does not hold the rest of the game.
  static const Tree* findMovesNodeFor(const Tree* node, const std::vector<tarnlock::Move>& moves, int iDepth);

 private:
  static void loadTree(std::span<const std::uint8_t> bookBin, std::uint64_t& position, Tree& node, int depth);

  std::unique_ptr<const Tree> _tree;
};
