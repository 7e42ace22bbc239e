// match: plays two UCI programs against each other and reports the score and the Elo difference.
//
//   match --engine name=A cmd="PROGRAM ARGS" [arg=X] [option.NAME=VALUE]...
//         --engine name=B cmd=... [option.NAME=VALUE]...
//         [--openings tools/match/openings.txt] [--games N] [--skip N] [--concurrency N]
//         (--movetime MS | --tc SECONDS+INCREMENT | --own-time MAX_MS) [--grace MS]
//
// Each opening is played twice, the engines swapping colours. Results are from the first engine's view.
// --own-time sends a bare "go", so that each program thinks for its own time, and allows MAX_MS a move.
// --skip N leaves out the first N games (their openings and colours too), to continue a match.
//
//   match --tally WINS LOSSES DRAWS
//
// reports the score and Elo difference of games counted elsewhere (a match continued game by game).

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Game.h"
#include "MatchScore.h"
#include "Openings.h"

namespace {

struct Options {
  std::vector<match::EngineSpec> engines;
  std::string openings = "tools/match/openings.txt";
  int games = 0;  // 0: every opening twice
  int skip = 0;
  int concurrency = 1;
  match::TimeControl timeControl;
};

[[noreturn]] void usage(const std::string& problem) {
  std::cerr
      << "match: " << problem << "\n"
      << "usage: match --engine name=A cmd=PROGRAM [option.NAME=VALUE]... --engine ... [--openings FILE]\n"
         "             [--games N] [--skip N] [--concurrency N]\n"
         "             (--movetime MS | --tc SECONDS+INCREMENT | --own-time MAX_MS) [--grace MS]\n";
  std::exit(2);
}

// A whole number of at least `low`; anything else ends the program with the usage.
int numberFrom(int low, const std::string& text, const std::string& what) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size() && value >= low) return value;
  } catch (const std::logic_error&) {
  }
  usage(what + (low > 0 ? " must be a positive number" : " must be a whole number, 0 or more"));
}

int positiveNumber(const std::string& text, const std::string& what) {
  return numberFrom(1, text, what);
}

void parseClock(const std::string& text, match::TimeControl& tc) {
  const auto plus = text.find('+');
  try {
    tc.baseMs = static_cast<int>(std::stod(text.substr(0, plus)) * 1000);
    tc.incrementMs =
        plus == std::string::npos ? 0 : static_cast<int>(std::stod(text.substr(plus + 1)) * 1000);
  } catch (const std::logic_error&) {
    usage("--tc takes SECONDS+INCREMENT, e.g. 60+0.6");
  }
  if (tc.baseMs <= 0 || tc.incrementMs < 0) usage("--tc takes SECONDS+INCREMENT, e.g. 60+0.6");
}

Options parseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--engine") {
      std::vector<std::string> words;
      while (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) words.emplace_back(argv[++i]);
      std::string error;
      auto spec = match::parseEngineSpec(words, &error);
      if (!spec) usage(error);
      o.engines.push_back(*spec);
    } else if (arg == "--openings") {
      o.openings = value();
    } else if (arg == "--games") {
      o.games = positiveNumber(value(), arg);
    } else if (arg == "--skip") {
      o.skip = numberFrom(0, value(), arg);
    } else if (arg == "--concurrency") {
      o.concurrency = positiveNumber(value(), arg);
    } else if (arg == "--movetime") {
      o.timeControl.moveTimeMs = positiveNumber(value(), arg);
    } else if (arg == "--tc") {
      parseClock(value(), o.timeControl);
    } else if (arg == "--own-time") {
      o.timeControl.ownTimeMs = positiveNumber(value(), arg);
    } else if (arg == "--grace") {
      o.timeControl.graceMs = positiveNumber(value(), arg);
    } else {
      usage("unknown option " + arg);
    }
  }
  if (o.engines.size() != 2) usage("give exactly two --engine");
  const match::TimeControl& tc = o.timeControl;
  if ((tc.moveTimeMs > 0) + (tc.baseMs > 0) + (tc.ownTimeMs > 0) != 1)
    usage("give one of --movetime, --tc and --own-time");
  if (o.engines[0].name == o.engines[1].name) o.engines[1].name += "-2";
  return o;
}

void report(const std::string& first, const std::string& second, const match::MatchScore& score) {
  std::printf("score of %s vs %s: %d wins, %d losses, %d draws, %.1f/%d = %.1f %%\n", first.c_str(),
              second.c_str(), score.wins, score.losses, score.draws, score.points(), score.games(),
              100.0 * score.fraction());
  std::printf("elo difference: %s (95 %% interval)\n", match::describeElo(score.elo()).c_str());
}

// "match --tally W L D": the score and Elo difference of games played earlier, as a match reports them.
int tally(int argc, char** argv) {
  if (argc != 5) usage("--tally takes the wins, losses and draws");
  const match::MatchScore score{numberFrom(0, argv[2], "wins"), numberFrom(0, argv[3], "losses"),
                                numberFrom(0, argv[4], "draws")};
  report("first", "second", score);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--tally") return tally(argc, argv);
  const Options o = parseOptions(argc, argv);
  std::vector<match::Opening> openings;
  try {
    openings = match::loadOpenings(o.openings);
  } catch (const std::exception& e) {
    std::cerr << "match: " << e.what() << "\n";
    return 1;
  }
  const int games = o.games > 0 ? o.games : static_cast<int>(openings.size()) * 2;
  const match::EngineSpec& first = o.engines[0];
  const match::EngineSpec& second = o.engines[1];

  std::atomic<int> next{o.skip};
  std::mutex reportMutex;
  match::MatchScore score;
  const auto worker = [&] {
    for (int game; (game = next++) < games;) {
      const bool firstIsWhite = game % 2 == 0;
      const auto& opening = openings[static_cast<std::size_t>(game / 2) % openings.size()];
      const auto& white = firstIsWhite ? first : second;
      const auto& black = firstIsWhite ? second : first;
      const match::GameResult result = match::playGame(white, black, opening, o.timeControl);
      std::lock_guard lock(reportMutex);
      if (result.outcome == match::Outcome::Draw) {
        ++score.draws;
      } else if ((result.outcome == match::Outcome::WhiteWins) == firstIsWhite) {
        ++score.wins;
      } else {
        ++score.losses;
      }
      std::printf("game %d: %s - %s %s (%s, %zu plies)  score %d-%d-%d\n", game + 1, white.name.c_str(),
                  black.name.c_str(), match::resultText(result.outcome), result.reason.c_str(),
                  result.moves.size(), score.wins, score.losses, score.draws);
      std::fflush(stdout);
    }
  };
  std::vector<std::jthread> pool;
  for (int t = 0; t < std::min(o.concurrency, games - o.skip); ++t) pool.emplace_back(worker);
  pool.clear();

  report(first.name, second.name, score);
  return 0;
}
