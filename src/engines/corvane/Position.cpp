/*
 * Holds a chess position through FEN reading, making and taking back moves, legality tests and
 * exchange evaluation. The board is kept twice, as a piece per square and as bitboards, and small
 * helpers change both together. What a move alone cannot restore, such as keys, castling rights,
 * clocks and the captured piece, sits on a stack of states: making a move pushes one and unmaking
 * pops it, so the calls must pair up in reverse order. Check and pin data are refreshed for each
 * new state, and the legality test reads them from there instead of searching the board again.
 */
#include "engines/corvane/Position.h"

#include <algorithm>
#include <sstream>

#include "engines/corvane/Zobrist.h"

namespace corvane {

namespace {

// A letter's index here is its Piece code: fromFen casts the index to a Piece and fen() indexes
// with one, so the order must match the enumeration.
constexpr std::string_view PieceLetters = "PNBRQKpnbrqk";

// Rights that survive a move touching each square (king and rook home squares clear theirs).
constexpr int castlingKeptBy(Square s) {
  // Masks are applied for both the from and the to square of a move, so a rook captured at home
  // loses its right just as a rook that moves away does. The & 15 trims the complement to the four
  // right bits.
  switch (s) {
    case 0:
      return ~WhiteQueenSide & 15;
    case 4:
      return ~(WhiteKingSide | WhiteQueenSide) & 15;
    case 7:
      return ~WhiteKingSide & 15;
    case 56:
      return ~BlackQueenSide & 15;
    case 60:
      return ~(BlackKingSide | BlackQueenSide) & 15;
    case 63:
      return ~BlackKingSide & 15;
    default:
      return 15;
  }
}

// One castling move in full. The king's target square differs in all four rows, which is why a
// move's to square is enough to find its row.
struct CastlingPath {
  int right;
  Square kingFrom, kingTo, rookFrom, rookTo;
};
constexpr CastlingPath CastlingPaths[4] = {{WhiteKingSide, 4, 6, 7, 5},
                                           {WhiteQueenSide, 4, 2, 0, 3},
                                           {BlackKingSide, 60, 62, 63, 61},
                                           {BlackQueenSide, 60, 58, 56, 59}};

// Expects the to square of a castling move.
const CastlingPath& castlingPathTo(Square kingTo) {
  for (const auto& p : CastlingPaths)
    if (p.kingTo == kingTo) return p;
  return CastlingPaths[0];
}

}  // namespace

// Dereferences the result unchecked, so StartFen must stay a text that fromFen accepts.
Position::Position() : Position(*fromFen(StartFen)) {}

// Starts with one default state, because state() reads the back of the stack and needs it
// non-empty.
Position::Position(EmptyBoard) : states_(1) {
  for (auto& p : board_) p = NoPiece;
}

// The square must be empty: an old piece would vanish from board_ but keep its bitboard bits and
// its place in the count. Hash keys are left to the caller.
void Position::putPiece(Piece p, Square s) {
  board_[s] = p;
  byPiece_[p] |= squareBit(s);
  byColor_[colorOf(p)] |= squareBit(s);
  ++pieceCount_;
}

void Position::removePiece(Square s) {
  const Piece p = board_[s];
  byPiece_[p] &= ~squareBit(s);
  byColor_[colorOf(p)] &= ~squareBit(s);
  board_[s] = NoPiece;
  --pieceCount_;
}

// The XOR clears from and sets to in one step, which holds only if to is empty. A captured piece
// must therefore be removed first.
void Position::movePiece(Square from, Square to) {
  const Piece p = board_[from];
  const Bitboard fromTo = squareBit(from) | squareBit(to);
  byPiece_[p] ^= fromTo;
  byColor_[colorOf(p)] ^= fromTo;
  board_[from] = NoPiece;
  board_[to] = p;
}

// Parses field by field and gives up at the first bad one. The later steps depend on the earlier:
// the side must be known before the en passant square is judged, and rights and en passant must be
// final before the key is computed.
std::optional<Position> Position::fromFen(std::string_view fen) {
  initBitboards();
  Position pos{EmptyBoard{}};
  std::istringstream in{std::string(fen)};
  std::string placement, side, castling = "-", enPassant = "-";
  int halfmove = 0, fullmove = 1;
  if (!(in >> placement >> side)) return std::nullopt;
  in >> castling >> enPassant;
  // Missing counters keep their defaults. A counter that is not a number leaves the stream failed,
  // so the next one falls back as well: "x 30" gives 0 and 1.
  if (!in.eof() && !(in >> halfmove)) halfmove = 0;
  if (!in.eof() && !(in >> fullmove)) fullmove = 1;

  int rank = 7, file = 0;
  for (const char c : placement) {
    if (c == '/') {
      // A rank may end only when its eight files are filled, and no slash may follow the first
      // rank.
      if (file != 8 || rank == 0) return std::nullopt;
      --rank;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return std::nullopt;
    } else {
      const auto index = PieceLetters.find(c);
      if (index == std::string_view::npos || file > 7) return std::nullopt;
      pos.putPiece(Piece(index), makeSquare(file, rank));
      ++file;
    }
  }
  if (rank != 0 || file != 8) return std::nullopt;
  // kingSquare() takes the lowest bit of the king bitboard, so exactly one king a side is assumed
  // everywhere else.
  if (popCount(pos.pieces(White, King)) != 1 || popCount(pos.pieces(Black, King)) != 1) return std::nullopt;
  if ((pos.pieces(White, Pawn) | pos.pieces(Black, Pawn)) & (Rank1 | Rank8)) return std::nullopt;
  if (!pos.menCouldStandInGame()) return std::nullopt;
  if (side != "w" && side != "b") return std::nullopt;
  pos.side_ = side == "w" ? White : Black;

  State& st = pos.states_.back();
  for (const char c : castling) {
    switch (c) {
      case 'K':
        st.castling |= WhiteKingSide;
        break;
      case 'Q':
        st.castling |= WhiteQueenSide;
        break;
      case 'k':
        st.castling |= BlackKingSide;
        break;
      case 'q':
        st.castling |= BlackQueenSide;
        break;
      case '-':
        break;
      default:
        return std::nullopt;
    }
  }
  // Rights whose king or rook has left home cannot be used; dropping them keeps hash keys canonical.
  for (const auto& path : CastlingPaths) {
    const Color c = path.kingFrom == 4 ? White : Black;
    // With "KQkq" but no white rook on h1, for instance, only the white king-side right is dropped
    // and the text is still accepted.
    if (pos.board_[path.kingFrom] != makePiece(c, King) || pos.board_[path.rookFrom] != makePiece(c, Rook))
      st.castling &= ~path.right;
  }
  if (enPassant != "-") {
    if (enPassant.size() != 2 || enPassant[0] < 'a' || enPassant[0] > 'h' ||
        (enPassant[1] != '3' && enPassant[1] != '6'))
      return std::nullopt;
    pos.setEnPassantIfCapturable(makeSquare(enPassant[0] - 'a', enPassant[1] - '1'));
  }
  // Larger counters play the same (the fifty-move rule is reached; the move number is only written back),
  // and the bounds leave room for the moves of a search.
  st.halfmove = std::clamp(halfmove, 0, 100);
  pos.fullmove_ = std::clamp(fullmove, 1, MaxFullmoveNumber);
  // The side that just moved may not have left its king in check.
  if (pos.isAttacked(pos.kingSquare(~pos.side_), pos.side_, pos.occupied())) return std::nullopt;
  // Needs the side to move and the full board. Without it the first isLegal call would see no
  // checkers and no pins.
  pos.updateCheckInfo();
  st.key = pos.computeKey();
  // Builds the pawn key from nothing once; makeMove then updates it with the same table entries,
  // so both must use the same terms.
  for (const Piece pawn : {makePiece(White, Pawn), makePiece(Black, Pawn)}) {
    Bitboard pawns = pos.byPiece_[pawn];
    while (pawns) st.pawnKey ^= zobrist::keys().piece[pawn][popLowest(pawns)];
  }
  return pos;
}

// Every piece beyond the first set must have been a pawn once. Three knights and two queens make
// two promotions, which leaves room for at most six pawns.
bool Position::menCouldStandInGame() const {
  for (const Color c : {White, Black}) {
    const auto beyondFirstSet = [&](PieceType t, int inFirstSet) {
      return std::max(0, popCount(pieces(c, t)) - inFirstSet);
    };
    const int pawns = popCount(pieces(c, Pawn));
    const int promoted = beyondFirstSet(Knight, 2) + beyondFirstSet(Bishop, 2) + beyondFirstSet(Rook, 2) +
                         beyondFirstSet(Queen, 1);
    // With the one king this also keeps a side to 16 men.
    if (pawns + promoted > 8) return false;
  }
  return true;
}

// Called when side_ is already the side that may capture. For White to move and target e6, the
// pushed black pawn must stand on e5. Whether the capture would expose the king is not looked at
// here; isLegal decides that.
void Position::setEnPassantIfCapturable(Square target) {
  // Only a square an enemy pawn can really take on is kept, so equal positions get equal keys.
  const Color mover = side_;
  const Square pushed = target + (mover == White ? -8 : 8);
  if (board_[pushed] != makePiece(~mover, Pawn) || board_[target] != NoPiece) return;
  // Squares a black pawn on the target would attack are the squares from which white pawns attack
  // it, hence the opposite colour in the lookup.
  if (pawnAttacks(~mover, target) & pieces(mover, Pawn)) states_.back().enPassant = target;
}

// Full computation of the key that makeMove and makeNullMove keep up to date by XOR. A term added
// here must be added there too, or equal positions reached in different ways would get different
// keys.
std::uint64_t Position::computeKey() const {
  const auto& z = zobrist::keys();
  std::uint64_t k = 0;
  for (Square s = 0; s < 64; ++s)
    if (board_[s] != NoPiece) k ^= z.piece[board_[s]][s];
  k ^= z.castling[state().castling];
  if (state().enPassant != NoSquare) k ^= z.enPassantFile[fileOf(state().enPassant)];
  if (side_ == Black) k ^= z.blackToMove;
  return k;
}

// Writes all six fields. The en passant square appears only when a pawn stands ready to take, so
// after e2e4 from the start position the field is "-".
std::string Position::fen() const {
  std::string out;
  for (int rank = 7; rank >= 0; --rank) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      const Piece p = board_[makeSquare(file, rank)];
      if (p == NoPiece) {
        ++empty;
        continue;
      }
      if (empty) out += char('0' + empty);
      empty = 0;
      out += PieceLetters[p];
    }
    if (empty) out += char('0' + empty);
    if (rank) out += '/';
  }
  out += side_ == White ? " w " : " b ";
  const int c = state().castling;
  if (!c) out += '-';
  if (c & WhiteKingSide) out += 'K';
  if (c & WhiteQueenSide) out += 'Q';
  if (c & BlackKingSide) out += 'k';
  if (c & BlackQueenSide) out += 'q';
  out += ' ';
  if (state().enPassant == NoSquare) {
    out += '-';
  } else {
    out += char('a' + fileOf(state().enPassant));
    out += char('1' + rankOf(state().enPassant));
  }
  out += ' ' + std::to_string(state().halfmove) + ' ' + std::to_string(fullmove_);
  return out;
}

// Sliders are traced through the given occupancy, but the piece sets are not masked by it. A
// caller that has lifted pieces out of occ must mask the result, as seeAtLeast does.
Bitboard Position::attackersTo(Square s, Bitboard occ) const {
  return (pawnAttacks(Black, s) & byPiece_[makePiece(White, Pawn)]) |
         (pawnAttacks(White, s) & byPiece_[makePiece(Black, Pawn)]) |
         (knightAttacks(s) & (byPiece_[makePiece(White, Knight)] | byPiece_[makePiece(Black, Knight)])) |
         (kingAttacks(s) & (byPiece_[makePiece(White, King)] | byPiece_[makePiece(Black, King)])) |
         (bishopAttacks(s, occ) & (byPiece_[makePiece(White, Bishop)] | byPiece_[makePiece(Black, Bishop)] |
                                   byPiece_[makePiece(White, Queen)] | byPiece_[makePiece(Black, Queen)])) |
         (rookAttacks(s, occ) & (byPiece_[makePiece(White, Rook)] | byPiece_[makePiece(Black, Rook)] |
                                 byPiece_[makePiece(White, Queen)] | byPiece_[makePiece(Black, Queen)]));
}

bool Position::isAttacked(Square s, Color by, Bitboard occ) const {
  return (pawnAttacks(~by, s) & pieces(by, Pawn)) || (knightAttacks(s) & pieces(by, Knight)) ||
         (kingAttacks(s) & pieces(by, King)) ||
         (bishopAttacks(s, occ) & (pieces(by, Bishop) | pieces(by, Queen))) ||
         (rookAttacks(s, occ) & (pieces(by, Rook) | pieces(by, Queen)));
}

// Finds enemy sliders that would hit the king on an empty board, then looks at what stands
// between. Exactly one piece is a blocker; with none the slider already gives check, and with two
// or more no single departure opens the line.
Bitboard Position::blockersFor(Color king) const {
  const Square k = kingSquare(king);
  const Color them = ~king;
  const Bitboard snipers = (rookAttacks(k, 0) & (pieces(them, Rook) | pieces(them, Queen))) |
                           (bishopAttacks(k, 0) & (pieces(them, Bishop) | pieces(them, Queen)));
  const Bitboard occ = occupied();
  Bitboard blockers = 0;
  Bitboard s = snipers;
  while (s) {
    const Bitboard inBetween = between(k, popLowest(s)) & occ;
    if (inBetween && !moreThanOne(inBetween)) blockers |= inBetween;
  }
  return blockers;
}

// Reads side_ and the board, so ask before the move is made.
Piece Position::capturedPiece(Move m) const {
  if (m.kind() == Move::EnPassant) return makePiece(~side_, Pawn);
  return board_[m.to()];
}

// Decides without making the move, from the stored checkers and blockers. The move must already be
// pseudo-legal: for castling, say, the rights and the empty path are not tested again.
bool Position::isLegal(Move m) const {
  const Color us = side_;
  const Square from = m.from(), to = m.to();
  const Square king = kingSquare(us);
  if (m.kind() == Move::EnPassant) {
    const Square captured = to + (us == White ? -8 : 8);
    // Two pawns leave their squares at once, which the blockers miss because they hold lone pieces
    // only. With the king on a5, pawns on b5 and c5 and an enemy rook on h5, b5xc6 opens the whole
    // rank, so the sliders are traced on the board after the capture.
    const Bitboard occ = (occupied() ^ squareBit(from) ^ squareBit(captured)) | squareBit(to);
    return !(rookAttacks(king, occ) & (pieces(~us, Rook) | pieces(~us, Queen))) &&
           !(bishopAttacks(king, occ) & (pieces(~us, Bishop) | pieces(~us, Queen)));
  }
  if (m.kind() == Move::Castling) {
    // The king may not castle out of, through or into check.
    const CastlingPath& path = castlingPathTo(to);
    if (inCheck()) return false;
    const int step = path.kingTo > path.kingFrom ? 1 : -1;
    // Walks from the square beside the king to its target: f1 and g1, or d1 and c1. The b-file
    // square is crossed only by the rook, so an attack there does not matter.
    for (Square s = path.kingFrom + step; s != path.kingTo + step; s += step)
      if (isAttacked(s, ~us, occupied())) return false;
    return true;
  }
  // The king is lifted from the occupancy, otherwise it would shield the square behind it from the
  // slider checking it.
  if (from == king) return !isAttacked(to, ~us, occupied() ^ squareBit(from));
  const Bitboard checks = checkers();
  if (checks) {
    // Two checkers cannot both be captured or blocked by one move, so only king moves, handled
    // above, can answer.
    if (moreThanOne(checks)) return false;
    const Square checker = lowestSquare(checks);
    if (!((between(king, checker) | checks) & squareBit(to))) return false;
  }
  // A piece that is no blocker cannot uncover its king. A blocker may still move along the line
  // through the king, towards the pinning piece or away from it.
  if (!(state().blockers & squareBit(from))) return true;
  return (lineThrough(from, to) & squareBit(king)) != 0;
}

// Tests a move that may come from another position, so nothing about it is assumed: the piece, its
// colour, the move kind and the path are all matched with the board.
bool Position::isPseudoLegal(Move m) const {
  if (m.isNone()) return false;
  // Only promotions use the promotion bits; any other code with them set was never generated.
  if (m.kind() != Move::Promotion && m.promotion() != Knight) return false;
  const Color us = side_;
  const Square from = m.from(), to = m.to();
  const Piece p = board_[from];
  if (p == NoPiece || colorOf(p) != us) return false;
  if (pieces(us) & squareBit(to)) return false;
  const PieceType type = typeOf(p);
  const int forward = us == White ? 8 : -8;
  const int lastRank = us == White ? 7 : 0;
  if (m.kind() == Move::Castling) {
    if (type != King) return false;
    for (const auto& path : CastlingPaths) {
      if (path.kingFrom != from || path.kingTo != to) continue;
      if (!(castlingRights() & path.right)) return false;
      // The whole span between king and rook must be empty, b1 included on the queen side.
      // Attacked squares are left to isLegal.
      const Bitboard span = between(path.kingFrom, path.rookFrom);
      return !(span & occupied());
    }
    return false;
  }
  if (m.kind() == Move::EnPassant) {
    return type == Pawn && to == enPassantSquare() && (pawnAttacks(us, from) & squareBit(to));
  }
  if (type == Pawn) {
    // A pawn reaches the last rank exactly when the move is a promotion, so a plain move there and
    // a promotion elsewhere both fail.
    if ((rankOf(to) == lastRank) != (m.kind() == Move::Promotion)) return false;
    // The diagonal step needs a piece to take; the side's own pieces were ruled out above, and en
    // passant has its own kind.
    if (pawnAttacks(us, from) & squareBit(to)) return board_[to] != NoPiece;
    if (board_[to] != NoPiece) return false;
    if (to == from + forward) return true;
    const int startRank = us == White ? 1 : 6;
    return to == from + 2 * forward && rankOf(from) == startRank && board_[from + forward] == NoPiece;
  }
  if (m.kind() != Move::Normal) return false;
  return (pieceAttacks(type, us, from, occupied()) & squareBit(to)) != 0;
}

// Attacks are looked up backwards from the enemy king, once for all moves of the position. The
// result goes stale as soon as a move is made.
Position::CheckInfo Position::checkInfo() const {
  const Square king = kingSquare(~side_);
  const Bitboard occ = occupied();
  CheckInfo info;
  info.squares[Pawn] = pawnAttacks(~side_, king);
  info.squares[Knight] = knightAttacks(king);
  info.squares[Bishop] = bishopAttacks(king, occ);
  info.squares[Rook] = rookAttacks(king, occ);
  info.squares[Queen] = info.squares[Bishop] | info.squares[Rook];
  // A king never attacks the other king directly; it can only uncover a slider, which the
  // discoverers cover.
  info.squares[King] = 0;
  info.discoverers = blockersFor(~side_) & pieces(side_);
  return info;
}

bool Position::givesCheck(Move m, const CheckInfo& info) const {
  const Color us = side_;
  const Square from = m.from(), to = m.to();
  const Square theirKing = kingSquare(~us);
  if (m.kind() == Move::Normal) {
    if (info.squares[typeOf(board_[from])] & squareBit(to)) return true;
    // A discoverer that stays on the line through the king still blocks it, so only leaving that
    // line gives check.
    return (info.discoverers & squareBit(from)) && !(lineThrough(from, to) & squareBit(theirKing));
  }
  // Promotions, en passant and castling change more than one square: look at the board after them.
  PieceType type = typeOf(board_[from]);
  Bitboard occ = (occupied() ^ squareBit(from)) | squareBit(to);
  Square pieceSquare = to;
  if (m.kind() == Move::Promotion) type = m.promotion();
  if (m.kind() == Move::EnPassant) occ ^= squareBit(to + (us == White ? -8 : 8));
  if (m.kind() == Move::Castling) {
    const CastlingPath& path = castlingPathTo(to);
    // Removes the rook from its home and sets it on its new square. It is then treated as the
    // moving piece, since the king itself cannot check.
    occ ^= squareBit(path.rookFrom) | squareBit(path.rookTo);
    type = Rook;
    pieceSquare = path.rookTo;
  }
  if (type != King && (pieceAttacks(type, us, pieceSquare, occ) & squareBit(theirKing))) return true;
  // The piece sets still show the board before the move, so the piece that left from, and a
  // castled rook's old square, are masked out. The piece on its new square was tested just above.
  const Bitboard ourSliders = pieces(us) & occ & ~squareBit(from);
  return ((rookAttacks(theirKing, occ) & (pieces(us, Rook) | pieces(us, Queen)) & ourSliders) ||
          (bishopAttacks(theirKing, occ) & (pieces(us, Bishop) | pieces(us, Queen)) & ourSliders));
}

// Applies a pseudo-legal move and pushes the state that unmakeMove will pop. Keys are updated by
// XOR, where applying a term twice removes it. When dirty is given it receives at most three
// entries, the most being a promotion with capture: captured piece off, pawn off, new piece on.
void Position::makeMove(Move m, DirtyPieces* dirty) {
  const auto& z = zobrist::keys();
  const Color us = side_;
  const Square from = m.from(), to = m.to();
  const Piece moving = board_[from];
  State next = state();
  next.halfmove++;
  next.pliesFromNull++;
  next.captured = NoPiece;
  std::uint64_t key = next.key ^ z.blackToMove;
  if (next.enPassant != NoSquare) key ^= z.enPassantFile[fileOf(next.enPassant)];
  next.enPassant = NoSquare;
  DirtyPieces local;
  DirtyPieces& d = dirty ? *dirty : local;
  d.count = 0;

  if (m.kind() == Move::Castling) {
    const CastlingPath& path = castlingPathTo(to);
    const Piece rook = board_[path.rookFrom];
    movePiece(from, to);
    movePiece(path.rookFrom, path.rookTo);
    key ^= z.piece[moving][from] ^ z.piece[moving][to] ^ z.piece[rook][path.rookFrom] ^
           z.piece[rook][path.rookTo];
    d.items[d.count++] = {moving, from, to};
    d.items[d.count++] = {rook, path.rookFrom, path.rookTo};
  } else {
    Square capturedSquare = to;
    // The pawn taken en passant stands one rank behind the target: for White capturing on e6 it is
    // on e5.
    if (m.kind() == Move::EnPassant) capturedSquare = to + (us == White ? -8 : 8);
    const Piece captured = board_[capturedSquare];
    if (captured != NoPiece) {
      // Must come before movePiece, which expects an empty target square.
      removePiece(capturedSquare);
      key ^= z.piece[captured][capturedSquare];
      if (typeOf(captured) == Pawn) next.pawnKey ^= z.piece[captured][capturedSquare];
      next.captured = captured;
      next.halfmove = 0;
      d.items[d.count++] = {captured, capturedSquare, NoSquare};
    }
    movePiece(from, to);
    key ^= z.piece[moving][from] ^ z.piece[moving][to];
    if (typeOf(moving) == Pawn) {
      next.halfmove = 0;
      next.pawnKey ^= z.piece[moving][from];
      // A promoting pawn leaves the pawn key for good, so its last-rank square is never added.
      if (m.kind() != Move::Promotion) next.pawnKey ^= z.piece[moving][to];
      if (m.kind() == Move::Promotion) {
        const Piece promoted = makePiece(us, m.promotion());
        removePiece(to);
        putPiece(promoted, to);
        // Cancels the pawn's last-rank term added above and puts the new piece's term in its
        // place.
        key ^= z.piece[moving][to] ^ z.piece[promoted][to];
        d.items[d.count++] = {moving, from, NoSquare};
        d.items[d.count++] = {promoted, NoSquare, to};
      } else {
        d.items[d.count++] = {moving, from, to};
      }
    } else {
      d.items[d.count++] = {moving, from, to};
    }
  }
  const int castling = next.castling & castlingKeptBy(from) & castlingKeptBy(to);
  // The four rights are hashed as one combined value, so the old entry goes out and the new one
  // in; when nothing changed the two cancel.
  key ^= z.castling[next.castling] ^ z.castling[castling];
  next.castling = castling;

  side_ = ~us;
  if (us == Black) ++fullmove_;
  states_.push_back(next);
  // The side must be flipped and the state pushed by now, since setEnPassantIfCapturable reads
  // side_ as the capturer and writes to the newest state. For e2e4, (12 + 28) / 2 = 20, which is
  // e3.
  if (typeOf(moving) == Pawn && (to - from == 16 || from - to == 16)) {
    setEnPassantIfCapturable((from + to) / 2);
    if (states_.back().enPassant != NoSquare) key ^= z.enPassantFile[fileOf(states_.back().enPassant)];
  }
  states_.back().key = key;
  updateCheckInfo();
}

void Position::updateCheckInfo() {
  State& st = states_.back();
  st.checkers = attackersTo(kingSquare(side_), occupied()) & pieces(~side_);
  st.blockers = blockersFor(side_);
}

// Needs the same move that was made last. Keys, rights, clocks and check data come back by popping
// the state, so only the board, the side and the move number are undone by hand.
void Position::unmakeMove(Move m) {
  const State undone = state();
  states_.pop_back();
  side_ = ~side_;
  if (side_ == Black) --fullmove_;
  const Color us = side_;
  const Square from = m.from(), to = m.to();
  if (m.kind() == Move::Castling) {
    const CastlingPath& path = castlingPathTo(to);
    movePiece(to, from);
    movePiece(path.rookTo, path.rookFrom);
    return;
  }
  // The promoted piece becomes a pawn again on its target square, so the common step below can
  // move it back.
  if (m.kind() == Move::Promotion) {
    removePiece(to);
    putPiece(makePiece(us, Pawn), to);
  }
  movePiece(to, from);
  // Put back only after the mover has left, as an ordinary capture happened on that same square.
  if (undone.captured != NoPiece) {
    const Square capturedSquare = m.kind() == Move::EnPassant ? to + (us == White ? -8 : 8) : to;
    putPiece(undone.captured, capturedSquare);
  }
}

// Passes the turn: only the side and the en passant square change in the key. The board and the
// move number stay as they are, so unmakeNullMove has just the state and the side to restore.
void Position::makeNullMove() {
  const auto& z = zobrist::keys();
  State next = state();
  next.key ^= z.blackToMove;
  if (next.enPassant != NoSquare) next.key ^= z.enPassantFile[fileOf(next.enPassant)];
  next.enPassant = NoSquare;
  next.captured = NoPiece;
  next.halfmove++;
  // Keeps isRepetition from comparing positions across a pass.
  next.pliesFromNull = 0;
  side_ = ~side_;
  states_.push_back(next);
  updateCheckInfo();
}

void Position::unmakeNullMove() {
  states_.pop_back();
  side_ = ~side_;
}

// Steps back two plies at a time, so the same side is to move, and starts at four because two
// plies cannot restore a position. pliesFromNull starts at 0 in a new position, so the index stays
// inside the stack even when the FEN gave a large halfmove clock.
bool Position::isRepetition() const {
  const State& st = state();
  const int limit = std::min(st.halfmove, st.pliesFromNull);
  const int last = int(states_.size()) - 1;
  for (int back = 4; back <= limit; back += 2)
    if (states_[last - back].key == st.key) return true;
  return false;
}

bool Position::hasInsufficientMaterial() const {
  if (byPiece_[makePiece(White, Pawn)] | byPiece_[makePiece(Black, Pawn)] | byPiece_[makePiece(White, Rook)] |
      byPiece_[makePiece(Black, Rook)] | byPiece_[makePiece(White, Queen)] |
      byPiece_[makePiece(Black, Queen)])
    return false;
  // At most three pieces, kings included: bare kings, or one side with a single knight or bishop.
  return pieceCount_ <= 3;
}

// Plays out captures on the target square, cheapest attacker first, without touching the board. A
// rook taking a pawn that a pawn defends gives gain[0] = 100 and gain[1] = 500 - 100 = 400;
// unwinding turns gain[0] into -400, so a threshold of 0 fails.
bool Position::seeAtLeast(Move m, int threshold) const {
  if (m.kind() != Move::Normal) return 0 >= threshold;
  const Square to = m.to();
  const Bitboard diagonal = byPiece_[makePiece(White, Bishop)] | byPiece_[makePiece(Black, Bishop)] |
                            byPiece_[makePiece(White, Queen)] | byPiece_[makePiece(Black, Queen)];
  const Bitboard straight = byPiece_[makePiece(White, Rook)] | byPiece_[makePiece(Black, Rook)] |
                            byPiece_[makePiece(White, Queen)] | byPiece_[makePiece(Black, Queen)];
  // gain[d]: what the side making the d-th capture nets if it stops there; unwound by minimax below.
  int gain[32];
  int d = 0;
  gain[0] = board_[to] == NoPiece ? 0 : PieceValue[typeOf(board_[to])];
  PieceType attackerType = typeOf(board_[m.from()]);
  Bitboard attackerBit = squareBit(m.from());
  Bitboard occ = occupied();
  Bitboard attackers = attackersTo(to, occ);
  Color stm = side_;
  for (;;) {
    ++d;
    gain[d] = PieceValue[attackerType] - gain[d - 1];
    if (std::max(-gain[d - 1], gain[d]) < 0) break;
    occ ^= attackerBit;
    // Lifting a capturer may open a line for a slider behind it, such as a queen behind a rook.
    // Masking with occ then drops the pieces already used up.
    attackers |= (bishopAttacks(to, occ) & diagonal) | (rookAttacks(to, occ) & straight);
    attackers &= occ;
    stm = ~stm;
    const Bitboard mine = attackers & pieces(stm);
    if (!mine) break;
    PieceType type = Pawn;
    while (!(mine & pieces(stm, type))) type = PieceType(type + 1);
    // A king may only take when nothing defends the square any more.
    if (type == King && (attackers & pieces(~stm))) break;
    attackerBit = squareBit(lowestSquare(mine & pieces(stm, type)));
    attackerType = type;
  }
  while (--d) gain[d - 1] = -std::max(-gain[d - 1], gain[d]);
  return gain[0] >= threshold;
}

}  // namespace corvane
