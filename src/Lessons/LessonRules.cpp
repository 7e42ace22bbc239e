// The rules of an exercise: the victory tests, the computer's answer and the capture exchange. Each works
// on copies of the position it is given and keeps nothing between calls.
#include <algorithm>

#include "Lessons/LessonsXml.h"
#include "chessapi/ChessPiecesMoves.h"

namespace {

using tarnlock::ChessBoard;
using tarnlock::ChessPiecesMoves;
using tarnlock::KingCheckState;
using tarnlock::Move;
using tarnlock::Piece;
using tarnlock::PieceGrid;
using tarnlock::Position;

// The movement of one piece on a raw grid, without castling, forced pawn diagonals or king safety.
bool reaches(const PieceGrid& grid, Piece piece, Position src, Position dest) {
  return ChessPiecesMoves::isDynamicMove(grid, piece, src, dest, Position(), false, false, false);
}

KingCheckState blackCheckState(const ChessBoard& board) {
  PieceGrid grid = board.getBoard();
  return ChessPiecesMoves::findKingCheckState(grid, false, Position());
}

bool hasStar(const ChessBoard& board) {
  const ChessBoard::PieceMap black = board.getBlack();
  return std::any_of(black.begin(), black.end(),
                     [](const auto& entry) { return entry.second.toInt() == Piece::STAR; });
}

// 1 on the castling the goal asks for; else play on while White may still castle, lost once it cannot.
int castleGoal(const ChessBoard& board, bool reached) {
  if (reached) return 1;
  return board.getCastleState().canCastle(true) ? 0 : -1;
}

}  // namespace

// iMove is the zero-based place of the move among the moves counted in the attempt; only the
// puzzle goal uses it. The answer is 1 for won, 0 for play on and -1 for lost, and it is given
// before the computer replies.
int LessonsXml::victory(VictoryType type, const ChessBoard& boardAfterMove, const Move& move,
                        const Exercise& exercise, int iMove) {
  switch (type) {
    case VictoryType::eat_all:
      return victory_eat_all(boardAfterMove);
    case VictoryType::escape_threat:
      return victory_escape_threat(boardAfterMove);
    case VictoryType::defend:
      return victory_defend(boardAfterMove);
    case VictoryType::check1:
      return victory_check1(boardAfterMove);
    case VictoryType::check_mate:
      return victory_check_mate(boardAfterMove);
    case VictoryType::move:
      return 1;
    case VictoryType::eat_stars:
      return victory_eat_stars(boardAfterMove);
    case VictoryType::castle:
      return victory_castle(boardAfterMove, move);
    case VictoryType::king_castle:
      return victory_king_castle(boardAfterMove, move);
    case VictoryType::queen_castle:
      return victory_queen_castle(boardAfterMove, move);
    case VictoryType::puzzle:
      return victory_puzzle(boardAfterMove, move, exercise, iMove);
  }
  return 0;
}

// Here iMove is the place of the answer, one past the move just judged: after the first move
// LessonSession passes 0 to victory and 1 to this method.
std::optional<Move> LessonsXml::opponent(OpponentType type, const ChessBoard& boardAfterMove,
                                         const Exercise& exercise, int iMove) {
  switch (type) {
    case OpponentType::punish:
      return opponent_punish(boardAfterMove);
    case OpponentType::puzzle:
      return opponent_puzzle(boardAfterMove, exercise, iMove);
    case OpponentType::none:
    case OpponentType::random:
      break;
  }
  return std::nullopt;
}

int LessonsXml::victory_eat_all(const ChessBoard& board) {
  return board.getBlack().empty() ? 1 : 0;
}

// One attacked white piece is enough to lose, whether or not it is defended; the answer is never
// 0, so a single move decides.
int LessonsXml::victory_escape_threat(const ChessBoard& board) {
  for (const auto& [square, piece] : board.getWhite())
    if (ChessPiecesMoves::isDynamicAttackedPosition(board.getBoard(), true, square, false)) return -1;
  return 1;
}

// Compares, for each white piece, the black pieces that can take it with the white pieces that can
// take back. Two attackers against one defender leave 2 - 1 = 1 and lose; two against two leave 0
// and pass. Piece values play no part.
int LessonsXml::victory_defend(const ChessBoard& board) {
  const ChessBoard::PieceMap white = board.getWhite();
  const ChessBoard::PieceMap black = board.getBlack();
  const PieceGrid& grid = board.getBoard();
  for (const auto& [dest, target] : white) {
    int attackers = 0;
    Move capture;
    for (const auto& [square, piece] : black) {
      if (!reaches(grid, piece, square, dest)) continue;
      ++attackers;
      capture = ChessPiecesMoves::getMove(grid, square, dest);
    }
    if (attackers == 0) continue;
    // Defenders are counted after one capture has been made on a scratch grid, because taking back
    // is a move onto a square held by Black. With several attackers the capture used is that of
    // the last one found.
    PieceGrid taken = grid;
    ChessPiecesMoves::applyMove(taken, capture);
    int defenders = 0;
    for (const auto& [square, piece] : white)
      if (square != dest && reaches(taken, piece, square, dest)) ++defenders;
    if (attackers - defenders >= 1) return -1;
  }
  return 1;
}

int LessonsXml::victory_check1(const ChessBoard& board) {
  const KingCheckState state = blackCheckState(board);
  return state == KingCheckState::BLACK_KING_CHECKED || state == KingCheckState::BLACK_KING_CHECKED_MATE ? 1
                                                                                                         : -1;
}

int LessonsXml::victory_check_mate(const ChessBoard& board) {
  return blackCheckState(board) == KingCheckState::BLACK_KING_CHECKED_MATE ? 1 : -1;
}

int LessonsXml::victory_eat_stars(const ChessBoard& board) {
  return hasStar(board) ? 0 : 1;
}

int LessonsXml::victory_castle(const ChessBoard& board, const Move& move) {
  return castleGoal(board, move.isTypeCastle());
}

int LessonsXml::victory_king_castle(const ChessBoard& board, const Move& move) {
  return castleGoal(board, move.isTypeShortCastle());
}

int LessonsXml::victory_queen_castle(const ChessBoard& board, const Move& move) {
  return castleGoal(board, move.isTypeLongCastle());
}

// Both sides' moves of the line come through here. With three scripted moves, a match at place 0
// or 1 answers 0 and one at place 2 answers 1. Only the two squares are compared, not the piece a
// pawn turns into.
int LessonsXml::victory_puzzle(const ChessBoard&, const Move& move, const Exercise& exercise, int iMove) {
  // A move past the end of the line is no move of it.
  if (iMove < 0 || iMove >= static_cast<int>(exercise.moves.size())) return -1;
  const ScriptedMove& expected = exercise.moves[static_cast<std::size_t>(iMove)];
  if (move.getSrc() != expected.from || move.getDest() != expected.to) return -1;
  return iMove + 1 == static_cast<int>(exercise.moves.size()) ? 1 : 0;
}

// Black starts the exchange at a score of 0, so a negative result means it comes out ahead. The
// first such white piece in map order is taken, not the most valuable one.
std::optional<Move> LessonsXml::opponent_punish(const ChessBoard& board) {
  for (const auto& [square, piece] : board.getWhite()) {
    const auto [score, capture] = getThreatScore(board, square, false, 0);
    if (score < 0) return capture;
  }
  return std::nullopt;
}

std::optional<Move> LessonsXml::opponent_puzzle(const ChessBoard& board, const Exercise& exercise,
                                                int iMove) {
  // After Black's own scripted move it is White's turn, so nothing is answered and the user goes
  // on.
  if (iMove < 0 || iMove >= static_cast<int>(exercise.moves.size()) || board.isWhiteTurn())
    return std::nullopt;
  const ScriptedMove& scripted = exercise.moves[static_cast<std::size_t>(iMove)];
  // An illegal scripted move gives the invalid move; the shipped lines are tested to be legal.
  return board.getMove(scripted.from, scripted.to, Piece::Queen().withColor(board.isWhiteTurn()), true);
}

// Plays out the captures on dest in turn, White choosing the highest score and Black the lowest.
// With a white piece counted 5 taken by a black one counted -3, the score goes 0 - 5 = -5, and
// White's recapture makes it -5 + 3 = -2: still a gain for Black. Each capture removes a piece, so
// the recursion ends.
std::pair<int, std::optional<Move>> LessonsXml::getThreatScore(const ChessBoard& board, Position dest,
                                                               bool whiteTurn, int score) {
  std::optional<int> best;
  std::optional<Move> bestCapture;
  for (const auto& [square, piece] : board.getPieces(whiteTurn)) {
    if (!reaches(board.getBoard(), piece, square, dest)) continue;
    ChessBoard copy = board.Clone();
    // The legality test asks for the capturing side to be the one to move.
    copy.setWhiteTurn(whiteTurn);
    // The reaches test ignores king safety, so a pinned piece is dropped only here.
    if (!copy.canPlayAt(square, dest)) continue;
    const int taken = copy.get(dest).getCPValue();
    const Move capture = ChessPiecesMoves::getMove(copy.getBoard(), square, dest);
    copy.playAt(capture, false);
    const int reply = getThreatScore(copy, dest, !whiteTurn, score - taken).first;
    if (!best || (whiteTurn ? reply > *best : reply < *best)) {
      best = reply;
      bestCapture = capture;
    }
  }
  // No legal capture: the exchange ends with the score handed in.
  if (!best) return {score, std::nullopt};
  return {*best, bestCapture};
}
