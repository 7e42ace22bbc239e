/*
 * Splits a command line into words and lets the first one, in lower case, choose what the engine
 * is told. A "go" is first read completely into a GoRequest and then started as a search by clock
 * or by depth and time. position and go are tied by positionRefused_: after a refused setup, "go"
 * answers a null move without searching until a position is accepted or a new game begins. Numbers
 * pass through clampedInteger, which separates values out of range from words that are no numbers.
 */
#include "engines/corvane/UciSession.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <system_error>

#include "engines/corvane/TranspositionTable.h"

namespace corvane {

namespace {

// Any run of white space separates words, so a trailing carriage return vanishes and a blank line
// gives an empty list. The casts are needed because std::isspace is undefined for negative char
// values.
std::vector<std::string> wordsOf(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    const std::size_t start = at;
    while (at < line.size() && !std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    if (at > start) words.emplace_back(line.substr(start, at - start));
  }
  return words;
}

// The words [begin, end) joined by single spaces.
std::string joined(const std::vector<std::string>& words, std::size_t begin, std::size_t end) {
  std::string text;
  for (std::size_t i = begin; i < end; ++i) text += (text.empty() ? "" : " ") + words[i];
  return text;
}

// Gives words.size() when the word is missing, which the callers use directly as the end of a
// range. The word sought must be in lower case.
std::size_t findWord(const std::vector<std::string>& words, std::size_t from, const char* word) {
  for (std::size_t i = from; i < words.size(); ++i)
    if (UciSession::lowered(words[i]) == word) return i;
  return words.size();
}

constexpr std::int64_t MaxInt = std::numeric_limits<int>::max();

}  // namespace

std::string UciSession::lowered(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return word;
}

std::optional<std::int64_t> UciSession::clampedInteger(std::string_view word, std::int64_t low,
                                                       std::int64_t high) {
  // std::from_chars takes no leading plus, so it is removed here, but not before a minus: "+-5"
  // stays as it is and is refused.
  if (word.size() > 1 && word.front() == '+' && word[1] != '-') word.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // This test must come before the one for overflow. "12x" stops at the x and is refused, while a
  // number with too many digits is read to its end and goes on to become low or high.
  if (word.empty() || end != word.data() + word.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) return word.front() == '-' ? low : high;
  if (error != std::errc()) return std::nullopt;
  return std::clamp(value, low, high);
}

// The engine is held by reference and must outlive the session.
UciSession::UciSession(Engine& engine, Output say, ExtraOption extraOption)
    : engine_(engine), say_(std::move(say)), extraOption_(std::move(extraOption)) {}

bool UciSession::handle(std::string_view line) {
  const std::vector<std::string> words = wordsOf(line);
  if (words.empty()) return true;
  const std::string keyword = lowered(words[0]);
  if (keyword == "uci") {
    say_("id name Corvane");
    say_("id author the Corvane developers");
    say_("option name Hash type spin default " + std::to_string(TranspositionTable::DefaultMegabytes) +
         " min " + std::to_string(MinHashMegabytes) + " max " + std::to_string(MaxHashMegabytes));
    say_("option name Threads type spin default 1 min 1 max 1");
    say_("option name MultiPV type spin default 1 min 1 max " + std::to_string(MaxPvCount));
    say_("option name Temperature type spin default 0 min 0 max " + std::to_string(MaxTemperature));
    say_("uciok");
  } else if (keyword == "isready") {
    say_("readyok");
  } else if (keyword == "ucinewgame") {
    newGame();
  } else if (keyword == "position") {
    position(words);
  } else if (keyword == "go") {
    go(words);
  } else if (keyword == "stop") {
    engine_.stop();
  } else if (keyword == "ponderhit") {
    engine_.ponderHit();
  } else if (keyword == "setoption") {
    setOption(words);
  } else if (keyword == "quit") {
    engine_.stop();
    return false;
  }
  // An unknown keyword ends up here without an answer, and the session goes on.
  return true;
}

void UciSession::newGame() {
  // Options set before a new game stay, as UCI clients expect; what the search learnt goes.
  const EngineOptions options = engine_.options;
  engine_.initialise();
  engine_.options = options;
  // Lifts an earlier refusal, so a "go" straight after "ucinewgame" is searched.
  positionRefused_ = false;
}

void UciSession::position(const std::vector<std::string>& words) {
  engine_.stop();
  // Set before anything is parsed, so the early return leaves the position refused; only an
  // accepted setup clears it.
  positionRefused_ = true;
  // Without "moves" this is words.size(): the FEN then takes all the remaining words and the loop
  // over the moves does not run.
  const std::size_t movesAt = findWord(words, 1, "moves");
  const std::string setup = words.size() > 1 ? lowered(words[1]) : std::string();
  if (setup == "startpos") {
    engine_.setStartPosition();
  } else if (const auto pos = setup == "fen" ? Position::fromFen(joined(words, 2, movesAt)) : std::nullopt) {
    engine_.setPosition(*pos);
  } else {
    say_("info string invalid position, searches answer bestmove 0000 until the next one");
    return;
  }
  positionRefused_ = false;
  for (std::size_t i = movesAt + 1; i < words.size(); ++i) {
    // The moves before an illegal one stay played and the position still counts as accepted, so
    // the next "go" searches from the point reached.
    if (!engine_.play(words[i])) {
      say_("info string illegal move " + words[i] + ", it and the moves after it are not played");
      return;
    }
  }
}

UciSession::GoRequest UciSession::readGo(const std::vector<std::string>& words) {
  GoRequest r;
  int times[2] = {0, 0};
  int increments[2] = {0, 0};
  bool infinite = false;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string key = lowered(words[i]);
    if (key == "infinite") {
      infinite = true;
    } else if (key == "ponder") {
      r.ponder = true;
    } else if (key == "searchmoves") {
      while (i + 1 < words.size()) {
        // The list has no end mark: the first word that is not a move ends it and is left for the
        // outer loop to read as a keyword.
        const auto m = engine_.moveFromUci(words[i + 1]);
        if (!m) break;
        r.moves.push_back(*m);
        ++i;
      }
    } else if (i + 1 < words.size()) {
      const bool depthOrNodes = key == "depth" || key == "nodes";
      const bool known = depthOrNodes || key == "wtime" || key == "btime" || key == "winc" || key == "binc" ||
                         key == "movestogo" || key == "movetime";
      if (!known) continue;  // not a keyword with a value: the next word is read as a keyword
      // The word after a known keyword is consumed even when it is no number, so in "depth
      // infinite" the second word is a bad value and not a keyword.
      const std::string& text = words[++i];
      // Depth and nodes start at 1 and the other values at 0: "depth 0" searches to depth 1, and
      // "wtime -50" counts as 0.
      const std::int64_t low = depthOrNodes ? 1 : 0;
      const std::int64_t high = key == "depth" ? MaxPly : key == "nodes" ? GoRequest::NoNodeLimit : MaxInt;
      const std::optional<std::int64_t> value = clampedInteger(text, low, high);
      if (!value) {
        say_("info string bad value " + text + " for " + key + ", searching without it");
        continue;
      }
      // The other fields are int, but a node limit may be larger, so "nodes" uses the unclipped
      // value below.
      const int number = static_cast<int>(std::min(*value, MaxInt));
      if (key == "wtime") {
        times[White] = number, r.byClock = true;
      } else if (key == "btime") {
        times[Black] = number, r.byClock = true;
      } else if (key == "winc") {
        increments[White] = number;
      } else if (key == "binc") {
        increments[Black] = number;
      } else if (key == "movestogo") {
        r.movesToGo = number;
      } else if (key == "depth") {
        r.maxDepth = number;
      } else if (key == "nodes") {
        r.nodeLimit = *value;
      } else {
        r.moveTimeMs = number;
      }
    }
  }
  // Decided after the loop because the words may come in any order. A clock time outweighs
  // "infinite"; without one, "infinite" cancels depth and move time but leaves a node limit in
  // force.
  if (r.byClock) {
    r.remainingMs = times[engine_.sideToMove()];
    r.incrementMs = increments[engine_.sideToMove()];
  } else if (infinite) {
    r.maxDepth = MaxPly;
    r.moveTimeMs = GoRequest::NoMoveTime;
  }
  return r;
}

void UciSession::go(const std::vector<std::string>& words) {
  const GoRequest r = readGo(words);
  if (positionRefused_) {
    // A refused position still gets its one bestmove line, so a client waiting for the answer is
    // not left hanging.
    say_("bestmove 0000");
    return;
  }
  // A clock search takes no move time, so "movetime" has no effect beside "wtime" or "btime"; the
  // depth and node limits hold in both modes.
  if (r.byClock) {
    engine_.searchByClock(r.remainingMs, r.incrementMs, r.movesToGo, r.maxDepth, r.nodeLimit, r.moves,
                          r.ponder);
  } else {
    engine_.searchByDepthAndTime(r.maxDepth, r.moveTimeMs, r.nodeLimit, r.moves, r.ponder);
  }
}

void UciSession::setOption(const std::vector<std::string>& words) {
  const std::size_t nameAt = findWord(words, 1, "name");
  const std::size_t valueAt = findWord(words, nameAt, "value");
  // A name may have several words, up to "value". The minimum keeps the range valid when "name" is
  // missing; the name is then empty.
  const std::string name = lowered(joined(words, std::min(nameAt + 1, valueAt), valueAt));
  const std::string value = joined(words, std::min(valueAt + 1, words.size()), words.size());
  // Reports a word that is no number and returns none, so each branch below changes its option
  // only when there is a value.
  const auto number = [&](std::int64_t low, std::int64_t high) {
    const std::optional<std::int64_t> n = clampedInteger(value, low, high);
    if (!n) say_("info string bad value " + value + " for option " + name + ", the option is unchanged");
    return n;
  };
  EngineOptions& options = engine_.options;
  if (name == "hash") {
    if (const auto megabytes = number(MinHashMegabytes, MaxHashMegabytes);
        megabytes && !Engine::resizeHash(static_cast<std::size_t>(*megabytes)))
      say_("info string no memory for a table of " + std::to_string(*megabytes) +
           " MB, the table is unchanged");
  } else if (name == "multipv") {
    if (const auto n = number(1, MaxPvCount)) options.pvCount = static_cast<int>(*n);
  } else if (name == "threads") {
    // With both bounds at 1, any integer is accepted and becomes 1; only a non-number is reported.
    if (const auto n = number(1, 1)) options.threadCount = static_cast<int>(*n);
  } else if (name == "temperature") {
    if (const auto n = number(0, MaxTemperature)) options.temperature = static_cast<int>(*n);
  } else if (!extraOption_ || !extraOption_(name, value)) {
    say_("info string no option " + name);
  }
}

}  // namespace corvane
