// corvane_bench [depth] [--network FILE]
// Searches a fixed set of positions to a fixed depth, each from empty tables, and prints the total node
// count (it changes only when the search does) and the speed; then measures evaluation calls per second.
// All on one line.
// Target: at least 1 000 000 nodes per second and 2 000 000 incremental evaluations per second on one
// core of the development machine, with the shipped network.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "MaterialNetwork.h"
#include "engines/corvane/Evaluator.h"
#include "engines/corvane/MoveGen.h"
#include "engines/corvane/Notation.h"
#include "engines/corvane/Search.h"
#include "engines/corvane/TranspositionTable.h"

namespace {

using namespace corvane;

// Openings as moves from the start position, then middlegames and endings as FEN.
const char* const OpeningLines[] = {
    "",
    "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7",
    "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6",
    "d2d4 g8f6 c2c4 e7e6 b1c3 f8b4 e2e3 e8g8 f1d3 d7d5",
    "d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 d5c4 a2a4 c8f5",
    "e2e4 e7e6 d2d4 d7d5 b1c3 f8b4 e4e5 c7c5 a2a3 b4c3",
    "c2c4 e7e5 b1c3 g8f6 g1f3 b8c6 g2g3 d7d5 c4d5 f6d5",
    "e2e4 c7c6 d2d4 d7d5 e4e5 c8f5 g1f3 e7e6 f1e2 c6c5",
    "d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 g1f3 e8g8",
    "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6 d2d4 e5d4",
    "g1f3 d7d5 g2g3 g8f6 f1g2 c7c6 e1g1 c8g4 d2d3 b8d7",
    "e2e4 d7d5 e4d5 d8d5 b1c3 d5a5 d2d4 g8f6 g1f3 c8f5",
};

// The printed node total sums over this list and OpeningLines, so adding, removing or editing an
// entry changes it even when the search is the same.
const char* const Fens[] = {
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P3/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R2QKB1R w KQ - 0 8",
    "2rq1rk1/pb1nbppp/1p2pn2/2pp4/2PP4/1PN1PN2/PB2BPPP/2RQ1RK1 w - - 0 11",
    "r2qr1k1/1p1nbppp/p2pbn2/4p3/4P3/1NN1BP2/PPPQ2PP/2KR1B1R w - - 0 12",
    "rnbqkb1r/pp3ppp/4pn2/2pp4/3P4/2P1PN2/PP3PPP/RNBQKB1R w KQkq - 0 5",
    "r1b2rk1/2q1bppp/p2ppn2/1p6/3BPP2/2N2B2/PPPQ2PP/2KR3R w - - 0 13",
    "3r1rk1/pp3ppp/2n1b3/2q1p3/4P3/2N1BQ2/PPP2PPP/3R1RK1 w - - 0 16",
    "r4rk1/pp1b1ppp/2n1pn2/q7/2BP4/2N2N2/PP3PPP/R2Q1RK1 w - - 0 13",
    "2r2rk1/1b3ppp/p3pn2/1p6/3N4/1BP1P3/PP3PPP/3R1RK1 w - - 0 19",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "8/8/1p4kp/p1p2pp1/P1P5/1P3PPK/8/8 w - - 0 40",
    "6k1/5pp1/4p2p/8/3P4/6P1/5PKP/2r5 w - - 0 35",
    "8/5k2/3p4/1p1Pp2p/pP2Pp1P/P4P1K/8/8 b - - 0 50",
    "8/8/8/4k3/8/2K5/3R4/5r2 w - - 0 60",
    "5k2/8/3K4/4P3/8/8/8/8 w - - 0 70",
    "8/3k4/8/2PK4/8/8/8/8 w - - 0 70",
    "2k5/8/1pP5/1P6/K7/8/8/8 w - - 0 1",
    "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 4 4",
};

// Builds the 12 openings first, then the 19 FENs, 31 positions in all. The empty opening line
// yields no moves and so gives the start position itself.
std::vector<Position> benchPositions() {
  std::vector<Position> positions;
  for (const char* line : OpeningLines) {
    Position pos;
    std::istringstream moves(line);
    // Each move is read against the position reached so far, so the text is parsed and played one
    // move at a time. The result is dereferenced unchecked, as is that of fromFen below: a new
    // entry must be a legal line or a valid FEN.
    for (std::string text; moves >> text;) pos.makeMove(*moveFromUci(pos, text));
    positions.push_back(pos);
  }
  for (const char* fen : Fens) positions.push_back(*Position::fromFen(fen));
  return positions;
}

constexpr double kTargetNodesPerSecond = 1e6, kTargetIncrementalPerSecond = 2e6;

// The network, and whether it is the file (false: a random fixture, as no file is there).
std::pair<std::shared_ptr<const Network>, bool> benchNetwork(const std::string& path) {
  // Only a file that cannot be opened leads to the random network; one that opens goes to
  // fromStream whatever it holds. The flag lets main name the network used.
  std::ifstream in(path, std::ios::binary);
  if (in) return {Network::fromStream(in), true};
  return {fixture::randomNetwork(1), false};
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Figures {
  std::uint64_t nodes = 0;
  double nodesPerSecond = 0, incrementalPerSecond = 0, fromScratchPerSecond = 0;
  std::int64_t checksum = 0;  // of the evaluations, printed so that none is optimised away
};

// The table is reached through current() and outlives each Search, so it is cleared before every
// position. With that, a new Search and a generator seeded with 1 each time, one position's search
// does not feed the next.
void benchSearch(const std::vector<Position>& positions, int depth, Figures& figures) {
  std::uint64_t total = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const Position& pos : positions) {
    TranspositionTable::current()->clear();
    Search search;
    SearchLimits limits;
    limits.maxDepth = depth;
    StopSignal stop;
    std::mt19937_64 random(1);
    search.run(
        pos, limits, stop, [](const std::string&) {}, random);
    total += search.nodes();
  }
  figures.nodes = total;
  figures.nodesPerSecond = double(total) / secondsSince(start);
}

void benchEvaluation(const std::vector<Position>& positions, const std::shared_ptr<const Network>& net,
                     Figures& figures) {
  std::uint64_t calls = 0;
  std::int64_t checksum = 0;
  auto start = std::chrono::steady_clock::now();
  Evaluator evaluator;
  evaluator.setNetwork(net);
  // Every position adds its number of legal moves to calls in each round: the start position, with
  // 20, adds 800 over the 40 rounds. pos is a copy, as the moves are made on it.
  for (int round = 0; round < 40; ++round)
    for (Position pos : positions) {
      // Sets the evaluator to the position before the move; push and pop then work from there, so
      // this is needed once per position, not per move.
      evaluator.reset(pos);
      for (const Move m : legalMoves(pos)) {
        DirtyPieces dirty;
        // makeMove fills dirty with what the move changed, and push takes it together with the
        // position after the move. pop and unmakeMove undo both sides, so the next legal move
        // starts from the same position again.
        pos.makeMove(m, &dirty);
        evaluator.push(pos, dirty);
        checksum += evaluator.evaluate(pos);
        evaluator.pop();
        pos.unmakeMove(m);
        ++calls;
      }
    }
  // The rate includes generating, making and taking back the moves, not the evaluation alone.
  figures.incrementalPerSecond = double(calls) / secondsSince(start);
  calls = 0;
  start = std::chrono::steady_clock::now();
  // 31 positions in 2000 rounds make 62,000 calls, each without an Evaluator's state. The checksum
  // runs on from the loop above.
  for (int round = 0; round < 2000; ++round)
    for (const Position& pos : positions) {
      checksum += Evaluator::evaluateFromScratch(*net, pos);
      ++calls;
    }
  figures.fromScratchPerSecond = double(calls) / secondsSince(start);
  figures.checksum = checksum;
}

}  // namespace

int main(int argc, char** argv) {
  int depth = 11;
  std::string network = CORVANE_DEFAULT_NETWORK;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--network" && i + 1 < argc)
      network = argv[++i];
    else
      depth = std::stoi(arg);
  }
  const auto [net, fromFile] = benchNetwork(network);
  // benchSearch is handed no network, so the default is set before it runs; benchEvaluation gets
  // the same one as an argument.
  Network::setDefault(net);
  const auto positions = benchPositions();
  Figures figures;
  benchSearch(positions, depth, figures);
  benchEvaluation(positions, net, figures);
  const bool met = figures.nodesPerSecond >= kTargetNodesPerSecond &&
                   figures.incrementalPerSecond >= kTargetIncrementalPerSecond;
  // The node count changes only when the search does.
  std::printf(
      "corvane: %zu positions to depth %d, %llu nodes, %.0f nodes/s, %.0f incremental and %.0f full "
      "evaluations/s (checksum %lld) with %s (targets %.0f nodes/s, %.0f incremental/s) %s\n",
      positions.size(), depth, static_cast<unsigned long long>(figures.nodes), figures.nodesPerSecond,
      figures.incrementalPerSecond, figures.fromScratchPerSecond, static_cast<long long>(figures.checksum),
      fromFile ? "the network" : "a random network", kTargetNodesPerSecond, kTargetIncrementalPerSecond,
      met ? "met" : "MISSED");
  // A missed target shows in the printed line only; the exit code stays 0.
  return 0;
}
