#pragma once

#include <optional>
#include <random>
#include <string>

#include "chessapi/ChessBoard.h"

namespace sablecrest {

// The position the stream's last "position" command set up, kept by the rules library so that the stream
// can check it before the engine program sees it and can play a legal move of its own there.
class TrackedPosition {
 public:
  // Reads "position startpos|fen FEN [moves M...]". False, keeping nothing, when the FEN is not one the
  // program can take (see IsEngineSafeFen) or a move is not legal in turn.
  bool set(const std::string& command);
  bool isSet() const { return _board.has_value(); }
  void clear() { _board.reset(); }

  // A uniformly drawn legal move in UCI text, "0000" when there is none or no position is set.
  std::string randomLegalMove(std::mt19937_64& random) const;

 private:
  std::optional<tarnlock::ChessBoard> _board;
};

}  // namespace sablecrest
