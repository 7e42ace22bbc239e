#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/corvane/Bitboard.h"
#include "engines/corvane/Types.h"

namespace corvane {

// The pieces a move puts down, lifts or moves, so the network's accumulators can follow the board.
struct DirtyPiece {
  Piece piece;
  Square from;  // NoSquare when the piece appears (promotion)
  Square to;    // NoSquare when the piece leaves the board (capture)
};
struct DirtyPieces {
  int count = 0;
  DirtyPiece items[3];
};

// A chess position with make/unmake, as a value: copying one gives an independent position.
class Position {
 public:
  static constexpr std::string_view StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  static constexpr int MaxFullmoveNumber = 1'000'000;

  Position();  // the standard start position
  // Reads a FEN text; none unless it is a position that could stand in a game: fields in range, one king
  // a side, the side not to move not in check, at most 16 men and 8 pawns a side, no pawn on the first or
  // last rank, and no more pieces beyond the first set than the missing pawns could have promoted to.
  static std::optional<Position> fromFen(std::string_view fen);
  std::string fen() const;

  Color sideToMove() const { return side_; }
  Piece pieceOn(Square s) const { return board_[s]; }
  Bitboard pieces(Piece p) const { return byPiece_[p]; }
  Bitboard pieces(Color c, PieceType t) const { return byPiece_[makePiece(c, t)]; }
  Bitboard pieces(Color c) const { return byColor_[c]; }
  Bitboard occupied() const { return byColor_[White] | byColor_[Black]; }
  Square kingSquare(Color c) const { return lowestSquare(byPiece_[makePiece(c, King)]); }
  int castlingRights() const { return state().castling; }
  Square enPassantSquare() const { return state().enPassant; }
  int halfmoveClock() const { return state().halfmove; }
  int fullmoveNumber() const { return fullmove_; }
  std::uint64_t key() const { return state().key; }
  std::uint64_t pawnKey() const { return state().pawnKey; }  // the pawns alone, for pawn-structure tables
  Bitboard checkers() const { return state().checkers; }
  bool inCheck() const { return state().checkers != 0; }
  int pieceCount() const { return pieceCount_; }

  Bitboard attackersTo(Square s, Bitboard occupied) const;
  bool isAttacked(Square s, Color by, Bitboard occupied) const;
  // Pieces of either colour that alone stand between the king of `king` and an enemy slider.
  Bitboard blockersFor(Color king) const;

  bool isPseudoLegal(Move m) const;  // a move the generator could have made here
  bool isLegal(Move m) const;        // for a pseudo-legal move: its own king is not left in check
  // What tells quickly whether a move checks: the squares from which each piece type would attack the
  // enemy king, and our pieces whose leaving uncovers one of our sliders on it.
  struct CheckInfo {
    Bitboard squares[6];
    Bitboard discoverers;
  };
  CheckInfo checkInfo() const;
  bool givesCheck(Move m, const CheckInfo& info) const;
  bool givesCheck(Move m) const { return givesCheck(m, checkInfo()); }
  bool isCapture(Move m) const { return board_[m.to()] != NoPiece || m.kind() == Move::EnPassant; }
  bool isCaptureOrPromotion(Move m) const { return isCapture(m) || m.kind() == Move::Promotion; }
  Piece capturedPiece(Move m) const;

  void makeMove(Move m, DirtyPieces* dirty = nullptr);
  void unmakeMove(Move m);
  void makeNullMove();
  void unmakeNullMove();

  // Static exchange evaluation: whether the exchange on the move's square wins at least `threshold`.
  bool seeAtLeast(Move m, int threshold) const;

  // An earlier occurrence since the last irreversible move: within the search one repetition is already
  // scored as the draw it can be forced into.
  bool isRepetition() const;
  bool hasInsufficientMaterial() const;

 private:
  struct State {
    std::uint64_t key = 0;
    std::uint64_t pawnKey = 0;
    Bitboard checkers = 0;
    Bitboard blockers = 0;  // of the side to move's king
    Piece captured = NoPiece;
    Square enPassant = NoSquare;
    int castling = 0;
    int halfmove = 0;
    int pliesFromNull = 0;
  };

  struct EmptyBoard {};
  explicit Position(EmptyBoard);
  const State& state() const { return states_.back(); }
  void putPiece(Piece p, Square s);
  void removePiece(Square s);
  void movePiece(Square from, Square to);
  void setEnPassantIfCapturable(Square target);
  void updateCheckInfo();
  std::uint64_t computeKey() const;
  bool validCastlingRights() const;
  bool menCouldStandInGame() const;

  Piece board_[64];
  Bitboard byPiece_[12] = {};
  Bitboard byColor_[2] = {};
  Color side_ = White;
  int fullmove_ = 1;
  int pieceCount_ = 0;
  std::vector<State> states_;
};

// Values used by static exchange evaluation and capture ordering.
constexpr int PieceValue[7] = {100, 320, 330, 500, 950, 20000, 0};

}  // namespace corvane
