#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "chessapi/CastleState.h"
#include "chessapi/Fen.h"
#include "chessapi/KingCheckState.h"
#include "chessapi/Move.h"
#include "chessapi/Piece.h"
#include "chessapi/Position.h"

namespace tarnlock {

// A chess position that can be played on: the piece grid with side to move, castling rights, en-passant
// target, half-move clock, move number and the cached check state of the side to move. Every position owns
// its state, so playing on a copy never changes the original.
class ChessBoard {
 public:
  // Squares and their pieces, in board order (rank 8 first, files a to h).
  using PieceMap = std::vector<std::pair<Position, Piece>>;

  ChessBoard();
  // A text that fails validation leaves the empty grid, White to move, without rights.
  explicit ChessBoard(const Fen& fen);
  ChessBoard(const PieceGrid& board, bool isWhiteTurn, CastleState castleState, Position inPassing,
             std::int32_t nPoorActionTurns, std::int32_t nTurn);

  bool setFen(const Fen& fen);
  Fen getFen() const;
  std::string toFenString() const { return getFen().toString(); }
  ChessBoard Clone() const;

  bool isWhiteTurn() const { return _isWhiteTurn; }
  void setWhiteTurn(bool isWhiteTurn) { _isWhiteTurn = isWhiteTurn; }
  const PieceGrid& getBoard() const { return _board; }
  CastleState getCastleState() const { return _castleState; }
  void setCastleState(CastleState castleState) { _castleState = castleState; }
  Position getInPassing() const { return _inPassing; }
  void setInPassing(Position inPassing) { _inPassing = inPassing; }
  std::int32_t getNPoorActionTurns() const { return _nPoorActionTurns; }
  void setNPoorActionTurns(std::int32_t nPoorActionTurns) { _nPoorActionTurns = nPoorActionTurns; }
  std::int32_t getNTurn() const { return _nTurn; }
  void setNTurn(std::int32_t nTurn) { _nTurn = nTurn; }
  KingCheckState getKingCheckState() const { return _kingCheckState; }
  KingCheckState findKingCheckState() const;

  Piece get(std::int32_t x, std::int32_t y) const;
  Piece get(Position pos) const { return get(pos.getX(), pos.getY()); }
  Piece getTemporary(std::int32_t x, std::int32_t y) const { return get(x, y); }
  PieceMap getPieces(bool isWhite) const;
  PieceMap getPieces() const;
  PieceMap getWhite() const { return getPieces(true); }
  PieceMap getBlack() const { return getPieces(false); }
  Position findPiece(Piece piece) const;
  void countPieces(std::int32_t& nQueenW, std::int32_t& nRookW, std::int32_t& nBishopW, std::int32_t& nKnightW,
                   std::int32_t& nPawnW, std::int32_t& nQueenB, std::int32_t& nRookB, std::int32_t& nBishopB,
                   std::int32_t& nKnightB, std::int32_t& nPawnB) const;
  std::int32_t getScore() const;
  bool isDrawByPiecesInsufficiency() const;
  static bool isWhiteCell(std::int32_t x, std::int32_t y) { return (x + y) % 2 == 0; }
  static bool isWhiteCell(Position pos) { return pos.isWhiteCell(); }
  Move getMoveFromEngineString(const std::string& str) const;

  std::vector<Position> getLegalMovesAt(Position src) const;
  // The destinations of the colour `isUserWhite`, whoever is to move.
  std::vector<Position> getLegalMovesAtPreview(Position src, bool isUserWhite) const;
  std::vector<Move> getLegalMoves() const;
  // White's moves for color > 0, Black's for color < 0, the side to move's for 0.
  std::vector<Move> getLegalMovesAttacking(Position dest, std::int32_t color) const;
  bool canPlayAt(Position src, Position dest) const;
  Move getMove(Position src, Position dest, Piece promotion = Piece(), bool checkIfCanPlatAt = true) const;
  bool playAt(Position src, Position dest, Piece promotion = Piece(), bool checkIfCanPlatAt = true);
  // Refuses, changing nothing, a move that is not valid or cannot be placed on the grid; with the check set
  // it also refuses an illegal one.
  bool playAt(const Move& move, bool checkIfCanPlayAt);
  // Whether the side to move mates within `depth` plies; the mating line is put in front of `movesForMat`.
  bool findMat(std::int32_t depth, std::int32_t isWhiteMat, std::vector<Move>& movesForMat) const;

  std::string toAscii() const;

  static std::int32_t FindCellIndexByPosition(const PieceMap& pieces, Position pos);
  static std::int32_t FindCellIndexByPiece(const PieceMap& pieces, Piece piece, std::int32_t numPiece);
  static std::vector<std::int32_t> findCellIndexesByPiece(const PieceMap& pieces, Piece piece);
  static Position FindPiecePositionFromPieces(const PieceMap& pieces, Piece piece, std::int32_t n);
  static std::vector<Position> FindPiecePositionsFromPieces(const PieceMap& pieces, Piece piece);

 private:
  friend class Perft;

  // The grid, rights, en-passant target, side and counters after a move; the check state is left stale.
  bool applyWithoutCheckState(const Move& move);

  // Legality tests play a move on the grid and undo it before they return, so a const position lends
  // its grid to them; the grid is never shared with another thread meanwhile.
  mutable PieceGrid _board{};
  bool _isWhiteTurn = true;
  CastleState _castleState;
  Position _inPassing;
  std::int32_t _nPoorActionTurns = 0;
  std::int32_t _nTurn = 1;
  KingCheckState _kingCheckState = KingCheckState::UNKNOWN;
};

}  // namespace tarnlock
