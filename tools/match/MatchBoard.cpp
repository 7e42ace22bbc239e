/*
 * Plays moves given as engine text and judges whether the game is over. play looks the text up
 * among the legal moves and counts how often the resulting position has stood; ending combines
 * that count with what the board reports. Both parts live in State, defined here so that the
 * header does not need the chess library.
 */
#include "MatchBoard.h"

#include <map>

#include "chessapi/ChessBoard.h"

namespace match {

struct MatchBoard::State {
  tarnlock::ChessBoard board;
  // How often each position (placement, side to move, castling rights, en-passant target) has stood.
  std::map<std::string, int> seen;
  int repetitionsNow = 1;
};

namespace {

// Uses the first four FEN fields only. The full-move number at the end grows during the game, so
// with it no position would ever match an earlier one.
std::string repetitionKey(const tarnlock::ChessBoard& board) {
  const tarnlock::Fen fen = board.getFen();
  return fen.getSection(0) + ' ' + fen.getSection(1) + ' ' + fen.getSection(2) + ' ' + fen.getSection(3);
}

}  // namespace

const char* describeEnding(Ending ending) {
  switch (ending) {
    case Ending::None:
      return "not over";
    case Ending::Checkmate:
      return "checkmate";
    case Ending::Stalemate:
      return "stalemate";
    case Ending::Repetition:
      return "threefold repetition";
    case Ending::FiftyMoves:
      return "fifty-move rule";
    case Ending::InsufficientMaterial:
      return "insufficient material";
  }
  return "?";
}

MatchBoard::MatchBoard() : state_(std::make_unique<State>()) {
  // The start position counts as having stood once: after g1f3 g8f6 f3g1 f6g8 its count is 2.
  state_->seen[repetitionKey(state_->board)] = 1;
}

// Defined here because the unique_ptr can only destroy State where the type is complete.
MatchBoard::~MatchBoard() = default;
// Copies the whole state, so that the two boards can play on independently.
MatchBoard::MatchBoard(const MatchBoard& other) : state_(std::make_unique<State>(*other.state_)) {}
MatchBoard& MatchBoard::operator=(const MatchBoard& other) {
  *state_ = *other.state_;
  return *this;
}

bool MatchBoard::play(const std::string& uciMove) {
  for (const tarnlock::Move& legal : state_->board.getLegalMoves()) {
    if (legal.toEngineString() != uciMove) continue;
    if (!state_->board.playAt(legal, false)) return false;
    // A position not seen before enters the map at 0 and becomes 1 here.
    state_->repetitionsNow = ++state_->seen[repetitionKey(state_->board)];
    return true;
  }
  return false;
}

bool MatchBoard::whiteToMove() const {
  return state_->board.isWhiteTurn();
}

Ending MatchBoard::ending() const {
  const tarnlock::ChessBoard& board = state_->board;
  // Tested before the draws, so a mating move wins even when it also brings the turn count to 100.
  if (board.getLegalMoves().empty()) {
    return tarnlock::KingCheckStatsUtils::IsCheckedMate(board.getKingCheckState()) ||
                   tarnlock::KingCheckStatsUtils::IsChecked(board.getKingCheckState())
               ? Ending::Checkmate
               : Ending::Stalemate;
  }
  if (board.isDrawByPiecesInsufficiency()) return Ending::InsufficientMaterial;
  if (board.getNPoorActionTurns() >= 100) return Ending::FiftyMoves;
  if (state_->repetitionsNow >= 3) return Ending::Repetition;
  return Ending::None;
}

}  // namespace match
