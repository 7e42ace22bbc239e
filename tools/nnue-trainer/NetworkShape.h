#pragma once
// The fixed shape of the engine's network and the mapping of a piece to its first-layer input: the engine
// reads exactly the file these constants describe, so neither side may change one alone.

#include <cstdint>

namespace trainer {

inline constexpr int kPieceSquareInputs = 768;  // 2 colours x 6 piece types x 64 squares
inline constexpr int kKingBuckets = 5;
inline constexpr int kInputs = kPieceSquareInputs * kKingBuckets;
inline constexpr int kHidden = 640;
inline constexpr int kOutputBuckets = 8;
inline constexpr int kQA = 255;
inline constexpr int kQB = 64;
inline constexpr int kEvalScale = 400;

enum Colour : std::uint8_t { White = 0, Black = 1 };
enum PieceType : std::uint8_t { Pawn = 0, Knight, Bishop, Rook, Queen, King };

// The king bucket of a king already seen from its own side (own pieces at the bottom, king on files a-d).
constexpr int kingBucket(int orientedKing) {
  const int file = orientedKing & 7;
  const int rank = orientedKing >> 3;
  if (rank == 0) return file < 2 ? 0 : 1;
  if (rank == 1) return 2;
  return rank < 4 ? 3 : 4;
}

// Input index of a piece for one perspective, given that perspective's own king square (both a1 = 0 board
// squares): the board is turned so the perspective plays up the board, then mirrored so its king is on a-d.
constexpr int featureIndex(Colour perspective, int ownKingSquare, Colour pieceColour, PieceType type,
                           int square) {
  const int flip = perspective == Black ? 56 : 0;
  int king = ownKingSquare ^ flip;
  int sq = square ^ flip;
  if ((king & 7) >= 4) {
    king ^= 7;
    sq ^= 7;
  }
  const int relColour = pieceColour == perspective ? 0 : 1;
  return kingBucket(king) * kPieceSquareInputs + (relColour * 6 + type) * 64 + sq;
}

constexpr int outputBucket(int piecesOnBoard) {
  const int bucket = (piecesOnBoard - 2) / 4;
  return bucket < 0 ? 0 : (bucket >= kOutputBuckets ? kOutputBuckets - 1 : bucket);
}

}  // namespace trainer
