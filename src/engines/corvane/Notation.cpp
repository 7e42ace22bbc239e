/*
 * Turns moves into UCI text and back; reading text compares it with the written form of the
 * position's legal moves.
 */
#include "engines/corvane/Notation.h"

#include "engines/corvane/MoveGen.h"

namespace corvane {

std::string moveToUci(Move m) {
  if (m.isNone()) return "0000";
  std::string text;
  for (const Square s : {m.from(), m.to()}) {
    text += char('a' + fileOf(s));
    text += char('1' + rankOf(s));
  }
  // Relies on the promotion types running knight, bishop, rook, queen.
  if (m.kind() == Move::Promotion) text += "nbrq"[m.promotion() - Knight];
  return text;
}

std::optional<Move> moveFromUci(const Position& pos, std::string_view text) {
  if (text.size() != 4 && text.size() != 5) return std::nullopt;
  for (const Move m : legalMoves(pos))
    if (moveToUci(m) == text) return m;
  return std::nullopt;
}

}  // namespace corvane
