#pragma once

// The evaluation network's shape, its feature indices and its weights file, shared by the engine that
// reads the file and the tools that write it.
//
// Inputs. Each side has its own view ("perspective") of the board. For the black perspective every square
// is flipped vertically (sq ^ 56) and the colours are swapped; then, when that perspective's own king
// stands on files e-h, every square is mirrored horizontally (sq ^ 7), so the own king always sits on
// files a-d. The oriented own-king square k gives the input bucket:
//   rank 0, files a-b -> 0; rank 0, files c-d -> 1; rank 1 -> 2; ranks 2-3 -> 3; ranks 4-7 -> 4.
// Feature index = bucket * 768 + (relativeColour * 6 + pieceType) * 64 + orientedSquare, where
// relativeColour 0 is the perspective's own pieces and 1 the opponent's, and pieceType runs pawn, knight,
// bishop, rook, queen, king. So each perspective has 5 * 768 = 3840 inputs, kings included.
//
// Hidden layer. Per perspective an int16 accumulator of 640 values: featureBias plus the featureWeights
// row of every active feature (the same weights serve both perspectives).
//
// Output. Output bucket = (pieces on the board, kings included, - 2) / 4, clamped to 0..7. With SCReLU
// v = clamp(acc, 0, QA)^2, the side to move's 640 values followed by the other side's (1280 in all) are
// multiplied by outputWeights[bucket] and summed in 64-bit integers; the sum is divided by QA, added to
// outputBias[bucket] (already scaled by QA * QB), multiplied by 400 and divided by QA * QB, all with
// truncating integer division: the result is centipawns from the side to move's view.
//
// File, little endian, nothing before or after:
//   "CVNN" (4 bytes), u32 version = 1, u32 768, u32 5, u32 640, u32 8,
//   int16 featureWeights[3840][640], int16 featureBias[640], int16 outputWeights[8][1280],
//   int32 outputBias[8], u32 FNV-1a (32-bit) checksum of every byte before it.

#include <cstddef>
#include <cstdint>

#include "engines/corvane/Types.h"

namespace corvane::network {

constexpr char Magic[4] = {'C', 'V', 'N', 'N'};
constexpr std::uint32_t Version = 1;
constexpr int FeaturesPerBucket = 768;
constexpr int InputBuckets = 5;
constexpr int HiddenSize = 640;
constexpr int OutputBuckets = 8;
constexpr int InputSize = FeaturesPerBucket * InputBuckets;
constexpr int QA = 255;
constexpr int QB = 64;
constexpr int EvalScale = 400;

constexpr std::size_t HeaderBytes = 4 + 5 * 4;
constexpr std::size_t FileBytes = HeaderBytes + std::size_t(InputSize) * HiddenSize * 2 + HiddenSize * 2 +
                                  std::size_t(OutputBuckets) * 2 * HiddenSize * 2 + OutputBuckets * 4 + 4;

// Squares as the perspective sees them, before the feature index is formed.
constexpr Square orientForColor(Color perspective, Square s) {
  return perspective == Black ? s ^ 56 : s;
}

struct KingView {
  int bucket;
  bool mirrored;
};

constexpr KingView kingView(Color perspective, Square ownKing) {
  Square k = orientForColor(perspective, ownKing);
  const bool mirrored = fileOf(k) >= 4;
  if (mirrored) k ^= 7;
  const int rank = rankOf(k);
  const int bucket = rank == 0 ? (fileOf(k) < 2 ? 0 : 1) : rank == 1 ? 2 : rank < 4 ? 3 : 4;
  return {bucket, mirrored};
}

constexpr int featureIndex(Color perspective, KingView view, Piece piece, Square s) {
  Square oriented = orientForColor(perspective, s);
  if (view.mirrored) oriented ^= 7;
  const int relativeColour = colorOf(piece) == perspective ? 0 : 1;
  return view.bucket * FeaturesPerBucket + (relativeColour * 6 + typeOf(piece)) * 64 + oriented;
}

constexpr int outputBucket(int pieceCount) {
  const int b = (pieceCount - 2) / 4;
  return b < 0 ? 0 : b > OutputBuckets - 1 ? OutputBuckets - 1 : b;
}

constexpr std::uint32_t fnv1a(const unsigned char* data, std::size_t size, std::uint32_t hash = 2166136261u) {
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

}  // namespace corvane::network
