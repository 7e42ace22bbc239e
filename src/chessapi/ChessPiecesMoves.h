#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "chessapi/KingCheckState.h"
#include "chessapi/Move.h"
#include "chessapi/Piece.h"
#include "chessapi/Position.h"

namespace tarnlock {

// The chess rules over a bare piece-code grid. The caller passes what the grid does not hold: the side to
// move, the en-passant target and that side's two castling rights.
//
// Operations that test legality take the grid by non-const reference: the king-safety test plays the move on
// the grid it is given and undoes it before returning, so the grid is unchanged afterwards but must not be
// shared with another thread meanwhile. Nothing here keeps state between calls.
class ChessPiecesMoves {
 public:
  ChessPiecesMoves() = delete;

  // The squares of both kings; a missing king is the none square.
  struct KingPositions {
    Position WhiteKing;
    Position BlackKing;
    Position Get(bool isWhite) const { return isWhite ? WhiteKing : BlackKing; }
  };

  // The legal destinations of one source square, as cell-index bits (bit 0 = a8), so they list in board order.
  struct SourceDestinations {
    std::int8_t src;
    bool promotes;
    std::uint64_t dests;
  };
  using DestinationTable = std::array<SourceDestinations, 64>;

  // Square predicates; a square off the board holds nothing.
  static Piece get(const PieceGrid& board, Position src);
  static bool isEmpty(const PieceGrid& board, Position pos);
  static bool isAlly(const PieceGrid& board, bool isWhite, Position pos);
  static bool isEnnemy(const PieceGrid& board, bool isWhite, Position pos);
  static bool isEnnemyOrEmpty(const PieceGrid& board, bool isWhite, Position pos);

  // Attack detection and king safety.
  static KingPositions BuildKingPositions(const PieceGrid& board);
  static Position findPiecePosition(const PieceGrid& board, Piece piece, int n);
  static bool isDynamicAttackedPosition(const PieceGrid& board, bool isAllyWhite, Position dest, bool ignoreKing);
  static bool isDynamicAttackedKing(const PieceGrid& board, bool isAllyWhite, Position kingPosition);
  static bool isKingSafeAfterMove(PieceGrid& board, bool isAllyWhite, Position src, Position dest,
                                  Position allyKingPosition);

  // The king's geometry and movement rule, castling included.
  static bool isKingStaticMove(bool isWhite, Position src, Position dest, bool canKingCastle, bool canQueenCastle);
  static bool isKingCastleStaticMove(bool isWhite, Position src, Position dest);
  static bool isKingShortCastleStaticMove(bool isWhite, Position src, Position dest);
  static bool isKingLongCastleStaticMove(bool isWhite, Position src, Position dest);
  static bool isKingDynamicMove(const PieceGrid& board, bool isWhite, Position src, Position dest,
                                bool canKingCastle, bool canQueenCastle);

  // Movement rules of the other kinds (occupancy-aware, without king safety).
  static bool isPawnDynamicMove(const PieceGrid& board, bool isWhite, Position src, Position dest,
                                Position inPassing, bool forceIncludePawnKillMoves);
  static bool isKnightDynamicMove(const PieceGrid& board, bool isWhite, Position src, Position dest);
  static bool isBishopDynamicMove(const PieceGrid& board, bool isWhite, Position src, Position dest);
  static bool isRookDynamicMove(const PieceGrid& board, bool isWhite, Position src, Position dest);
  static bool isQueenDynamicMove(const PieceGrid& board, bool isWhite, Position src, Position dest);
  static bool isKnightStaticMove(Position src, Position dest);
  static bool isBishopStaticMove(Position src, Position dest);
  static bool isRookStaticMove(Position src, Position dest);
  static bool isDynamicMove(const PieceGrid& board, Piece piece, Position src, Position dest, Position inPassing,
                            bool canKingCastle, bool canQueenCastle, bool forceIncludePawnKillMoves);
  static bool isPromotion(const PieceGrid& board, Position src, Position dest);

  // Legal moves, in the order source a8..h1, destination a8..h1, then queen, rook, bishop, knight.
  static std::vector<Move> getLegalMoves(PieceGrid& board, bool isWhiteTurn, Position inPassing, bool canKingCastle,
                                         bool canQueenCastle);
  static std::vector<Position> getLegalDestForPieceAt(Position src, PieceGrid& board, bool isWhiteTurn,
                                                      Position inPassing, bool canKingCastle, bool canQueenCastle);
  static std::vector<Move> getLegalMovesAttacking(Position dest, PieceGrid& board, bool isWhiteTurn,
                                                  Position inPassing, bool canKingCastle, bool canQueenCastle);
  static bool isLegalMove(PieceGrid& board, Position src, Position dest, bool isWhiteTurn, Position inPassing,
                          bool canKingCastle, bool canQueenCastle);
  static bool isLegalMove(PieceGrid& board, Position src, Position dest, bool isWhiteTurn, Position inPassing,
                          bool canKingCastle, bool canQueenCastle, const KingPositions& kingPositions);
  static bool HasAnyLegalMove(PieceGrid& board, bool isWhiteTurn, Position inPassing,
                              const KingPositions& kingPositions);
  static KingCheckState findKingCheckState(PieceGrid& board, bool isWhiteTurn, Position inPassing);

  // Fills `table` with the sources of the side to move that have legal destinations, in board order, and
  // returns how many entries it wrote. Builds no move records: the whole-list operations and perft rest on it.
  static int collectLegalDestinations(PieceGrid& board, bool isWhiteTurn, Position inPassing, bool canKingCastle,
                                      bool canQueenCastle, const KingPositions& kingPositions,
                                      DestinationTable& table);

  // The move record for two squares, legal or not; squares off the board give a move that is not valid.
  static Move getMove(const PieceGrid& board, Position src, Position dest);
  // Plays a move on the bare grid. A move that is not valid, or whose castling rook squares fall off the
  // board, changes nothing and gives false.
  static bool applyMove(PieceGrid& board, const Move& move);
};

}  // namespace tarnlock
