// Legal-move lists and the check state.
//
// Each piece's pseudo-legal destinations are generated as a set of cell-index bits and filtered by what the
// king-safety test would answer: the checks and pins against the own king are found once per position, so
// ordinary moves need no trial play. En passant and castling, where a move changes more than two squares,
// go through the full king-safety test. Reading a destination set from its lowest bit up gives board order.

#include <bit>
#include <cstdlib>

#include "chessapi/AttackTest.h"
#include "chessapi/BoardGeometry.h"
#include "chessapi/ChessPiecesMoves.h"

namespace tarnlock {

using namespace geometry;

namespace {

constexpr SquareSet AllSquares = ~SquareSet{0};

// The row a pawn must stand on to capture en passant: the fifth rank for White, the fourth for
// Black, with row 0 being the eighth rank.
constexpr int enPassantRow(bool isWhite) { return isWhite ? 3 : 4; }
constexpr int lastRow(bool isWhite) { return isWhite ? 0 : 7; }

// What the own king's situation allows the other pieces: where they may land, and the lines pinned ones keep.
struct KingShield {
  int checkers = 0;
  // Squares where a piece other than the king may land: all without a check, the checking line
  // with one checker, none with two or more.
  SquareSet evasions = AllSquares;
  SquareSet pinned = 0;
  int pinCount = 0;
  // Eight slots are enough because each of the eight rays from the king yields at most one pin.
  std::array<std::int8_t, 8> pinnedSquare{};
  std::array<SquareSet, 8> pinLine{};

  SquareSet lineOf(int square) const {
    for (int i = 0; i < pinCount; ++i) {
      if (pinnedSquare[static_cast<unsigned>(i)] == square) return pinLine[static_cast<unsigned>(i)];
    }
    return AllSquares;
  }
};

// A single check can be met by landing on one of the given squares. With a second checker no one
// landing answers both, so the set becomes empty and only king moves remain.
void addChecker(KingShield& shield, SquareSet blockOrCapture) {
  ++shield.checkers;
  shield.evasions = shield.checkers == 1 ? blockOrCapture : 0;
}

// Walks outward from the king along each ray, then looks for knights, a king and pawns at the
// squares from which they would attack. With a white king on e1 and a black rook on e8, an empty
// file gives a check with the line e2 to e8; a lone white piece on e4 is instead pinned to that
// line.
KingShield findKingShield(const PieceGrid& board, bool isWhite, int king) {
  KingShield shield;
  if (king < 0) return shield;  // a missing king is never attacked
  const bool enemyIsWhite = !isWhite;
  const int enemyQueen = codeOf(Piece::QUEEN, enemyIsWhite);

  const auto& rays = Rays[static_cast<unsigned>(king)];
  for (unsigned d = 0; d < rays.size(); ++d) {
    const int slider = codeOf(isDiagonalRay(static_cast<int>(d)) ? Piece::BISHOP : Piece::ROOK, enemyIsWhite);
    const SquareList& ray = rays[d];
    SquareSet line = 0;
    int shieldingPiece = -1;
    for (int i = 0; i < ray.count; ++i) {
      const int square = ray.squares[static_cast<unsigned>(i)];
      const int code = codeAt(board, square);
      // Added before the occupancy test so that the line includes the attacker's own square, which
      // makes capturing it a valid answer. The king's square is not part of it.
      line |= bit(square);
      if (!isPieceCode(code)) continue;
      const bool attacks = code == slider || code == enemyQueen;
      // The first own piece may be pinned, so the walk goes on behind it. A second own piece fails
      // this test and ends the ray without a pin.
      if (shieldingPiece < 0 && isAllyCode(code, isWhite)) {
        shieldingPiece = square;
        continue;
      }
      if (attacks && shieldingPiece < 0) addChecker(shield, line);
      if (attacks && shieldingPiece >= 0) {
        shield.pinned |= bit(shieldingPiece);
        shield.pinnedSquare[static_cast<unsigned>(shield.pinCount)] = static_cast<std::int8_t>(shieldingPiece);
        shield.pinLine[static_cast<unsigned>(shield.pinCount++)] = line;
      }
      break;
    }
  }

  // Nothing can be put in between for these attackers, so the only square that answers the check
  // is the attacker's own.
  const auto checkFrom = [&](const SquareList& squares, int attackerCode) {
    for (int i = 0; i < squares.count; ++i) {
      const int square = squares.squares[static_cast<unsigned>(i)];
      if (codeAt(board, square) == attackerCode) addChecker(shield, bit(square));
    }
  };
  checkFrom(KnightTargets[static_cast<unsigned>(king)], codeOf(Piece::KNIGHT, enemyIsWhite));
  checkFrom(KingTargets[static_cast<unsigned>(king)], codeOf(Piece::KING, enemyIsWhite));

  // Enemy pawns that attack the king stand one row ahead of it, in the direction our own pawns
  // move. For a white king on e1 these are d2 and f2.
  const int pawnRow = rowOf(king) + Piece::getPawnDirection(isWhite);
  if (pawnRow >= 0 && pawnRow < 8) {
    const int enemyPawn = codeOf(Piece::PAWN, enemyIsWhite);
    for (const int file : {fileOf(king) - 1, fileOf(king) + 1}) {
      if (file >= 0 && file < 8 && codeAt(board, squareAt(file, pawnRow)) == enemyPawn) {
        addChecker(shield, bit(squareAt(file, pawnRow)));
      }
    }
  }
  return shield;
}

SquareSet steps(const PieceGrid& board, bool isWhite, const SquareList& targets) {
  SquareSet set = 0;
  for (int i = 0; i < targets.count; ++i) {
    const int square = targets.squares[static_cast<unsigned>(i)];
    if (!isAllyCode(codeAt(board, square), isWhite)) set |= bit(square);
  }
  return set;
}

// The ray indices are inclusive: 0 to 3 are the rook's directions, 4 to 7 the bishop's. An own
// piece ends a ray before its square, an enemy piece after it.
SquareSet slides(const PieceGrid& board, bool isWhite, int src, unsigned firstRay, unsigned lastRay) {
  SquareSet set = 0;
  const auto& rays = Rays[static_cast<unsigned>(src)];
  for (unsigned d = firstRay; d <= lastRay; ++d) {
    const SquareList& ray = rays[d];
    for (int i = 0; i < ray.count; ++i) {
      const int square = ray.squares[static_cast<unsigned>(i)];
      const int code = codeAt(board, square);
      if (isAllyCode(code, isWhite)) break;
      set |= bit(square);
      if (isPieceCode(code)) break;
    }
  }
  return set;
}

// A pawn's pushes and captures; the en-passant capture is returned apart because it needs the full test.
SquareSet pawnSteps(const PieceGrid& board, bool isWhite, int src, int inPassing, int& enPassant) {
  SquareSet set = 0;
  enPassant = -1;
  const int d = Piece::getPawnDirection(isWhite);
  const int file = fileOf(src);
  const int row = rowOf(src) + d;
  if (row < 0 || row > 7) return set;
  const int oneStep = squareAt(file, row);
  if (!isPieceCode(codeAt(board, oneStep))) {
    set |= bit(oneStep);
    // A row is eight cells, so a white pawn on e2 (cell 52) steps to 44 and then 36. This is
    // nested in the one-step case so that no pawn jumps over a piece, and the first-line test
    // comes before the read so that the cell is on the board.
    const int twoSteps = oneStep + 8 * d;
    if (rowOf(src) == Piece::getPawnFirstLine(isWhite) && !isPieceCode(codeAt(board, twoSteps))) {
      set |= bit(twoSteps);
    }
  }
  for (const int target : {file + 1, file - 1}) {
    if (target < 0 || target > 7) continue;
    const int square = squareAt(target, row);
    const int code = codeAt(board, square);
    // En passant needs the target square empty and the enemy pawn beside the capturing one. For a
    // white pawn on e5 and target d6, that pawn stands on d5. An absent target is -1 and matches
    // no square.
    if (isEnemyCode(code, isWhite)) {
      set |= bit(square);
    } else if (square == inPassing && rowOf(src) == enPassantRow(isWhite) && !isPieceCode(code) &&
               codeAt(board, squareAt(target, rowOf(src))) == codeOf(Piece::PAWN, !isWhite)) {
      enPassant = square;
    }
  }
  return set;
}

// One position's generation state. The shield is computed from the grid at the start, so it holds
// only while the grid keeps that position; isSafe changes the grid for a moment but restores it.
struct Generation {
  PieceGrid& board;
  bool isWhite;
  int inPassing;
  bool canKingCastle;
  bool canQueenCastle;
  Position king;
  KingShield shield;

  bool isSafe(int src, int dest) const {
    return ChessPiecesMoves::isKingSafeAfterMove(board, isWhite, positionOf(src), positionOf(dest), king);
  }

  SquareSet kingDestinations(int src) const {
    SquareSet legal = 0;
    // The shield describes only what other pieces may do, so each square the king could step to
    // gets its own attack test.
    for (SquareSet candidates = steps(board, isWhite, KingTargets[static_cast<unsigned>(src)]); candidates;) {
      const int dest = popLowest(candidates);
      if (!attackTest::isAttacked(board, dest, isWhite, false, src)) legal |= bit(dest);
    }
    if (!canKingCastle && !canQueenCastle) return legal;
    const Position from = positionOf(src);
    // Files 2 and 6 are the c and g files where a castling king lands. The distance test below
    // leaves out plain steps, such as f1 to g1, which the loop above has already judged.
    for (const int file : {2, 6}) {
      const Position to(file, from.getY());
      if (ChessPiecesMoves::isKingDynamicMove(board, isWhite, from, to, canKingCastle, canQueenCastle) &&
          std::abs(file - from.getX()) == 2 && isSafe(src, to.toCellIndex())) {
        legal |= bit(to.toCellIndex());
      }
    }
    return legal;
  }

  SquareSet destinations(int src) const {
    const int kind = Piece::kindOf(codeAt(board, src));
    // The king must leave before the masks below: it escapes a check by moving away, not by
    // landing on the checking line.
    if (kind == Piece::KING) return kingDestinations(src);
    SquareSet pseudo = 0;
    int enPassant = -1;
    switch (kind) {
      case Piece::PAWN: pseudo = pawnSteps(board, isWhite, src, inPassing, enPassant); break;
      case Piece::KNIGHT: pseudo = steps(board, isWhite, KnightTargets[static_cast<unsigned>(src)]); break;
      case Piece::BISHOP: pseudo = slides(board, isWhite, src, 4, 7); break;
      case Piece::ROOK: pseudo = slides(board, isWhite, src, 0, 3); break;
      case Piece::QUEEN: pseudo = slides(board, isWhite, src, 0, 7); break;
      default: return 0;
    }
    // Both masks apply together, so a pinned piece can answer a check only on a square that is on
    // both lines. A pinned knight is left with nothing, since none of its jumps stays on the line.
    pseudo &= shield.evasions;
    if (shield.pinned & bit(src)) pseudo &= shield.lineOf(src);
    // Added after the masks because the captured pawn is not on the destination square. A checking
    // pawn on d5 is removed by landing on d6, which the evasions do not contain. Conversely, with
    // a white king on a5, pawns on d5 and e5 and a black rook on h5, the capture clears both pawns
    // off the rank and exposes the king, though no pin was recorded.
    if (enPassant >= 0 && isSafe(src, enPassant)) pseudo |= bit(enPassant);
    return pseudo;
  }
};

Generation startGeneration(PieceGrid& board, bool isWhiteTurn, Position inPassing, bool canKingCastle,
                           bool canQueenCastle, const ChessPiecesMoves::KingPositions& kingPositions) {
  const Position king = kingPositions.Get(isWhiteTurn);
  // A missing en-passant target or king is passed on as cell -1.
  return {board,  isWhiteTurn, inPassing.isValid() ? inPassing.toCellIndex() : -1, canKingCastle, canQueenCastle,
          king, findKingShield(board, isWhiteTurn, king.isValid() ? king.toCellIndex() : -1)};
}

}  // namespace

// The king positions must belong to this grid, as the shield is built from them. Each square
// writes at most one entry, so the 64 slots cannot overflow.
int ChessPiecesMoves::collectLegalDestinations(PieceGrid& board, bool isWhiteTurn, Position inPassing,
                                               bool canKingCastle, bool canQueenCastle,
                                               const KingPositions& kingPositions, DestinationTable& table) {
  const Generation gen = startGeneration(board, isWhiteTurn, inPassing, canKingCastle, canQueenCastle, kingPositions);
  int count = 0;
  for (int src = 0; src < 64; ++src) {
    const int code = codeAt(board, src);
    if (!isAllyCode(code, isWhiteTurn)) continue;
    const SquareSet dests = gen.destinations(src);
    if (dests == 0) continue;
    // One flag per source is enough: from the row before the last, each pawn move lands on the
    // last row. For White that is row 0 + 1 = 1, the seventh rank.
    const bool promotes = Piece::kindOf(code) == Piece::PAWN && rowOf(src) == lastRow(isWhiteTurn) - Piece::getPawnDirection(isWhiteTurn);
    table[static_cast<unsigned>(count++)] = {static_cast<std::int8_t>(src), promotes, dests};
  }
  return count;
}

std::vector<Move> ChessPiecesMoves::getLegalMoves(PieceGrid& board, bool isWhiteTurn, Position inPassing,
                                                  bool canKingCastle, bool canQueenCastle) {
  // Left unfilled; only the entries below the returned count may be read.
  DestinationTable table;
  const int sources = collectLegalDestinations(board, isWhiteTurn, inPassing, canKingCastle, canQueenCastle,
                                               BuildKingPositions(board), table);
  std::vector<Move> moves;
  for (int i = 0; i < sources; ++i) {
    const SourceDestinations& entry = table[static_cast<unsigned>(i)];
    for (SquareSet dests = entry.dests; dests;) {
      const Move move = getMove(board, positionOf(entry.src), positionOf(popLowest(dests)));
      if (!move.isTypePromotion()) {
        moves.push_back(move);
        continue;
      }
      // One destination becomes four moves here, so a pawn that can both push and capture once
      // onto the last row yields eight.
      for (const Piece::Type kind : {Piece::QUEEN, Piece::ROOK, Piece::BISHOP, Piece::KNIGHT}) {
        Move promotion(move);
        promotion.setPromotedPiece(Piece(kind, isWhiteTurn));
        moves.push_back(promotion);
      }
    }
  }
  return moves;
}

// Lists squares rather than moves, so a promotion square appears once, not four times.
std::vector<Position> ChessPiecesMoves::getLegalDestForPieceAt(Position src, PieceGrid& board, bool isWhiteTurn,
                                                               Position inPassing, bool canKingCastle,
                                                               bool canQueenCastle) {
  std::vector<Position> result;
  if (!src.isValid() || get(board, src).isWhite() != isWhiteTurn) return result;
  const Generation gen = startGeneration(board, isWhiteTurn, inPassing, canKingCastle, canQueenCastle,
                                         BuildKingPositions(board));
  for (SquareSet dests = gen.destinations(src.toCellIndex()); dests;) result.push_back(positionOf(popLowest(dests)));
  return result;
}

// Filters the full move list by destination, so an empty square works as well as an occupied one,
// and a promotion there counts four times.
std::vector<Move> ChessPiecesMoves::getLegalMovesAttacking(Position dest, PieceGrid& board, bool isWhiteTurn,
                                                           Position inPassing, bool canKingCastle,
                                                           bool canQueenCastle) {
  std::vector<Move> result;
  for (const Move& move : getLegalMoves(board, isWhiteTurn, inPassing, canKingCastle, canQueenCastle)) {
    if (move.getDest() == dest) result.push_back(move);
  }
  return result;
}

// Stops at the first source with a legal destination; only mate and stalemate make it go through
// the whole board.
bool ChessPiecesMoves::HasAnyLegalMove(PieceGrid& board, bool isWhiteTurn, Position inPassing,
                                       const KingPositions& kingPositions) {
  // Castling is not tried: whenever it is legal, so is the king's step towards its rook.
  const Generation gen = startGeneration(board, isWhiteTurn, inPassing, false, false, kingPositions);
  for (int src = 0; src < 64; ++src) {
    if (isAllyCode(codeAt(board, src), isWhiteTurn) && gen.destinations(src) != 0) return true;
  }
  return false;
}

// Combines two answers about the side to move: in check or not, and able to move or not. Check
// without a move is mate, and no check without a move is stalemate. The kings are located once and
// serve both questions.
KingCheckState ChessPiecesMoves::findKingCheckState(PieceGrid& board, bool isWhiteTurn, Position inPassing) {
  const KingPositions kings = BuildKingPositions(board);
  const bool inCheck = isDynamicAttackedKing(board, isWhiteTurn, kings.Get(isWhiteTurn));
  const bool hasMove = HasAnyLegalMove(board, isWhiteTurn, inPassing, kings);
  if (isWhiteTurn) {
    if (inCheck) return hasMove ? KingCheckState::WHITE_KING_CHECKED : KingCheckState::WHITE_KING_CHECKED_MATE;
    return hasMove ? KingCheckState::NOT_CHECKED : KingCheckState::WHITE_KING_PAT;
  }
  if (inCheck) return hasMove ? KingCheckState::BLACK_KING_CHECKED : KingCheckState::BLACK_KING_CHECKED_MATE;
  return hasMove ? KingCheckState::NOT_CHECKED : KingCheckState::BLACK_KING_PAT;
}

}  // namespace tarnlock
