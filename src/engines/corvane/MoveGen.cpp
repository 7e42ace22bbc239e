/*
 * Generates pseudo-legal moves from bitboards, split into a noisy and a quiet group that do not
 * overlap and together make up All. generateMoves appends to the caller's list without clearing
 * it: pawn moves first, then the other pieces, then castling. legalMoves and hasLegalMove run it
 * for All and filter the result through the position's legality test.
 */
#include "engines/corvane/MoveGen.h"

namespace corvane {

namespace {

// Only the queen counts as noisy, so a capture that promotes to a knight comes with the quiet
// moves.
void addPromotions(MoveList& list, Square from, Square to, GenType type) {
  if (type != GenType::Quiet) list.add(Move(from, to, Move::Promotion, Queen));
  if (type != GenType::Noisy) {
    list.add(Move(from, to, Move::Promotion, Knight));
    list.add(Move(from, to, Move::Promotion, Rook));
    list.add(Move(from, to, Move::Promotion, Bishop));
  }
}

void generatePawnMoves(const Position& pos, GenType type, MoveList& list) {
  const Color us = pos.sideToMove();
  const Bitboard pawns = pos.pieces(us, Pawn);
  const Bitboard empty = ~pos.occupied();
  const Bitboard enemies = pos.pieces(~us);
  const int forward = us == White ? 8 : -8;
  const Bitboard promotionRank = us == White ? Rank8 : Rank1;
  // The rank where a double step lands: the fourth for White, the fifth for Black.
  const Bitboard doubleRank = us == White ? (Rank1 << 24) : (Rank1 << 32);
  const auto shift = [us](Bitboard b) { return us == White ? b << 8 : b >> 8; };

  const Bitboard single = shift(pawns) & empty;
  if (type != GenType::Noisy) {
    Bitboard quiet = single & ~promotionRank;
    while (quiet) {
      const Square to = popLowest(quiet);
      list.add(Move(to - forward, to));
    }
    // Starting from the single steps keeps a pawn from jumping over a piece. A white pawn landing
    // on 28 gives 28 - 16 = 12 as its origin.
    Bitboard twice = shift(single) & empty & doubleRank;
    while (twice) {
      const Square to = popLowest(twice);
      list.add(Move(to - 2 * forward, to));
    }
  }
  Bitboard pushPromotions = single & promotionRank;
  while (pushPromotions) {
    const Square to = popLowest(pushPromotions);
    addPromotions(list, to - forward, to, type);
  }
  Bitboard attackers = pawns;
  while (attackers) {
    const Square from = popLowest(attackers);
    Bitboard targets = pawnAttacks(us, from) & enemies;
    while (targets) {
      const Square to = popLowest(targets);
      if (squareBit(to) & promotionRank) {
        addPromotions(list, from, to, type);
      } else if (type != GenType::Quiet) {
        list.add(Move(from, to));
      }
    }
    // The en passant square is empty, so the enemy mask above cannot find this capture.
    if (type != GenType::Quiet && pos.enPassantSquare() != NoSquare &&
        (pawnAttacks(us, from) & squareBit(pos.enPassantSquare())))
      list.add(Move(from, pos.enPassantSquare(), Move::EnPassant));
  }
}

void generateCastling(const Position& pos, MoveList& list) {
  const Color us = pos.sideToMove();
  const int rights = pos.castlingRights() &
                     (us == White ? (WhiteKingSide | WhiteQueenSide) : (BlackKingSide | BlackQueenSide));
  if (!rights || pos.inCheck()) return;
  // The rights imply an unmoved king, so its square is fixed. For White, squares 5 and 6 must be
  // empty on the king's side, and 1, 2 and 3 on the queen's side, although the king does not cross
  // 1.
  const Square king = us == White ? 4 : 60;
  const Bitboard occ = pos.occupied();
  if ((rights & (WhiteKingSide | BlackKingSide)) && !(between(king, king + 3) & occ))
    list.add(Move(king, king + 2, Move::Castling));
  if ((rights & (WhiteQueenSide | BlackQueenSide)) && !(between(king, king - 4) & occ))
    list.add(Move(king, king - 2, Move::Castling));
}

}  // namespace

bool MoveList::contains(Move m) const {
  for (const Move x : *this)
    if (x == m) return true;
  return false;
}

void generateMoves(const Position& pos, GenType type, MoveList& list) {
  const Color us = pos.sideToMove();
  const Bitboard occ = pos.occupied();
  // Own pieces are in neither set, so this mask also removes moves onto them.
  Bitboard targets = 0;
  if (type != GenType::Quiet) targets |= pos.pieces(~us);
  if (type != GenType::Noisy) targets |= ~occ;
  generatePawnMoves(pos, type, list);
  for (PieceType t : {Knight, Bishop, Rook, Queen, King}) {
    Bitboard pieces = pos.pieces(us, t);
    while (pieces) {
      const Square from = popLowest(pieces);
      Bitboard moves = pieceAttacks(t, us, from, occ) & targets;
      while (moves) list.add(Move(from, popLowest(moves)));
    }
  }
  if (type != GenType::Noisy) generateCastling(pos, list);
}

MoveList legalMoves(const Position& pos) {
  MoveList all, legal;
  generateMoves(pos, GenType::All, all);
  for (const Move m : all)
    if (pos.isLegal(m)) legal.add(m);
  return legal;
}

// Stops at the first legal move; false means checkmate or stalemate.
bool hasLegalMove(const Position& pos) {
  MoveList all;
  generateMoves(pos, GenType::All, all);
  for (const Move m : all)
    if (pos.isLegal(m)) return true;
  return false;
}

}  // namespace corvane
