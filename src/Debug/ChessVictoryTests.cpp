#include "Debug/ChessVictoryTests.h"

#include <fstream>

#include "Debug/QmProcess.h"
#include "platform/io/DataFolder.h"

namespace {

std::string placementAndSide(const std::string& fen) {
  const tarnlock::Fen record(fen);
  return record.getSection(0) + " " + record.getSection(1);
}

}  // namespace

const char* ChessVictoryTests::name(GameFinished result) {
  switch (result) {
    case YOU_WIN:
      return "YOU_WIN";
    case YOU_LOSE:
      return "YOU_LOSE";
    case YOU_DRAW:
      return "YOU_DRAW";
    default:
      return "NOT_FINISHED";
  }
}

ChessVictoryTests::GameFinished ChessVictoryTests::isGameFinished(const tarnlock::ChessBoard& board,
                                                                  const std::vector<std::string>& positions,
                                                                  std::string& reason) {
  const std::string now = placementAndSide(board.toFenString());
  int seen = 0;
  for (const std::string& fen : positions) seen += placementAndSide(fen) == now ? 1 : 0;
  if (seen >= 3) return reason = "position repetition", YOU_DRAW;
  if (board.isDrawByPiecesInsufficiency()) return reason = "lack of pieces", YOU_DRAW;
  if (board.getNPoorActionTurns() >= 100) return reason = "50 moves draw", YOU_DRAW;
  const tarnlock::KingCheckState state = board.getKingCheckState();
  if (tarnlock::KingCheckStatsUtils::IsCheckedMate(state)) {
    reason = "checkmate";
    return board.isWhiteTurn() ? YOU_LOSE : YOU_WIN;
  }
  if (tarnlock::KingCheckStatsUtils::IsPat(state)) return reason = "pat", YOU_DRAW;
  reason.clear();
  return NOT_FINISHED;
}

std::string ChessVictoryTests::playRandomGame(std::mt19937_64& random) {
  tarnlock::ChessBoard board;
  std::vector<std::string> positions;
  std::vector<std::string> plies;
  std::string reason;
  GameFinished result = NOT_FINISHED;
  while ((result = isGameFinished(board, positions, reason)) == NOT_FINISHED) {
    const std::vector<tarnlock::Move> moves = board.getLegalMoves();
    std::uniform_int_distribution<std::size_t> pick(0, moves.size() - 1);
    const tarnlock::Move move = moves[pick(random)];
    board.playAt(move, false);
    positions.push_back(board.toFenString());
    plies.push_back(move.toString() + " " + positions.back() + "\n");
  }
  std::string record;
  for (std::size_t i = 0; i < 3 && i < plies.size(); ++i) record += plies[plies.size() - 1 - i];
  return record + name(result) + " " + reason + "\n\n";
}

bool ChessVictoryTests::run(std::uint64_t seed) {
  const std::string folder = outputFolder.empty() ? platform::DataFolder::path().string() : outputFolder;
  std::ofstream out(QmProcess::joinPath(folder, fileName), append ? std::ios::app : std::ios::trunc);
  if (!out) return false;
  std::mt19937_64 random(seed);
  for (nIterations = 0; nIterations < nIterationsMax; ++nIterations) out << playRandomGame(random);
  return static_cast<bool>(out.flush());
}
