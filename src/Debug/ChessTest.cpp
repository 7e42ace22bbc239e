/*
 * Checks the rules library against an engine by turning each side's legal moves into one sorted,
 * space-separated string, so that the order in which they were listed does not matter. run() reads
 * the positions and stops at the first that is unusable, differs or gets no answer. The engine
 * process must already be started, since nothing here does so.
 */
#include "Debug/ChessTest.h"

#include <algorithm>
#include <vector>

#include "chessapi/ChessBoard.h"
#include "chessapi/EnginePositionCheck.h"

namespace {

std::string joined(std::vector<std::string> moves) {
  std::sort(moves.begin(), moves.end());
  std::string text;
  for (const std::string& m : moves) text += (text.empty() ? "" : " ") + m;
  return text;
}

}  // namespace

std::string ChessTest::libraryMoves(const std::string& fen) {
  const tarnlock::ChessBoard board{tarnlock::Fen(fen)};
  std::vector<std::string> moves;
  for (const tarnlock::Move& m : board.getLegalMoves()) moves.push_back(m.toEngineString());
  return joined(moves);
}

std::optional<std::string> ChessTest::engineMoves(const std::string& fen) {
  if (!_process.write("position fen " + fen) || !_process.write("go perft 1")) return std::nullopt;
  std::vector<std::string> moves;
  // The answer holds one empty line; more empty reads mean the engine went quiet or away.
  for (int emptyReads = 0; emptyReads < 3;) {
    // Each read waits up to 30 seconds, so a silent engine that stays alive is given up after
    // about 90.
    const std::string line = _process.readLine(30000);
    if (line.empty()) {
      ++emptyReads;
      continue;
    }
    // Returning a list only at this closing line keeps a half-read answer from being compared.
    if (line.rfind("Nodes searched", 0) == 0) return joined(moves);
    const auto colon = line.find(':');
    // A move line looks like "e2e4: 1", with the colon at 4, or "e7e8q: 1" for a promotion, with
    // the colon at 5.
    if (colon != std::string::npos && colon >= 4 && colon <= 5) moves.push_back(line.substr(0, colon));
  }
  return std::nullopt;
}

ChessTest::Result ChessTest::run(std::istream& positions, int nLineSkip) {
  Result result;
  int nLine = 0;
  for (std::string fen; std::getline(positions, fen);) {
    ++nLine;
    // Blank and skipped lines still count in nLine, so the number in a failure matches the file.
    if (nLine < nLineSkip || fen.empty()) continue;
    // Only what an engine may be given reaches it.
    if (!tarnlock::IsEngineSafeFen(fen)) {
      result.failure = "Unusable position on line " + std::to_string(nLine) + " : " + fen;
      return result;
    }
    const std::string ours = libraryMoves(fen);
    const std::optional<std::string> theirs = engineMoves(fen);
    ++result.linesChecked;
    if (!theirs || *theirs != ours) {
      result.failure = "Invalid moves for line " + std::to_string(nLine) + " : " + fen +
                       "\n  rules:  " + ours + "\n  engine: " + theirs.value_or("(no answer)");
      return result;
    }
  }
  return result;
}
