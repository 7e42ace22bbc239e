/*
 * Counts positions by walking the legal-move tree recursively. The root moves are split among
 * threads that draw indices from a shared atomic counter, and each subtree is then counted on
 * board copies by a single thread. count() is the sum of what divide() reports per root move.
 */
#include "chessapi/Perft.h"

#include <atomic>
#include <bit>
#include <thread>

#include "chessapi/ChessPiecesMoves.h"

namespace tarnlock {

std::uint64_t Perft::countFrom(ChessBoard& board, int depth) {
  if (depth <= 0) return 1;
  const bool white = board._isWhiteTurn;
  ChessPiecesMoves::DestinationTable table;
  const int sources = ChessPiecesMoves::collectLegalDestinations(
      board._board, white, board._inPassing, board._castleState.canShortCastle(white),
      board._castleState.canLongCastle(white), ChessPiecesMoves::BuildKingPositions(board._board), table);

  std::uint64_t nodes = 0;
  for (int i = 0; i < sources; ++i) {
    const ChessPiecesMoves::SourceDestinations& entry = table[static_cast<unsigned>(i)];
    const int variants = entry.promotes ? 4 : 1;
    // The last ply is counted without playing its moves. A promoting pawn with two destinations
    // adds 2 * 4 = 8 nodes.
    if (depth == 1) {
      nodes += static_cast<std::uint64_t>(std::popcount(entry.dests) * variants);
      continue;
    }
    const Position src(entry.src % 8, entry.src / 8);
    // Clearing the lowest set bit each round visits every destination once; bit 36 is file 4, row
    // 4.
    for (std::uint64_t dests = entry.dests; dests; dests &= dests - 1) {
      const int dest = std::countr_zero(dests);
      Move move = ChessPiecesMoves::getMove(board._board, src, Position(dest % 8, dest / 8));
      for (const Piece::Type kind : {Piece::QUEEN, Piece::ROOK, Piece::BISHOP, Piece::KNIGHT}) {
        if (entry.promotes) move.setPromotedPiece(Piece(kind, white));
        // Each variant is played on a fresh copy, so no move has to be undone.
        ChessBoard child(board);
        child.applyWithoutCheckState(move);
        nodes += countFrom(child, depth - 1);
        // Without a promotion the piece kinds make no difference, so one pass is enough.
        if (!entry.promotes) break;
      }
    }
  }
  return nodes;
}

std::vector<Perft::RootCount> Perft::divide(const ChessBoard& board, int depth, int threads) {
  const std::vector<Move> moves = board.getLegalMoves();
  std::vector<RootCount> counts(moves.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // Each index is handed out once and the result slots already exist, so workers write to
    // different elements without a lock and the order of moves is kept.
    for (std::size_t i = next++; i < moves.size(); i = next++) {
      ChessBoard child(board);
      child.applyWithoutCheckState(moves[i]);
      counts[i] = {moves[i].toEngineString(), countFrom(child, depth - 1)};
    }
  };
  std::vector<std::thread> workers;
  // Starts at 1 because the calling thread works too; with threads at 1 or below none is created.
  for (int t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  // The workers use this function's locals by reference, so they must end before it returns.
  for (std::thread& worker : workers) worker.join();
  return counts;
}

std::uint64_t Perft::count(const ChessBoard& board, int depth, int threads) {
  // Depth 0 is answered here because divide() would still count one node per root move, giving 20
  // for the starting position instead of 1.
  if (depth <= 0) return 1;
  std::uint64_t nodes = 0;
  for (const RootCount& root : divide(board, depth, threads)) nodes += root.nodes;
  return nodes;
}

}  // namespace tarnlock
