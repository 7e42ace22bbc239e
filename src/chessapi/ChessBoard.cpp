/*
 * Keeps a playable position in step with the moves made on it. Legality questions go to
 * ChessPiecesMoves together with the en passant target and castling rights held here. Moves go
 * through playAt, which can test legality first, then lets applyWithoutCheckState update grid,
 * rights, target, side and counters, and recomputes the check state last. That cached state is
 * thus renewed by construction from a grid, setFen and playAt, but not by the plain setters. The
 * static functions at the end work on a piece list alone.
 */
#include "chessapi/ChessBoard.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "chessapi/ChessPiecesMoves.h"

namespace tarnlock {

namespace {

bool isCorner(Position pos) {
  return (pos.getX() == 0 || pos.getX() == 7) && (pos.getY() == 0 || pos.getY() == 7);
}

// The right that a rook standing in this corner stands for.
CastleState::state_t cornerRight(Position corner) {
  // Row 0 is Black's back rank, so a8 (0,0) maps to q and h8 (7,0) to k.
  if (corner.getY() == 0) return corner.getX() == 0 ? CastleState::state_t::q : CastleState::state_t::k;
  return corner.getX() == 0 ? CastleState::state_t::Q : CastleState::state_t::K;
}

}  // namespace

ChessBoard::ChessBoard() : ChessBoard(Fen::startpos()) {}

// On rejected text setFen returns before computing the check state, so it is computed here for the
// default members.
ChessBoard::ChessBoard(const Fen& fen) {
  if (!setFen(fen)) _kingCheckState = findKingCheckState();
}

// The check state is computed from the other members, so it must stay the last one declared in the
// class: members are initialised in declaration order.
ChessBoard::ChessBoard(const PieceGrid& board, bool isWhiteTurn, CastleState castleState, Position inPassing,
                       std::int32_t nPoorActionTurns, std::int32_t nTurn)
    : _board(board),
      _isWhiteTurn(isWhiteTurn),
      _castleState(castleState),
      _inPassing(inPassing),
      _nPoorActionTurns(nPoorActionTurns),
      _nTurn(nTurn),
      _kingCheckState(findKingCheckState()) {}

// Validation comes before the first assignment, so a rejected text leaves the position as it was.
// The check state comes last because it reads the new fields.
bool ChessBoard::setFen(const Fen& fen) {
  if (!Fen::IsValidFen(fen.toString(), true)) return false;
  _board = fen.getBoard();
  _isWhiteTurn = fen.isWhiteTurn();
  _castleState = fen.getCastleState();
  _inPassing = fen.getInPassing();
  _nPoorActionTurns = fen.getPoorActionTurns();
  _nTurn = fen.getNumTurns();
  _kingCheckState = findKingCheckState();
  return true;
}

Fen ChessBoard::getFen() const {
  return Fen(_board, _isWhiteTurn, _castleState, _inPassing, _nPoorActionTurns, _nTurn);
}

// Goes through the grid constructor, so the check state is computed afresh; a plain copy would
// carry over the cached one, even if a setter had made it stale.
ChessBoard ChessBoard::Clone() const {
  return ChessBoard(_board, _isWhiteTurn, _castleState, _inPassing, _nPoorActionTurns, _nTurn);
}

KingCheckState ChessBoard::findKingCheckState() const {
  PieceGrid grid = trialGrid();
  return ChessPiecesMoves::findKingCheckState(grid, _isWhiteTurn, _inPassing);
}

// Coordinates off the board give the empty piece, which applyWithoutCheckState relies on when it
// looks beside a pawn on the a or h file.
Piece ChessBoard::get(std::int32_t x, std::int32_t y) const {
  return ChessPiecesMoves::get(_board, Position(x, y));
}

ChessBoard::PieceMap ChessBoard::getPieces(bool isWhite) const {
  PieceMap pieces;
  for (Position pos = Position::first(); pos.isValid(); ++pos) {
    const Piece piece = get(pos);
    if (isWhite ? piece.isWhite() : piece.isBlack()) pieces.emplace_back(pos, piece);
  }
  return pieces;
}

ChessBoard::PieceMap ChessBoard::getPieces() const {
  PieceMap pieces;
  for (Position pos = Position::first(); pos.isValid(); ++pos) {
    const Piece piece = get(pos);
    if (piece.isWhite() || piece.isBlack()) pieces.emplace_back(pos, piece);
  }
  return pieces;
}

// Compares colour as well as kind and returns the first match in the order Position walks the
// board, or a default position if there is none.
Position ChessBoard::findPiece(Piece piece) const {
  for (Position pos = Position::first(); pos.isValid(); ++pos) {
    if (_board[static_cast<unsigned>(pos.getX())][static_cast<unsigned>(pos.getY())] == piece.get())
      return pos;
  }
  return {};
}

void ChessBoard::countPieces(std::int32_t& nQueenW, std::int32_t& nRookW, std::int32_t& nBishopW,
                             std::int32_t& nKnightW, std::int32_t& nPawnW, std::int32_t& nQueenB,
                             std::int32_t& nRookB, std::int32_t& nBishopB, std::int32_t& nKnightB,
                             std::int32_t& nPawnB) const {
  // Callers such as getScore pass uninitialised variables, so every counter has to be cleared
  // first.
  nQueenW = nRookW = nBishopW = nKnightW = nPawnW = 0;
  nQueenB = nRookB = nBishopB = nKnightB = nPawnB = 0;
  for (const auto& column : _board) {
    for (const Piece::Type code : column) {
      switch (code) {
        case Piece::QUEEN:
          ++nQueenW;
          break;
        case Piece::ROOK:
          ++nRookW;
          break;
        case Piece::BISHOP:
          ++nBishopW;
          break;
        case Piece::KNIGHT:
          ++nKnightW;
          break;
        case Piece::PAWN:
          ++nPawnW;
          break;
        case Piece::B_QUEEN:
          ++nQueenB;
          break;
        case Piece::B_ROOK:
          ++nRookB;
          break;
        case Piece::B_BISHOP:
          ++nBishopB;
          break;
        case Piece::B_KNIGHT:
          ++nKnightB;
          break;
        case Piece::B_PAWN:
          ++nPawnB;
          break;
        // Kings, empty squares and other codes are not counted.
        default:
          break;
      }
    }
  }
}

// Material balance in pawns, positive when White is ahead. A white queen against a black rook and
// knight gives 9 - 5 - 3 = 1.
std::int32_t ChessBoard::getScore() const {
  std::int32_t qW, rW, bW, nW, pW, qB, rB, bB, nB, pB;
  countPieces(qW, rW, bW, nW, pW, qB, rB, bB, nB, pB);
  return 9 * (qW - qB) + 5 * (rW - rB) + 3 * (bW + nW - bB - nB) + (pW - pB);
}

// The totals `white` and `black` include the kings, so counts(1, 2) means a bare king against a
// king with one other piece.
bool ChessBoard::isDrawByPiecesInsufficiency() const {
  const auto white = static_cast<std::int32_t>(getPieces(true).size());
  const auto black = static_cast<std::int32_t>(getPieces(false).size());
  std::int32_t qW, rW, bW, nW, pW, qB, rB, bB, nB, pB;
  countPieces(qW, rW, bW, nW, pW, qB, rB, bB, nB, pB);
  const auto counts = [&](std::int32_t w, std::int32_t b) { return white == w && black == b; };

  if (counts(1, 1)) return true;
  // With these totals the position is a draw when only bishops and knights accompany the kings: a
  // single queen, rook or pawn makes the sum nonzero.
  if (counts(1, 2) || counts(2, 1) || counts(2, 2) || counts(2, 3) || counts(3, 2)) {
    return qW + qB + rW + rB + pW + pB == 0;
  }
  // Against a bare king, two extra pieces draw only if both are knights; bishop and knight give a
  // sum of 1 and play goes on.
  if (counts(1, 3) || counts(3, 1)) return nW + nB == 2;
  return false;
}

Move ChessBoard::getMoveFromEngineString(const std::string& str) const {
  return Move::getMoveFromEngineString(str, _board, _isWhiteTurn);
}

std::vector<Position> ChessBoard::getLegalMovesAt(Position src) const {
  return getLegalMovesAtPreview(src, _isWhiteTurn);
}

// The castling rights are looked up for `isUserWhite`, not for the side to move, so a preview for
// the waiting side uses its own rights.
std::vector<Position> ChessBoard::getLegalMovesAtPreview(Position src, bool isUserWhite) const {
  PieceGrid grid = trialGrid();
  return ChessPiecesMoves::getLegalDestForPieceAt(src, grid, isUserWhite, _inPassing,
                                                  _castleState.canShortCastle(isUserWhite),
                                                  _castleState.canLongCastle(isUserWhite));
}

std::vector<Move> ChessBoard::getLegalMoves() const {
  PieceGrid grid = trialGrid();
  return ChessPiecesMoves::getLegalMoves(grid, _isWhiteTurn, _inPassing,
                                         _castleState.canShortCastle(_isWhiteTurn),
                                         _castleState.canLongCastle(_isWhiteTurn));
}

std::vector<Move> ChessBoard::getLegalMovesAttacking(Position dest, std::int32_t color) const {
  // Only the sign of `color` matters; zero falls back to the side to move.
  const bool isWhite = color == 0 ? _isWhiteTurn : color > 0;
  PieceGrid grid = trialGrid();
  return ChessPiecesMoves::getLegalMovesAttacking(dest, grid, isWhite, _inPassing,
                                                  _castleState.canShortCastle(isWhite),
                                                  _castleState.canLongCastle(isWhite));
}

// The two colour tests come first: an empty or off-board source belongs to neither side and is
// refused, as is a destination held by the mover's own piece, before the full legality test runs.
bool ChessBoard::canPlayAt(Position src, Position dest) const {
  const Piece moving = get(src);
  if (_isWhiteTurn ? !moving.isWhite() : !moving.isBlack()) return false;
  const Piece target = get(dest);
  if (_isWhiteTurn ? target.isWhite() : target.isBlack()) return false;
  PieceGrid grid = trialGrid();
  return ChessPiecesMoves::isLegalMove(grid, src, dest, _isWhiteTurn, _inPassing,
                                       _castleState.canShortCastle(_isWhiteTurn),
                                       _castleState.canLongCastle(_isWhiteTurn));
}

Move ChessBoard::getMove(Position src, Position dest, Piece promotion, bool checkIfCanPlatAt) const {
  // A refused move comes back as a default Move, not as an error.
  if (checkIfCanPlatAt && !canPlayAt(src, dest)) return {};
  Move move = ChessPiecesMoves::getMove(_board, src, dest);
  if (move.isTypePromotion()) {
    // An unsuitable choice, such as the default empty piece, becomes a queen of the side to move,
    // so a promotion is never left without a piece.
    move.setPiece(Move::isPromotionChoice(promotion) ? promotion : Piece(Piece::QUEEN, _isWhiteTurn));
  }
  return move;
}

bool ChessBoard::playAt(Position src, Position dest, Piece promotion, bool checkIfCanPlatAt) {
  if (checkIfCanPlatAt && !canPlayAt(src, dest)) return false;
  // Legality has been settled above if it was asked for, so both inner calls skip the check
  // instead of repeating it.
  return playAt(getMove(src, dest, promotion, false), false);
}

// The check state is refreshed only after the move has been applied, because it describes the side
// that is now to move.
bool ChessBoard::playAt(const Move& move, bool checkIfCanPlayAt) {
  if (checkIfCanPlayAt && !canPlayAt(move.getSrc(), move.getDest())) return false;
  if (!applyWithoutCheckState(move)) return false;
  _kingCheckState = findKingCheckState();
  return true;
}

// The grid changes first, and a refusal there returns before any other field is touched. The steps
// up to the turn change read _isWhiteTurn as the side that moved, so the flip must stay after
// them.
bool ChessBoard::applyWithoutCheckState(const Move& move) {
  if (!ChessPiecesMoves::applyMove(_board, move)) return false;

  const Piece piece = move.getPiece();
  const Piece killed = move.getKilled();
  const Position src = move.getSrc();
  const Position dest = move.getDest();

  if (piece.isKing()) {
    // Any king move, castling included, ends both of that side's rights.
    _castleState.remove(_isWhiteTurn ? CastleState::state_t::QK : CastleState::state_t::qk);
  } else if (piece.isRook() && isCorner(src)) {
    // The corner alone selects the right, whatever the rook's colour. Removing one that is already
    // gone has no effect.
    _castleState.remove(cornerRight(src));
  }
  // A rook captured at home costs its owner the right even though it never moved: a capture on h8
  // removes k.
  if (killed.isRook() && isCorner(dest)) _castleState.remove(cornerRight(dest));

  // Only a double step that an enemy pawn could take en passant leaves a target; every other move clears it.
  _inPassing = Position();
  if (piece.isPawn() && std::abs(dest.getY() - src.getY()) == 2) {
    const Piece enemyPawn(Piece::PAWN, !piece.isWhite());
    if (get(dest.withOffset(-1, 0)) == enemyPawn || get(dest.withOffset(1, 0)) == enemyPawn) {
      // The target is the square jumped over: e2 to e4 goes from row 6 to row 4 and gives row 5,
      // e3. Black's e7 to e5 goes from row 1 to row 3 and gives row 2, e6.
      _inPassing = Position(src.getX(), src.getY() + (dest.getY() < src.getY() ? -1 : 1));
    }
  }

  // The counters come from FEN text and may already stand at their largest value: they stop there.
  constexpr std::int32_t kCounterMax = std::numeric_limits<std::int32_t>::max();
  // The move number rises after Black's move only, so the side is read before it flips.
  if (!_isWhiteTurn && _nTurn < kCounterMax) ++_nTurn;
  _isWhiteTurn = !_isWhiteTurn;
  const bool capture = !killed.isEmpty();
  // Capping at one below the maximum before adding keeps the sum from overflowing: a counter
  // already at the maximum becomes max - 1 + 1 and stays there.
  _nPoorActionTurns = piece.isPawn() || capture ? 0 : std::min(_nPoorActionTurns, kCounterMax - 1) + 1;
  return true;
}

// Searches depth first and stops at the first line it accepts, so the result depends on the order
// of getLegalMoves and need not be the shortest mate.
bool ChessBoard::findMat(std::int32_t depth, std::int32_t isWhiteMat, std::vector<Move>& movesForMat) const {
  // A position that is already mate succeeds at any depth; otherwise running out of depth is a
  // failure.
  if (depth <= 0 || KingCheckStatsUtils::IsCheckedMate(_kingCheckState)) {
    return KingCheckStatsUtils::IsCheckedMate(_kingCheckState);
  }
  for (const Move& move : getLegalMoves()) {
    // Each move is tried on its own copy, so the next one starts from the same position. playAt
    // also refreshes the check state that the recursive call reads first.
    ChessBoard child(*this);
    child.playAt(move, false);
    if (!child.findMat(depth - 1, isWhiteMat, movesForMat)) continue;
    if (isWhiteMat < 0 || (isWhiteMat == 1) == child._isWhiteTurn) {
      // The last move is inserted first and earlier ones land in front of it as the recursion
      // unwinds, which leaves the line in playing order.
      movesForMat.insert(movesForMat.begin(), move);
      return true;
    }
  }
  return false;
}

std::string ChessBoard::toAscii() const {
  std::string text = "//   ┌──────────────────────────┐\n";
  for (std::int32_t row = 0; row < 8; ++row) {
    // Row 0 is printed first and labelled 8, so the diagram shows White at the bottom.
    text += "// " + std::to_string(8 - row) + " |";
    for (std::int32_t file = 0; file < 8; ++file) {
      const Piece piece = get(file, row);
      text += ' ';
      text += piece.isEmpty() ? '.' : piece.toChar();
      text += ' ';
    }
    text += "|\n";
  }
  text += "//   └──────────────────────────┘\n";
  text += "//     a  b  c  d  e  f  g  h  \n";
  return text;
}

// The result is an index into `pieces`, not a cell index on the board; -1 means no piece stands
// there.
std::int32_t ChessBoard::FindCellIndexByPosition(const PieceMap& pieces, Position pos) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].first == pos) return static_cast<std::int32_t>(i);
  }
  return -1;
}

std::vector<std::int32_t> ChessBoard::findCellIndexesByPiece(const PieceMap& pieces, Piece piece) {
  std::vector<std::int32_t> indexes;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].second == piece) indexes.push_back(static_cast<std::int32_t>(i));
  }
  return indexes;
}

// `numPiece` counts matches from zero. With two white rooks listed, 0 and 1 give their indexes,
// while 2 or a negative number gives -1.
std::int32_t ChessBoard::FindCellIndexByPiece(const PieceMap& pieces, Piece piece, std::int32_t numPiece) {
  const std::vector<std::int32_t> indexes = findCellIndexesByPiece(pieces, piece);
  if (numPiece < 0 || static_cast<std::size_t>(numPiece) >= indexes.size()) return -1;
  return indexes[static_cast<std::size_t>(numPiece)];
}

// A negative `n` is raised to 0 here and gives the first match, although FindCellIndexByPiece
// itself refuses negatives. No match gives a default position.
Position ChessBoard::FindPiecePositionFromPieces(const PieceMap& pieces, Piece piece, std::int32_t n) {
  const std::int32_t index = FindCellIndexByPiece(pieces, piece, n < 0 ? 0 : n);
  return index < 0 ? Position() : pieces[static_cast<std::size_t>(index)].first;
}

// Positions keep the order of `pieces`, and the result is empty if the piece does not occur.
std::vector<Position> ChessBoard::FindPiecePositionsFromPieces(const PieceMap& pieces, Piece piece) {
  std::vector<Position> positions;
  for (const std::int32_t index : findCellIndexesByPiece(pieces, piece)) {
    positions.push_back(pieces[static_cast<std::size_t>(index)].first);
  }
  return positions;
}

}  // namespace tarnlock
