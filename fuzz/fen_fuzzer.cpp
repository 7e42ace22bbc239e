// FEN text: the validity test, the field readers, the round trip through a board, and the check of what
// may reach an engine: whatever it passes, our engine takes and plays through without fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chessapi/ChessBoard.h"
#include "chessapi/EnginePositionCheck.h"
#include "chessapi/Fen.h"
#include "engines/corvane/MoveGen.h"
#include "engines/corvane/Position.h"

using tarnlock::ChessBoard;
using tarnlock::Fen;

namespace {

// Every move of the engine's position is made and taken back, which must give the position back.
void playEveryMove(const corvane::Position& start) {
  corvane::Position pos = start;
  corvane::MoveList moves;
  corvane::generateMoves(pos, corvane::GenType::All, moves);
  for (const corvane::Move m : moves) {
    if (!pos.isLegal(m)) continue;
    pos.makeMove(m);
    (void)corvane::legalMoves(pos);
    pos.unmakeMove(m);
    if (pos.key() != start.key()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool valid = Fen::IsValidFen(text, true);
  // Without the lesson marker fewer texts pass, never more.
  if (Fen::IsValidFen(text, false) && !valid) std::abort();

  // The engine refuses what it cannot stand in a game, and takes all that the rules library lets reach it.
  const auto enginePosition = corvane::Position::fromFen(text);
  if (tarnlock::IsEngineSafeFen(text) && !enginePosition) std::abort();
  if (enginePosition) playEveryMove(*enginePosition);

  // The readers give neutral values on any text.
  const Fen fen(text);
  for (std::int32_t section = -1; section <= 6; ++section) (void)fen.getSection(section);
  (void)fen.getBoard();
  (void)fen.isWhiteTurn();
  (void)fen.getCastleState();
  (void)fen.getInPassing();
  (void)fen.getPoorActionTurns();
  (void)fen.getNumTurns();
  std::int32_t at = static_cast<std::int32_t>(size / 2);
  (void)Fen::ReadNumber(text, at);

  // A loaded position writes a text that loads again and writes itself unchanged.
  ChessBoard board;
  if (board.setFen(fen) != valid) std::abort();
  if (!valid) return 0;
  const Fen written = board.getFen();
  if (!written.isValid(true)) std::abort();
  ChessBoard again;
  if (!again.setFen(written) || again.getFen() != written) std::abort();
  return 0;
}
