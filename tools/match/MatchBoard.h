#pragma once
// The referee's board: plays UCI move texts from the standard start and says when the game is over.

#include <memory>
#include <string>

namespace match {

enum class Ending { None, Checkmate, Stalemate, Repetition, FiftyMoves, InsufficientMaterial };

const char* describeEnding(Ending ending);

class MatchBoard {
 public:
  MatchBoard();
  ~MatchBoard();
  MatchBoard(const MatchBoard& other);
  MatchBoard& operator=(const MatchBoard& other);

  // Plays the move if it is legal here; false (and nothing changes) otherwise.
  bool play(const std::string& uciMove);
  bool whiteToMove() const;
  Ending ending() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace match
