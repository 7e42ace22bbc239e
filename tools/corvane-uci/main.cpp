// corvane-uci [--network FILE]: the engine package on standard input and output, speaking UCI.
// Without --network it loads the shipped weights; when those are missing it plays with the empty network.

#include <algorithm>
#include <cctype>
#include <iostream>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engines/corvane/Engine.h"
#include "platform/io/Files.h"

namespace {

std::mutex outputMutex;

void say(const std::string& line) {
  const std::lock_guard lock(outputMutex);
  std::cout << line << '\n' << std::flush;
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

std::vector<std::string> split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  return tokens;
}

bool loadNetwork(const std::string& path) {
  const std::optional<std::string> bytes = platform::readWholeFile(path);
  if (!bytes) {
    say("info string no network at " + path + ", playing with the empty network");
    corvane::Network::installEmpty();
    return false;
  }
  try {
    std::istringstream in(*bytes);
    corvane::Network::setDefault(corvane::Network::fromStream(in));
    say("info string network loaded from " + path);
    return true;
  } catch (const corvane::NetworkError& e) {
    say(std::string("info string network refused: ") + e.what());
    corvane::Network::installEmpty();
    return false;
  }
}

class Session {
 public:
  explicit Session(corvane::Engine& engine) : engine_(engine) { options_ = engine.options; }

  // Returns false on "quit".
  bool handle(const std::string& line) {
    const auto tokens = split(line);
    if (tokens.empty()) return true;
    const std::string keyword = lower(tokens[0]);
    if (keyword == "uci") {
      say("id name Corvane");
      say("id author the Corvane developers");
      say("option name Hash type spin default 32 min 1 max 65536");
      say("option name Threads type spin default 1 min 1 max 1");
      say("option name MultiPV type spin default 1 min 1 max 256");
      say("option name Temperature type spin default 0 min 0 max 3000");
      say("uciok");
    } else if (keyword == "isready") {
      say("readyok");
    } else if (keyword == "ucinewgame") {
      // Options set before a new game stay, as UCI clients expect.
      engine_.initialise();
      engine_.options = options_;
    } else if (keyword == "position") {
      position(line);
    } else if (keyword == "go") {
      go(tokens);
    } else if (keyword == "stop") {
      engine_.stop();
    } else if (keyword == "quit") {
      engine_.stop();
      return false;
    } else if (keyword == "setoption") {
      setOption(tokens);
    }
    return true;
  }

 private:
  void position(const std::string& line) {
    engine_.stop();
    const auto movesAt = line.find(" moves ");
    const std::string setup = line.substr(0, movesAt);
    if (setup.find("startpos") != std::string::npos) {
      engine_.setStartPosition();
    } else if (const auto fenAt = setup.find("fen "); fenAt != std::string::npos) {
      const auto pos = corvane::Position::fromFen(setup.substr(fenAt + 4));
      if (!pos) {
        say("info string invalid fen");
        return;
      }
      engine_.setPosition(*pos);
    }
    if (movesAt == std::string::npos) return;
    for (const auto& move : split(line.substr(movesAt + 7)))
      if (!engine_.play(move)) say("info string illegal move " + move);
  }

  void go(const std::vector<std::string>& tokens) {
    int times[2] = {0, 0}, increments[2] = {0, 0};
    bool clock = false, infinite = false, ponder = false;
    int movesToGo = 0, depth = 128, moveTime = std::numeric_limits<int>::max() / 3;
    std::int64_t nodes = std::numeric_limits<std::int64_t>::max();
    std::vector<corvane::Move> moves;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
      const std::string k = lower(tokens[i]);
      const bool hasValue = i + 1 < tokens.size();
      if (k == "infinite")
        infinite = true;
      else if (k == "ponder")
        ponder = true;
      else if (k == "searchmoves") {
        while (i + 1 < tokens.size()) {
          const auto m = engine_.moveFromUci(tokens[i + 1]);
          if (!m) break;
          moves.push_back(*m);
          ++i;
        }
      } else if (hasValue) {
        const std::string& v = tokens[++i];
        try {
          if (k == "wtime")
            times[0] = std::stoi(v), clock = true;
          else if (k == "btime")
            times[1] = std::stoi(v), clock = true;
          else if (k == "winc")
            increments[0] = std::stoi(v);
          else if (k == "binc")
            increments[1] = std::stoi(v);
          else if (k == "movestogo")
            movesToGo = std::stoi(v);
          else if (k == "depth")
            depth = std::stoi(v);
          else if (k == "nodes")
            nodes = std::stoll(v);
          else if (k == "movetime")
            moveTime = std::stoi(v);
          else
            --i;
        } catch (const std::exception&) {
          say("info string bad value " + v);
          return;
        }
      }
    }
    const int side = engine_.sideToMove() == corvane::White ? 0 : 1;
    if (clock) {
      engine_.searchByClock(times[side], increments[side], movesToGo, depth, nodes, moves, ponder);
    } else if (infinite) {
      engine_.searchByDepthAndTime(128, std::numeric_limits<int>::max() / 3, nodes, moves, ponder);
    } else {
      engine_.searchByDepthAndTime(depth, moveTime, nodes, moves, ponder);
    }
  }

  void setOption(const std::vector<std::string>& tokens) {
    std::string name, value;
    std::string* target = nullptr;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
      const std::string k = lower(tokens[i]);
      if (k == "name")
        target = &name;
      else if (k == "value")
        target = &value;
      else if (target)
        *target += (target->empty() ? "" : " ") + tokens[i];
    }
    int number = 0;
    try {
      number = std::stoi(value);
    } catch (const std::exception&) {
      return;
    }
    const std::string option = lower(name);
    if (option == "hash" && number > 0)
      corvane::Engine::resizeHash(std::size_t(number));
    else if (option == "multipv")
      options_.pvCount = std::max(1, number);
    else if (option == "threads")
      options_.threadCount = number;
    else if (option == "temperature")
      options_.temperature = std::max(0, number);
    engine_.options = options_;
  }

  corvane::Engine& engine_;
  corvane::EngineOptions options_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string network = CORVANE_DEFAULT_NETWORK;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--network") network = argv[++i];
  loadNetwork(network);
  corvane::Engine::setOutputCallback(say);
  corvane::Engine engine;
  Session session(engine);
  for (std::string line; std::getline(std::cin, line);)
    if (!session.handle(line)) break;
  engine.stop();
  return 0;
}
