// perft [--fen FEN] --depth N [--divide]: counts the leaf nodes of the legal-move tree.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "chessapi/ChessBoard.h"
#include "chessapi/Perft.h"

namespace {

// Returns the exit status instead of exiting, so main can report and leave in one statement.
int usage(const char* problem) {
  std::fprintf(stderr, "perft: %s\nusage: perft [--fen FEN] --depth N [--divide]\n", problem);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string fen = tarnlock::Fen::StartPosition;
  // Stays -1 until --depth is given, which is how its absence is noticed after the loop.
  int depth = -1;
  bool divide = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--divide") {
      // An option missing its value at the end of the line fails the i + 1 test below and is
      // reported as unexpected.
      divide = true;
    } else if ((arg == "--fen" || arg == "--depth") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--fen") {
        fen = value;
        continue;
      }
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), depth);
      // The whole text must be used: "5x" stops at the x and is refused.
      if (error != std::errc() || end != value.data() + value.size() || depth < 0 || depth > 20) {
        return usage(("bad depth \"" + value + "\": expected a whole number from 0 to 20").c_str());
      }
    } else {
      return usage(("unexpected argument \"" + arg + "\"").c_str());
    }
  }
  if (depth < 0) return usage("missing --depth");
  if (!tarnlock::Fen::IsValidFen(fen, false)) return usage(("invalid FEN \"" + fen + "\"").c_str());

  const tarnlock::ChessBoard board{tarnlock::Fen(fen)};
  // hardware_concurrency may return 0 when unknown, which becomes 1 thread; 16 is capped to 4.
  const int threads = static_cast<int>(std::max(1u, std::min(4u, std::thread::hardware_concurrency())));
  std::uint64_t nodes = 0;
  // Depth 0 has no root moves to list, so it goes to the plain count even with --divide.
  if (divide && depth > 0) {
    for (const auto& root : tarnlock::Perft::divide(board, depth, threads)) {
      std::printf("%s: %llu\n", root.move.c_str(), static_cast<unsigned long long>(root.nodes));
      nodes += root.nodes;
    }
  } else {
    nodes = tarnlock::Perft::count(board, depth, threads);
  }
  std::printf("nodes %llu\n", static_cast<unsigned long long>(nodes));
  return 0;
}
