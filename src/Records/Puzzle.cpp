/*
 * Builds a puzzle's goal sentence from its type code and, where that code is not decisive, from
 * the length of its move list.
 */
#include "Records/Puzzle.h"

#include <algorithm>
#include <cctype>

#include "Quillmarsh/language/LanguageDictionary.h"

namespace Chess::Puzzles {
namespace {

std::string replaceAll(std::string text, char from, const std::string& to) {
  std::string out;
  for (const char c : text) {
    if (c == from)
      out += to;
    else
      out += c;
  }
  return out;
}

}  // namespace

std::string Puzzle::getCompletionTypeString() const {
  std::string type;
  for (const char c : completionType) {
    // Dropping the carriage return and upper-casing lets "b1\r" match "B1" below.
    if (c != '\r') type += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  // The opponent moves first, so half the list is the player's share; four moves give 2, and so do
  // five.
  const std::string moves = std::to_string(engineMoves.size() / 2);
  if (type == "1" || type == "B1") return LanguageDictionary::get("check_mate_1_move");
  // The digit 2 in the translated text serves as the placeholder.
  if (type == "2" || type == "B2" || type == "M" || type == "BM")
    return replaceAll(LanguageDictionary::get("check_mate_2_moves"), '2', moves);
  if (engineMoves.size() == 2 || engineMoves.size() == 3) return LanguageDictionary::get("puzzle_overview_1");
  return replaceAll(LanguageDictionary::get("puzzle_overview_2"), '2', moves);
}

}  // namespace Chess::Puzzles
