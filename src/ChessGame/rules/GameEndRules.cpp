#include "ChessGame/rules/GameEndRules.h"

#include "QmPlayerPrefs.h"
#include "chessapi/KingCheckState.h"

namespace {

constexpr int kRepetitions = 3;
constexpr int kMaxMenOfEvenEnding = 6;

}  // namespace

GameEndRules::DrawTurns GameEndRules::remoteDrawTurns() {
  return {QmPlayerPrefs::getNumTurnDraw(0), QmPlayerPrefs::getNumTurnDraw(1),
          QmPlayerPrefs::getNumTurnDraw(2)};
}

int GameEndRules::halfMoveLimit(const tarnlock::ChessBoard& board, const DrawTurns& turns) {
  std::int32_t qW, rW, bW, nW, pW, qB, rB, bB, nB, pB;
  board.countPieces(qW, rW, bW, nW, pW, qB, rB, bB, nB, pB);
  const int men = 2 + qW + rW + bW + nW + pW + qB + rB + bB + nB + pB;
  // Pawns of either side still have moves that restart the clock, so only a pawnless even ending is short.
  if (board.getScore() == 0 && pW + pB == 0 && men <= kMaxMenOfEvenEnding) return 2 * turns.evenEnding;
  return 2 * (qW + qB > 0 ? turns.withQueen : turns.withoutQueen);
}

std::string GameEndRules::repetitionKey(const tarnlock::Fen& fen) {
  return fen.getSection(0) + " " + fen.getSection(1);
}

GameEndRules::Verdict GameEndRules::decide(const tarnlock::ChessBoard& board,
                                           const std::vector<tarnlock::Fen>& positionsBefore, bool userWhite,
                                           const DrawTurns& turns) {
  const tarnlock::KingCheckState state = board.getKingCheckState();
  if (tarnlock::KingCheckStatsUtils::IsCheckedMate(state))
    return {board.isWhiteTurn() == userWhite ? YOU_LOSE : YOU_WIN, NONE};
  // The position on the board counts too: the game is drawn the moment a position stands for the third time.
  const std::string now = repetitionKey(board.getFen());
  int seen = 1;
  for (const tarnlock::Fen& fen : positionsBefore) seen += repetitionKey(fen) == now ? 1 : 0;
  if (seen >= kRepetitions) return {YOU_DRAW, REPETITION};
  if (board.getNPoorActionTurns() >= halfMoveLimit(board, turns)) return {YOU_DRAW, POOR_ACTION};
  if (board.isDrawByPiecesInsufficiency()) return {YOU_DRAW, LACK_OF_PIECE};
  if (tarnlock::KingCheckStatsUtils::IsPat(state)) return {YOU_DRAW, PAT};
  return {};
}
