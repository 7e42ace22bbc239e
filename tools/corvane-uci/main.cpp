// corvane-uci [--network FILE]: the engine package on standard input and output, speaking UCI.
// Without --network it loads the shipped weights; when those are missing it plays with the empty network.

#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>

#include "engines/corvane/Engine.h"
#include "engines/corvane/UciSession.h"
#include "platform/io/Files.h"

namespace {

std::mutex outputMutex;

void say(const std::string& line) {
  const std::lock_guard lock(outputMutex);
  std::cout << line << '\n' << std::flush;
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

}  // namespace

int main(int argc, char** argv) {
  std::string network = CORVANE_DEFAULT_NETWORK;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--network") network = argv[++i];
  loadNetwork(network);
  corvane::Engine::setOutputCallback(say);
  corvane::Engine engine;
  corvane::UciSession session(engine, say);
  for (std::string line; std::getline(std::cin, line);)
    if (!session.handle(line)) break;
  engine.stop();
  return 0;
}
