// level-uci --level N [--elo E | --temperature T]: a UCI program that plays as the computer of level N (1 to
// 18) plays in a game: the same engine, strength, share of random moves, opening book and think time. A "go
// movetime MS" from the client replaces the level's think time; any other go uses it. --elo E gives a level
// of the first engine the Elo E and no random moves of the game's own, as the remote level value "E" does,
// so that Elos between and below the ladder's can be measured; --temperature T does the same for a level
// our engine plays with a strength limit (16 and 17). The player data of the run is kept in a temporary
// folder, removed at the end.
//
// Input is read while a search runs: "stop" makes it answer at once, "quit" or the end of the input stop
// it and end the program. A damaged opening book is left out, as the game leaves it out (a warning on
// standard error); an engine that cannot start (a damaged network of our engine) ends the program with an
// error and status 1, as a run of another engine would measure the wrong thing.

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "LevelPlayer.h"
#include "QmSingleton.h"
#include "RunFolder.h"
#include "platform/io/DataFolder.h"

namespace {

constexpr int kMaxLevel = 18;
constexpr int kMaxEloLevel = 15;
constexpr int kMaxTemperatureLevel = 17;  // level 18 plays without a limit
// Elos as the remote level value takes them; the game then clamps them to its own range.
constexpr std::int64_t kMinElo = 1;
constexpr std::int64_t kMaxElo = 9999;

[[noreturn]] void usage(const std::string& problem) {
  std::cerr << "level-uci: " << problem
            << "\nusage: level-uci --level N [--elo E | --temperature T]   (N from 1 to " << kMaxLevel
            << "; E from " << kMinElo << " to " << kMaxElo << ", for levels 1 to " << kMaxEloLevel
            << "; T from 0 to " << kMaxElo << ", for levels " << kMaxEloLevel + 1 << " and "
            << kMaxTemperatureLevel << ")\n";
  std::exit(2);
}

// A decimal integer and nothing else; none when the text is not one or does not fit 64 bits.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The number after `name`, from `low` to `high`, or none when the option is not given.
std::optional<int> readOption(int argc, char** argv, const std::string& name, std::int64_t low,
                              std::int64_t high) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] != name) continue;
    if (i + 1 >= argc) usage(name + " needs a number");
    const std::optional<std::int64_t> value = wholeNumber(argv[i + 1]);
    if (!value || *value < low || *value > high)
      usage(name + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
            ", not \"" + argv[i + 1] + "\"");
    return static_cast<int>(*value);
  }
  return std::nullopt;
}

// The movetime of a go, saturated to 64 bits; 0 when it has none or an unreadable one.
std::int64_t moveTimeOf(const std::string& go) {
  std::istringstream words(go);
  for (std::string word; words >> word;) {
    if (word != "movetime" || !(words >> word)) continue;
    if (const std::optional<std::int64_t> value = wholeNumber(word)) return *value;
    const bool digits = word.find_first_not_of("0123456789") == std::string::npos && !word.empty();
    return digits ? std::numeric_limits<std::int64_t>::max() : 0;
  }
  return 0;
}

// The remote value of `level` in the table starting at `first`: a strength and no random moves.
void setLevelValue(ParameterKey first, int level, int value) {
  const auto key = static_cast<ParameterKey>(static_cast<int>(first) + level - 1);
  QmSingleton::Instance().setRemoteConfigs({{key, std::to_string(value)}});
}

std::mutex outputMutex;

// One whole line to the client; the search's answers come from another thread.
void say(const std::string& line) {
  std::lock_guard lock(outputMutex);
  std::cout << line << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<int> level = readOption(argc, argv, "--level", 1, kMaxLevel);
  const std::optional<int> elo = readOption(argc, argv, "--elo", kMinElo, kMaxElo);
  if (!level) usage("--level is missing");
  if (elo && *level > kMaxEloLevel) usage("--elo is for levels 1 to " + std::to_string(kMaxEloLevel));
  const std::optional<int> temperature = readOption(argc, argv, "--temperature", 0, kMaxElo);
  if (temperature && (*level <= kMaxEloLevel || *level > kMaxTemperatureLevel))
    usage("--temperature is for levels " + std::to_string(kMaxEloLevel + 1) + " and " +
          std::to_string(kMaxTemperatureLevel));
  if (elo) setLevelValue(ParameterKey::SABLECREST_LVL_1, *level, *elo);
  if (temperature) setLevelValue(ParameterKey::CORVANE_TEMPERATURE_1, *level, *temperature);
  const RunFolder data;
  platform::DataFolder::setPath(data.path());
  std::optional<LevelPlayer> player;
  try {
    player.emplace(*level);
  } catch (const std::exception& error) {
    std::cerr << "level-uci: the engine of level " << *level << " cannot start: " << error.what() << "\n";
    return 1;
  }
  if (player->bookProblem())
    std::cerr << "level-uci: the opening book is damaged (" << *player->bookProblem()
              << "); playing without it\n";
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "uci") {
      say("id name level-" + std::to_string(*level) + "\nid author the chess game developers\nuciok");
    } else if (keyword == "isready") {
      say("readyok");
    } else if (keyword == "position") {
      if (!player->setPosition(line)) say("info string unreadable position");
    } else if (keyword == "go") {
      player->go(moveTimeOf(line), [](const std::string& move) { say("bestmove " + move); });
    } else if (keyword == "stop") {
      player->stop();
    } else if (keyword == "quit") {
      break;
    }
  }
  player.reset();  // a running search answers before the program ends
  return 0;
}
