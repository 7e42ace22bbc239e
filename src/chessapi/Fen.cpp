/*
 * Writes positions as FEN text, takes such text apart again and checks it strictly. The readers
 * find their field by counting spaces on each call, so nothing is cached. The check does not use
 * them: a single index moves through the text from left to right, and each helper picks up where
 * the one before stopped.
 */
#include "chessapi/Fen.h"

#include <charconv>

namespace tarnlock {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isCastleLetter(char c) { return c == 'K' || c == 'Q' || c == 'k' || c == 'q'; }

// The placement field: eight ranks of exactly eight squares, separated by '/', ended by a space.
bool readPlacement(const std::string& fen, std::size_t& i, bool includeStars) {
  if (fen[0] == ' ') return false;
  int squares = 0;
  int separators = 0;
  for (; i < fen.size() && fen[i] != ' '; ++i) {
    const char c = fen[i];
    if (c == '/') {
      // A rank must be full when its '/' arrives. Digits and pieces add up, so "4k3" gives 4 + 1 +
      // 3 = 8.
      if (squares != 8) return false;
      ++separators;
      squares = 0;
    } else if (c >= '1' && c <= '8') {
      squares += c - '0';
    } else if (Fen::IsPiece(c, includeStars)) {
      ++squares;
    } else {
      return false;
    }
    if (squares > 8) return false;
  }
  // The last rank has no '/' after it, so its count is checked here. The index stays on the space,
  // which IsValidFen then skips.
  return i < fen.size() && separators == 7 && squares == 8;
}

// Takes '-' or up to four letters in any order, repeats included. An empty field passes too, which
// is why IsEngineSafeFen tests for it separately.
bool readCastling(const std::string& fen, std::size_t& i) {
  if (i < fen.size() && fen[i] == '-') {
    ++i;
  } else {
    std::size_t letters = 0;
    for (; i < fen.size() && isCastleLetter(fen[i]); ++i) {
      if (++letters > 4) return false;
    }
  }
  return i < fen.size() && fen[i++] == ' ';
}

// Any square from a1 to h8 is accepted; the rank is not compared with the side to move.
bool readEnPassant(const std::string& fen, std::size_t& i) {
  if (i < fen.size() && fen[i] == '-') {
    ++i;
  } else {
    if (i + 1 >= fen.size() || fen[i] < 'a' || fen[i] > 'h' || fen[i + 1] < '1' || fen[i + 1] > '8') return false;
    i += 2;
  }
  return i < fen.size() && fen[i++] == ' ';
}

bool readCounter(const std::string& fen, std::size_t& i) {
  auto at = static_cast<std::int32_t>(i);
  if (!Fen::ReadNumber(fen, at)) return false;
  i = static_cast<std::size_t>(at);
  return true;
}

}  // namespace

Fen::Fen(const PieceGrid& board, bool isWhiteTurn, CastleState castleState, Position inPassing,
         std::int32_t nPoorActionTurns, std::int32_t nTurn)
    : _fen(getBoardString(board) + ' ' + getWhiteTurnString(isWhiteTurn) + ' ' + getCastleStateString(castleState) +
           ' ' + getInPassingString(inPassing) + ' ' + std::to_string(nPoorActionTurns) + ' ' +
           std::to_string(nTurn)) {}

// Every single space ends a field, so two in a row enclose an empty one. A field past the end of
// the text also reads as empty.
std::string Fen::getSection(std::int32_t i) const {
  if (i < 0) return {};
  std::size_t begin = 0;
  for (std::int32_t field = 0; field < i; ++field) {
    const std::size_t space = _fen.find(' ', begin);
    if (space == std::string::npos) return {};
    begin = space + 1;
  }
  const std::size_t end = _fen.find(' ', begin);
  return _fen.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The grid is indexed by file, then row, and the text starts with the eighth rank as row 0. In
// "4k3" the digit moves the file to 4, where the king is stored. Ranks after the eighth are not
// read.
PieceGrid Fen::getBoard() const {
  PieceGrid board{};
  const std::string placement = getSection(0);
  int file = 0;
  int row = 0;
  for (std::size_t i = 0; i < placement.size() && row < 8; ++i) {
    const char c = placement[i];
    if (c == '/') {
      ++row;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
    } else {
      // Squares beyond the eighth file of a rank are dropped.
      if (file <= 7) board[static_cast<unsigned>(file)][static_cast<unsigned>(row)] = Piece::fromCharToType(c);
      ++file;
    }
  }
  return board;
}

CastleState Fen::getCastleState() const {
  const std::string field = getSection(2);
  CastleState rights;
  if (field.find('K') != std::string::npos) rights.add(CastleState::state_t::K);
  if (field.find('Q') != std::string::npos) rights.add(CastleState::state_t::Q);
  if (field.find('k') != std::string::npos) rights.add(CastleState::state_t::k);
  if (field.find('q') != std::string::npos) rights.add(CastleState::state_t::q);
  return rights;
}

Position Fen::getInPassing() const {
  const std::string field = getSection(3);
  return field.size() == 2 ? Position::fromCharXY(field[0], field[1]) : Position();
}

bool Fen::IsValidFen(const std::string& fen, bool includeStars) {
  if (fen.empty()) return false;
  std::size_t i = 0;
  if (!readPlacement(fen, i, includeStars)) return false;
  ++i;
  // The bound guarantees that at least one character follows the turn field and its space.
  if (i + 2 >= fen.size() || (fen[i] != 'w' && fen[i] != 'b') || fen[i + 1] != ' ') return false;
  i += 2;
  if (!readCastling(fen, i) || !readEnPassant(fen, i)) return false;
  if (!readCounter(fen, i) || i >= fen.size() || fen[i++] != ' ') return false;
  // The second counter must end exactly at the end of the text, so trailing characters make it
  // invalid.
  return readCounter(fen, i) && i == fen.size();
}

bool Fen::IsPiece(char c, bool includeStars) {
  switch (c) {
    case 'B': case 'K': case 'N': case 'P': case 'Q': case 'R':
    case 'b': case 'k': case 'n': case 'p': case 'q': case 'r':
      return true;
    case 's':
      return includeStars;
    default:
      return false;
  }
}

bool Fen::ReadNumber(const std::string& s, std::int32_t& i) {
  // A negative index skips the loop and gives false, with the index unchanged.
  const std::int32_t start = i;
  while (i >= 0 && static_cast<std::size_t>(i) < s.size() && isDigit(s[static_cast<std::size_t>(i)])) ++i;
  return i > start;
}

std::string Fen::getBoardString(const PieceGrid& board) {
  std::string text;
  for (unsigned row = 0; row < 8; ++row) {
    if (row > 0) text += '/';
    int emptyRun = 0;
    for (unsigned file = 0; file < 8; ++file) {
      const Piece::Type code = board[file][row];
      if (code == Piece::EMPTY) {
        ++emptyRun;
        continue;
      }
      if (emptyRun > 0) text += std::to_string(emptyRun);
      emptyRun = 0;
      text += Piece::toCharFromType(code);
    }
    // Writes the run that reaches the end of the rank; an empty rank becomes "8" here.
    if (emptyRun > 0) text += std::to_string(emptyRun);
  }
  return text;
}

std::string Fen::getCastleStateString(CastleState castleState) {
  std::string text;
  if (castleState.canShortCastle(true)) text += 'K';
  if (castleState.canLongCastle(true)) text += 'Q';
  if (castleState.canShortCastle(false)) text += 'k';
  if (castleState.canLongCastle(false)) text += 'q';
  return text.empty() ? "-" : text;
}

std::int32_t Fen::readInt(const std::string& text) {
  // std::from_chars accepts a leading '-' but no '+', so the plus is skipped by hand. The next
  // line then refuses "+-5", which would otherwise read as -5.
  std::size_t start = !text.empty() && text[0] == '+' ? 1 : 0;
  if (start == 1 && text.size() > 1 && text[1] == '-') return 0;
  std::int32_t value = 0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // Demanding that the whole text was consumed turns "12x" into 0; a number outside 32 bits
  // reports an error and gives 0 as well.
  return error == std::errc() && end == last && first != last ? value : 0;
}

}  // namespace tarnlock
