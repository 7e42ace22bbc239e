#pragma once
// One scored position of the training data, packed small so millions fit in memory.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engines/corvane/NetworkFormat.h"

namespace trainer {

namespace network = corvane::network;
using corvane::Black;
using corvane::Color;
using corvane::White;

struct TrainingPosition {
  std::array<std::uint8_t, 32> squares{};
  std::array<std::uint8_t, 32> pieces{};  // colour * 6 + piece type
  std::uint8_t pieceCount = 0;
  Color sideToMove = White;
  std::int16_t score = 0;   // centipawns, side to move's view
  std::uint8_t result = 1;  // side to move's game result: 0 loss, 1 draw, 2 win

  int kingSquare(Color color) const;
};

// Most inputs one perspective can have: every piece once.
inline constexpr int kMaxActiveFeatures = 32;

// Fills `out` with the active inputs of `perspective`; returns how many.
int activeFeatures(const TrainingPosition& position, Color perspective,
                   std::array<std::uint16_t, kMaxActiveFeatures>& out);

// Reads "FEN;score;result" with score in centipawns and result (1, 0.5, 0) both from White's view.
// Scores beyond +-scoreLimit are clamped. Returns nothing for a malformed line.
std::optional<TrainingPosition> parseTrainingLine(std::string_view line, int scoreLimit = 4000);

}  // namespace trainer
