#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "chessapi/CastleState.h"
#include "chessapi/Piece.h"
#include "chessapi/Position.h"

namespace tarnlock {

// A position as FEN text. A record wraps its text unchanged; the readers give neutral values on bad text and
// IsValidFen decides whether a text may be loaded. Placements may hold the lesson marker s.
class Fen {
 public:
  static constexpr const char* StartPosition = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

  Fen() : _fen(StartPosition) {}
  explicit Fen(std::string fen) : _fen(std::move(fen)) {}
  Fen(const PieceGrid& board, bool isWhiteTurn, CastleState castleState, Position inPassing,
      std::int32_t nPoorActionTurns, std::int32_t nTurn);

  static Fen startpos() { return Fen(); }

  const std::string& toString() const { return _fen; }
  std::string getSection(std::int32_t i) const;
  PieceGrid getBoard() const;
  bool isWhiteTurn() const { return getSection(1) == "w"; }
  CastleState getCastleState() const;
  Position getInPassing() const;
  std::int32_t getPoorActionTurns() const { return readInt(getSection(4)); }
  std::int32_t getNumTurns() const { return readInt(getSection(5)); }
  bool isValid(bool includeStars) const { return IsValidFen(_fen, includeStars); }

  static bool IsValidFen(const std::string& fen, bool includeStars);
  static bool IsPiece(char c, bool includeStars);
  // Advances `i` over the digits starting there; true when at least one was read.
  static bool ReadNumber(const std::string& s, std::int32_t& i);

  static std::string getBoardString(const PieceGrid& board);
  static std::string getWhiteTurnString(bool isWhiteTurn) { return isWhiteTurn ? "w" : "b"; }
  static std::string getCastleStateString(CastleState castleState);
  static std::string getInPassingString(Position pos) { return pos.isValid() ? pos.toString() : "-"; }

  bool operator==(const Fen& o) const { return _fen == o._fen; }
  bool operator!=(const Fen& o) const { return _fen != o._fen; }

 private:
  // A signed decimal 32-bit integer, 0 when the text does not read as one.
  static std::int32_t readInt(const std::string& text);

  std::string _fen;
};

}  // namespace tarnlock
