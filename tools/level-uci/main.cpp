// level-uci --level N [--elo E]: a UCI program that plays as the computer of level N (1 to 18) plays in a
// game: the same engine, strength, share of random moves, opening book and think time. A "go movetime MS"
// from the client replaces the level's think time; any other go uses it. --elo E gives a level of the first
// engine the Elo E and no random moves of the game's own, as the remote level value "E" does, so that Elos
// between and below the ladder's can be measured. The player data of the run is kept in a temporary folder,
// removed at the end.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "LevelPlayer.h"
#include "QmSingleton.h"
#include "platform/io/DataFolder.h"

namespace {

[[noreturn]] void usage() {
  std::cerr << "usage: level-uci --level N [--elo E]   (N from 1 to 18; E for levels 1 to 15)\n";
  std::exit(2);
}

// The number after `name`, or `fallback` when the option is not given.
int readNumber(int argc, char** argv, const std::string& name, int fallback) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] != name) continue;
    if (i + 1 >= argc) usage();
    char* end = nullptr;
    const long value = std::strtol(argv[i + 1], &end, 10);
    if (*end != '\0' || end == argv[i + 1]) usage();
    return static_cast<int>(value);
  }
  return fallback;
}

int moveTimeOf(const std::string& go) {
  std::istringstream words(go);
  for (std::string word; words >> word;) {
    if (word == "movetime" && words >> word) return std::atoi(word.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int level = readNumber(argc, argv, "--level", 0);
  const int elo = readNumber(argc, argv, "--elo", 0);
  if (level < 1 || level > 18 || (elo != 0 && level > 15)) usage();
  if (elo != 0) {
    const auto key = static_cast<ParameterKey>(static_cast<int>(ParameterKey::SABLECREST_LVL_1) + level - 1);
    QmSingleton::Instance().setRemoteConfigs({{key, std::to_string(elo)}});
  }
  const auto data = std::filesystem::temp_directory_path() / ("level-uci-" + std::to_string(::getpid()));
  platform::DataFolder::setPath(data);
  int status = 0;
  {
    LevelPlayer player(level);
    for (std::string line; std::getline(std::cin, line);) {
      const std::string keyword = line.substr(0, line.find(' '));
      if (keyword == "uci") {
        std::cout << "id name level-" << level << "\nid author the chess game developers\nuciok" << std::endl;
      } else if (keyword == "isready") {
        std::cout << "readyok" << std::endl;
      } else if (keyword == "position") {
        if (!player.setPosition(line)) std::cout << "info string unreadable position" << std::endl;
      } else if (keyword == "go") {
        std::cout << "bestmove " << player.bestMove(moveTimeOf(line)) << std::endl;
      } else if (keyword == "quit") {
        break;
      }
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return status;
}
