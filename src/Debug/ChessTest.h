#pragma once

#include <istream>
#include <optional>
#include <string>

#include "Debug/QmProcess.h"

// The move-generation check: for each FEN line of a positions file, the rules library's legal moves are
// compared with those a UCI engine lists ("go perft 1"). Stops at the first line that differs.
class ChessTest {
 public:
  struct Result {
    int linesChecked = 0;
    std::optional<std::string> failure;  // "Invalid moves for line N : FEN", with both lists
  };

  explicit ChessTest(QmProcess& engine) : _process(engine) {}
  // Lines whose number (from 1) is below `nLineSkip` are skipped.
  Result run(std::istream& positions, int nLineSkip = 0);

  // The moves a UCI engine lists for a FEN, sorted; none when its output ended first.
  std::optional<std::string> engineMoves(const std::string& fen);
  static std::string libraryMoves(const std::string& fen);

 private:
  QmProcess& _process;
};
