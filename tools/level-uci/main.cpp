// level-uci --level N: a UCI program that plays as the computer of level N (1 to 18) plays in a game:
// the same engine, strength, share of random moves, opening book and think time. A "go movetime MS" from
// the client replaces the level's think time; any other go uses it. The player data of the run is kept in
// a temporary folder, removed at the end.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/io/DataFolder.h"
#include "LevelPlayer.h"

namespace {

int readLevel(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--level") {
      const int level = std::atoi(argv[i + 1]);
      if (level >= 1 && level <= 18) return level;
    }
  }
  std::cerr << "usage: level-uci --level N   (N from 1 to 18)\n";
  std::exit(2);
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
  const int level = readLevel(argc, argv);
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
