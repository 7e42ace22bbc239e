// Perft throughput of the rules library against the reference engine's own perft, on one line (position by
// position with -v).

#include <chrono>
#include <cstdio>
#include <string>

#include "UciChild.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/Perft.h"

namespace {

// Times each workload twice with the same wrapper: once through the rules library in this process,
// once through a child engine that is sent UCI text. The two node counts must agree before a
// workload's times are added to the totals, so a fast but wrong move count cannot reach the ratio.
// The exit status is 0 when the target ratio is met, 1 when it is missed or counts differ, and 2
// when the engine does not answer the handshake.
constexpr const char* ReferenceEngine = "/usr/games/stockfish";
constexpr double TargetRatio = 0.15;

struct Workload {
  const char* name;
  const char* fen;
  int depth;
};

constexpr Workload Workloads[] = {
    {"start position, depth 6", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6},
    {"Kiwipete, depth 5", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 5},
};

struct Measure {
  std::uint64_t nodes = 0;
  double seconds = 0;
  double nodesPerSecond() const { return seconds > 0 ? static_cast<double>(nodes) / seconds : 0; }
};

template <typename Run>
Measure timed(Run run) {
  const auto start = std::chrono::steady_clock::now();
  Measure m;
  m.nodes = run();
  // For the reference engine this span also holds sending the command and reading its reply.
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return m;
}

std::uint64_t referencePerft(UciChild& engine, const Workload& w) {
  std::uint64_t nodes = 0;
  engine.send(std::string("position fen ") + w.fen + "\ngo perft " + std::to_string(w.depth) + "\n");
  engine.readUntil([&](const std::string& line) {
    const std::string total = "Nodes searched: ";
    // rfind from position 0 matches only at the start of the line, so other output is passed over.
    // The number is then read from character 16 on. If no such line arrives, nodes stays 0 and the
    // comparison in main fails.
    if (line.rfind(total, 0) != 0) return false;
    nodes = std::stoull(line.substr(total.size()));
    return true;
  });
  return nodes;
}

}  // namespace

int main(int argc, char** argv) {
  const bool verbose = argc > 1 && std::string(argv[1]) == "-v";
  UciChild engine(ReferenceEngine);
  if (!engine.isRunning() || !engine.send("uci\n") ||
      !engine.readUntil([](const std::string& line) { return line == "uciok"; })) {
    std::fprintf(stderr, "perft_bench: cannot start %s\n", ReferenceEngine);
    return 2;
  }
  Measure ours, theirs;
  for (const Workload& w : Workloads) {
    const tarnlock::ChessBoard board{tarnlock::Fen(w.fen)};
    const Measure a = timed([&] { return tarnlock::Perft::count(board, w.depth); });
    const Measure b = timed([&] { return referencePerft(engine, w); });
    // Each workload only when asked (-v): the benchmark's own output is its one line.
    if (verbose)
      std::printf(
          "%-24s rules %11llu nodes %7.2f Mnps | reference %11llu nodes %7.2f Mnps | ratio %5.1f %%\n",
          w.name, static_cast<unsigned long long>(a.nodes), a.nodesPerSecond() / 1e6,
          static_cast<unsigned long long>(b.nodes), b.nodesPerSecond() / 1e6,
          100 * a.nodesPerSecond() / b.nodesPerSecond());
    if (a.nodes != b.nodes) {
      std::fprintf(stderr, "perft_bench: node counts differ on %s\n", w.name);
      return 1;
    }
    // Summing nodes and seconds weights each workload by its time: 100 nodes in 1 s and 100 in 3 s
    // give 50 a second, not the 66.7 that averaging the two rates would give.
    ours = {ours.nodes + a.nodes, ours.seconds + a.seconds};
    theirs = {theirs.nodes + b.nodes, theirs.seconds + b.seconds};
  }
  const double ratio = ours.nodesPerSecond() / theirs.nodesPerSecond();
  std::printf("perft: rules %.2f Mnps, reference %.2f Mnps, ratio %.1f %% (target %.0f %%): %s\n",
              ours.nodesPerSecond() / 1e6, theirs.nodesPerSecond() / 1e6, 100 * ratio, 100 * TargetRatio,
              ratio >= TargetRatio ? "met" : "NOT met");
  return ratio >= TargetRatio ? 0 : 1;
}
