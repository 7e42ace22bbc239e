// FEN text: the validity test, the field readers, and the round trip through a board.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chessapi/ChessBoard.h"
#include "chessapi/Fen.h"

using tarnlock::ChessBoard;
using tarnlock::Fen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool valid = Fen::IsValidFen(text, true);
  // Without the lesson marker fewer texts pass, never more.
  if (Fen::IsValidFen(text, false) && !valid) std::abort();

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
