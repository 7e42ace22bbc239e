/*
 * Reads the openings line by line and replays each on a fresh board from the start position, so
 * one bad move rejects the whole file.
 */
#include "Openings.h"

#include <sstream>
#include <stdexcept>

#include "MatchBoard.h"
#include "platform/io/Files.h"

namespace match {

std::vector<Opening> loadOpenings(const std::filesystem::path& path) {
  const std::optional<std::string> text = platform::readWholeFile(path);
  if (!text) throw std::runtime_error("cannot read openings " + path.string());
  std::istringstream in(*text);
  std::vector<Opening> openings;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Without a '#' find gives npos, and substr then keeps the whole line.
    std::istringstream words(line.substr(0, line.find('#')));
    Opening opening;
    MatchBoard board;
    for (std::string move; words >> move;) {
      // The ending is checked after each move, so f2f3 e7e5 g2g4 d8h4 is refused for its mate
      // although every move is legal.
      if (!board.play(move) || board.ending() != Ending::None) {
        throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": " + move +
                                 " is not a legal move that leaves the game open");
      }
      opening.push_back(move);
    }
    if (!opening.empty()) openings.push_back(std::move(opening));
  }
  if (openings.empty()) throw std::runtime_error("no openings in " + path.string());
  return openings;
}

}  // namespace match
