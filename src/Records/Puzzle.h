#pragma once

#include <string>
#include <vector>

namespace Chess::Puzzles {

// One puzzle of the catalogue; screens share it by reference.
struct Puzzle {
  std::string id;
  int index = 0;  // absolute index in the catalogue
  std::string fen;
  std::vector<std::string> engineMoves;  // UCI move texts, the opponent's first
  int rating = 0;
  bool solved = false;
  std::string completionType;  // as read

  // The localised goal line shown above the board.
  std::string getCompletionTypeString() const;
};

}  // namespace Chess::Puzzles
