#include "ChessGame/rules/LevelMoveRun.h"

#include <algorithm>

#include "ChessGame/rules/SmartRandom.h"
#include "QmPlayerPrefs.h"

namespace {

// How long a search stopped by the client may take to give its best move so far.
constexpr std::chrono::seconds kStopGrace{2};

}  // namespace

LevelMoveRun::LevelMoveRun(std::unique_ptr<UciHandle> uci, int level, std::shared_ptr<const ChessBook> book,
                           std::uint64_t seed)
    : _level(level), _book(std::move(book)), _random(seed), _uci(std::move(uci)) {
  _uci->onBestMove = [this](const std::string& move) {
    std::lock_guard lock(_answerMutex);
    _answer = move.substr(0, move.find(' '));
    _answered.notify_all();
  };
}

LevelMoveRun::~LevelMoveRun() {
  _uci->onBestMove = nullptr;
}

void LevelMoveRun::stop() {
  std::lock_guard lock(_answerMutex);
  _stopRequested = true;
  _answered.notify_all();
}

void LevelMoveRun::clearStop() {
  std::lock_guard lock(_answerMutex);
  _stopRequested = false;
}

std::string LevelMoveRun::randomMove(const std::vector<tarnlock::Move>& moves, std::mt19937_64& random) {
  std::uniform_int_distribution<std::size_t> pick(0, moves.size() - 1);
  return moves[pick(random)].toEngineString();
}

std::optional<LevelMoveRun::Choice> LevelMoveRun::quickChoice(const Game& game,
                                                              const std::vector<tarnlock::Move>& legal,
                                                              const ChessBook* book, int level,
                                                              std::mt19937_64& random) {
  if (legal.empty()) return Choice{"0000", Path::NoMove};
  if (game.fromStart && book) {
    if (auto reply = book->randLegalNextMoveFor(game.board, game.moves, false))
      return Choice{*reply, Path::Book};
  }
  if (std::uniform_real_distribution<double>(0.0, 1.0)(random) < LevelMoveChoice::randomShare(level)) {
    if (!QmPlayerPrefs::useSmartRandom() || legal.size() == 1)
      return Choice{randomMove(legal, random), Path::Random};
    const tarnlock::Move* last = game.moves.empty() ? nullptr : &game.moves.back();
    return Choice{randomMove(SmartRandom::filter(game.board, legal, last), random), Path::Random};
  }
  if (legal.size() == 1) return Choice{legal.front().toEngineString(), Path::Forced};
  return std::nullopt;
}

std::optional<std::string> LevelMoveRun::askEngine(const std::string& fen,
                                                   const LevelMoveChoice::Attempt& attempt, int strength) {
  {
    std::lock_guard lock(_answerMutex);
    _answer.reset();
  }
  _uci->uci_position(fen);
  _uci->uci_go_millis(attempt.thinkMillis, strength);
  const auto started = std::chrono::steady_clock::now();
  std::unique_lock lock(_answerMutex);
  const auto answered = [&] { return _answer.has_value(); };
  const auto answeredOrStopped = [&] { return answered() || _stopRequested; };
  // Soft stop at one and a half think times, at once when the client asks: the best move so far.
  _answered.wait_until(lock, started + attempt.softStop, answeredOrStopped);
  if (!answered()) {
    lock.unlock();
    _uci->uci_stop(false);
    lock.lock();
    // Given up at the watchdog; a client who asked for the move waits a short grace at most.
    const auto watchdog = started + attempt.watchdog;
    _answered.wait_until(lock, watchdog, answeredOrStopped);
    if (!answered() && _stopRequested) {
      const std::chrono::steady_clock::time_point graceEnd =
          std::min(watchdog, std::chrono::steady_clock::now() + kStopGrace);
      _answered.wait_until(lock, graceEnd, answered);
    }
  }
  if (answered()) return _answer;
  // Hard stop: the late answer is swallowed.
  lock.unlock();
  _uci->uci_stop(true);
  return std::nullopt;
}

LevelMoveRun::Choice LevelMoveRun::choose(const Game& game, std::int64_t thinkMillis) {
  const std::vector<tarnlock::Move> legal = game.board.getLegalMoves();
  if (auto quick = quickChoice(game, legal, _book.get(), _level, _random)) return *quick;
  const std::string fen = game.board.toFenString();
  const std::int64_t think = thinkMillis > 0
                                 ? thinkMillis
                                 : LevelMoveChoice::thinkMillis(_level, fen == tarnlock::Fen::StartPosition);
  for (int index = 0; index < LevelMoveChoice::kAttempts; ++index) {
    const std::optional<std::string> move =
        askEngine(fen, LevelMoveChoice::attempt(think, index, fen),
                  LevelMoveChoice::strength(_level, game.board, game.moves.size()));
    if (!move) break;  // hard stop
    // Only a legal move of the side to move is played: junk counts as "0000".
    if (auto played = LevelMoveChoice::legalMove(game.board, *move)) return {*played, Path::Engine};
    std::lock_guard lock(_answerMutex);
    if (_stopRequested) break;  // the client wants a move now, not another search
  }
  return {randomMove(legal, _random), Path::Backup};
}
