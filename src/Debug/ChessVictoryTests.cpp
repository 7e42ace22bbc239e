/*
 * Plays random games to their end and writes down how each one ended. run() seeds one generator
 * and passes it from game to game, while playRandomGame() asks isGameFinished() for a verdict
 * before every move. The code records the verdicts without judging whether they are right.
 */
#include "Debug/ChessVictoryTests.h"

#include <fstream>

#include "Debug/QmProcess.h"
#include "platform/io/DataFolder.h"

const char* ChessVictoryTests::name(GameFinished result) {
  switch (result) {
    case GameEndRules::YOU_WIN:
      return "YOU_WIN";
    case GameEndRules::YOU_LOSE:
      return "YOU_LOSE";
    case GameEndRules::YOU_DRAW:
      return "YOU_DRAW";
    default:
      return "NOT_FINISHED";
  }
}

const char* ChessVictoryTests::reasonText(GameEndRules::DrawReason reason) {
  switch (reason) {
    case GameEndRules::PAT:
      return "pat";
    case GameEndRules::LACK_OF_PIECE:
      return "lack of pieces";
    case GameEndRules::POOR_ACTION:
      return "50 moves draw";
    case GameEndRules::REPETITION:
      return "position repetition";
    case GameEndRules::AGREEMENT:
      return "agreement";
    default:
      return "";
  }
}

// A win or a loss is reported as "checkmate"; for the other results the text comes from the draw
// reason. The reason is overwritten on every call, so after the loop in playRandomGame() it
// belongs to the final position.
ChessVictoryTests::GameFinished ChessVictoryTests::isGameFinished(
    const tarnlock::ChessBoard& board, const std::vector<tarnlock::Fen>& positionsBefore,
    std::string& reason) {
  const GameEndRules::Verdict verdict =
      GameEndRules::decide(board, positionsBefore, true, GameEndRules::remoteDrawTurns());
  const bool mate = verdict.result == GameEndRules::YOU_WIN || verdict.result == GameEndRules::YOU_LOSE;
  reason = mate ? "checkmate" : reasonText(verdict.drawReason);
  return verdict.result;
}

std::string ChessVictoryTests::playRandomGame(std::mt19937_64& random) {
  tarnlock::ChessBoard board;
  std::vector<tarnlock::Fen> positions;
  std::vector<std::string> plies;
  std::string reason;
  GameFinished result = GameEndRules::NOT_FINISHED;
  while ((result = isGameFinished(board, positions, reason)) == GameEndRules::NOT_FINISHED) {
    const std::vector<tarnlock::Move> moves = board.getLegalMoves();
    // Needs at least one legal move: with an empty list, size() - 1 would wrap round to a huge
    // index. The loop therefore relies on the verdict ending the game in mate and stalemate.
    std::uniform_int_distribution<std::size_t> pick(0, moves.size() - 1);
    const tarnlock::Move move = moves[pick(random)];
    // Stored before the move is played, so the list holds the earlier positions and not the one
    // being judged.
    positions.push_back(board.getFen());
    board.playAt(move, false);
    plies.push_back(move.toString() + " " + board.toFenString() + "\n");
  }
  std::string record;
  // With 5 plies this takes entries 4, 3 and 2; a shorter game gives what it has.
  for (std::size_t i = 0; i < 3 && i < plies.size(); ++i) record += plies[plies.size() - 1 - i];
  return record + name(result) + " " + reason + "\n\n";
}

bool ChessVictoryTests::run(std::uint64_t seed) {
  const std::string folder = outputFolder.empty() ? platform::DataFolder::path().string() : outputFolder;
  std::ofstream out(QmProcess::joinPath(folder, fileName), append ? std::ios::app : std::ios::trunc);
  if (!out) return false;
  std::mt19937_64 random(seed);
  for (nIterations = 0; nIterations < nIterationsMax; ++nIterations) out << playRandomGame(random);
  // Flushing before the test lets a failed write show in the return value.
  return static_cast<bool>(out.flush());
}
