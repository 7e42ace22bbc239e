/*
 * Converts a text line into a packed position, and a packed position into network input indices.
 * parseTrainingLine splits the line, has parseBoard fill the piece list, then turns score and
 * result to the side to move's view. activeFeatures later walks that piece list for one
 * perspective, after kingSquare has found the king its view depends on. This works because
 * parseBoard accepts only boards with exactly one king of each colour.
 */
#include "TrainingPosition.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace trainer {

int TrainingPosition::kingSquare(Color color) const {
  const std::uint8_t king = static_cast<std::uint8_t>(corvane::makePiece(color, corvane::King));
  for (int i = 0; i < pieceCount; ++i) {
    if (pieces[i] == king) return squares[i];
  }
  return -1;
}

// Writes only the first pieceCount entries of `out`, in piece-list order. The rest keep their old
// contents, so callers must stop at the returned count.
int activeFeatures(const TrainingPosition& position, Color perspective,
                   std::array<std::uint16_t, kMaxActiveFeatures>& out) {
  const network::KingView view = network::kingView(perspective, position.kingSquare(perspective));
  for (int i = 0; i < position.pieceCount; ++i) {
    const auto piece = static_cast<corvane::Piece>(position.pieces[i]);
    out[i] = static_cast<std::uint16_t>(network::featureIndex(perspective, view, piece, position.squares[i]));
  }
  return position.pieceCount;
}

namespace {

int pieceCode(char letter) {
  static constexpr std::string_view kLetters = "PNBRQKpnbrqk";
  const auto at = kLetters.find(letter);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Squares are rank * 8 + file, and the text starts at rank 7. In "4k3" the 4 moves file to 4, k
// lands on 7 * 8 + 4 = 60, and the 3 brings file to 8. On false the position may be partly filled
// and must be dropped.
bool parseBoard(std::string_view board, TrainingPosition& position) {
  int rank = 7;
  int file = 0;
  std::array<int, 2> kings{};
  for (const char c : board) {
    if (c == '/') {
      if (file != 8 || rank == 0) return false;
      --rank;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return false;
    } else {
      const int code = pieceCode(c);
      if (code < 0 || file >= 8 || position.pieceCount == 32) return false;
      if (code % 6 == corvane::King) ++kings[static_cast<std::size_t>(code / 6)];
      position.squares[position.pieceCount] = static_cast<std::uint8_t>(rank * 8 + file);
      position.pieces[position.pieceCount] = static_cast<std::uint8_t>(code);
      ++position.pieceCount;
      ++file;
    }
  }
  return rank == 0 && file == 8 && kings[0] == 1 && kings[1] == 1;
}

}  // namespace

std::optional<TrainingPosition> parseTrainingLine(std::string_view line, int scoreLimit) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  const auto firstSep = line.find(';');
  // Passing npos on makes this search fail too, whereas npos + 1 would wrap to 0 and search from
  // the start.
  const auto secondSep = line.find(';', firstSep == std::string_view::npos ? firstSep : firstSep + 1);
  if (firstSep == std::string_view::npos || secondSep == std::string_view::npos) return std::nullopt;
  const std::string_view fen = line.substr(0, firstSep);
  const std::string_view scoreText = line.substr(firstSep + 1, secondSep - firstSep - 1);
  const std::string_view resultText = line.substr(secondSep + 1);

  TrainingPosition position;
  const auto boardEnd = fen.find(' ');
  if (boardEnd == std::string_view::npos || boardEnd + 1 >= fen.size()) return std::nullopt;
  if (!parseBoard(fen.substr(0, boardEnd), position)) return std::nullopt;
  const char side = fen[boardEnd + 1];
  if (side != 'w' && side != 'b') return std::nullopt;
  position.sideToMove = side == 'w' ? White : Black;

  int whiteScore = 0;
  const auto [scoreEnd, scoreError] =
      std::from_chars(scoreText.data(), scoreText.data() + scoreText.size(), whiteScore);
  // The number must fill the whole field, so "35cp" is rejected.
  if (scoreError != std::errc{} || scoreEnd != scoreText.data() + scoreText.size()) return std::nullopt;
  int whiteResult = 0;  // in half points
  if (resultText == "1") {
    whiteResult = 2;
  } else if (resultText == "0.5") {
    whiteResult = 1;
  } else if (resultText != "0") {
    return std::nullopt;
  }
  // Clamped before the narrowing to 16 bits. With Black to move, a score of -5000 and result "0"
  // become -4000, then 4000 and 2 - 0 = 2, a win for Black.
  whiteScore = std::clamp(whiteScore, -scoreLimit, scoreLimit);
  const bool white = position.sideToMove == White;
  position.score = static_cast<std::int16_t>(white ? whiteScore : -whiteScore);
  position.result = static_cast<std::uint8_t>(white ? whiteResult : 2 - whiteResult);
  return position;
}

}  // namespace trainer
