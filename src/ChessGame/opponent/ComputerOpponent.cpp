/*
 * Runs the computer's turn as steps of the frame update instead of blocking the main thread. A
 * turn is either settled at once by a quick choice or becomes a run, whose attempt the engine's
 * thread fills and the frame step polls. Both ways end in one hand-over, which closes the run and
 * gives the move to the delayed player; that player later calls back, and the move is checked
 * again against the board as it then stands. Two timers steer the search: one measures the time
 * since the request, the other is the watchdog that forces a backup move.
 */
#include "ChessGame/opponent/ComputerOpponent.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <mutex>
#include <utility>

#include "ChessGame/rules/LevelMoveChoice.h"
#include "ChessGame/rules/LevelMoveRun.h"
#include "QmPlayerPrefs.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/Fen.h"

namespace {

// Far more principal variations than any level asks for; a damaged index must not size the list.
constexpr int kMaxVariations = 256;
constexpr int kDrawCountdownMoves = 10;
constexpr std::size_t kMaxMenForCountdown = 6;
// The longest an engine reset waits for a busy engine before it goes on regardless.
constexpr std::int64_t kResetWaitMillis = 1000;
constexpr int kLastMoveNumberOfBlunderCheck = 3;
constexpr int kLastFile = 7;

std::string numbered(const char* marker, int number) {
  return std::string(marker).append(std::to_string(number));
}

// Replaces the listener of an abandoned search, so that a late best move reaches no attempt.
void ignoreAnswer(const std::string&) {}

}  // namespace

// One search attempt. The engine's thread writes its answer, its principal variations and the errors of its
// lines here, under the lock; the main thread reads them once a frame. Each attempt has its own, so an
// answer to an earlier search never reaches a later one.
struct ComputerOpponent::Attempt {
  explicit Attempt(std::string position) : fen(std::move(position)) {}

  // Const, so the main thread can read it without taking the lock.
  const std::string fen;  // the position searched
  std::mutex mutex;
  std::optional<std::string> answer;
  std::vector<std::pair<std::string, int>> pvs;
  std::vector<std::string> errors;

  void onBestMove(const std::string& move) {
    std::lock_guard lock(mutex);
    // The first answer stands, and only its first word is kept: "e2e4 ponder e7e5" is stored as
    // "e2e4". Without a space, find gives npos and substr keeps the whole text.
    if (!answer) answer = move.substr(0, move.find(' '));
  }

  void onLine(const std::string& line) {
    int index = 0;
    int score = 0;
    std::string move;
    try {
      // The line is parsed into locals before the lock is taken, so the main thread never waits
      // for the parsing.
      if (!UciHandle::GetScoreCpFromInfoLine(line, index, score, move)) return;
    } catch (const std::exception& error) {
      std::lock_guard lock(mutex);
      errors.push_back(std::string("Engine line not read: ").append(error.what()));
      return;
    }
    // The negative test must come before the casts below, where -1 would turn into a huge unsigned
    // index.
    if (index < 0 || index >= kMaxVariations) return;
    std::lock_guard lock(mutex);
    // Lines may arrive in any order. If index 2 comes first, the list grows to three places and
    // places 0 and 1 keep an empty move, which marks them as unfilled.
    if (pvs.size() <= static_cast<std::size_t>(index))
      pvs.resize(static_cast<std::size_t>(index) + 1, {"", 0});
    // A later line for the same index replaces the earlier one, so each place holds the latest
    // report.
    pvs[static_cast<std::size_t>(index)] = {move, score};
  }
};

ComputerOpponent::ComputerOpponent(OpponentHost& host, AsyncEnginePlayer::Post post,
                                   std::shared_ptr<const ChessBook> book, std::uint64_t seed)
    : _host(host),
      _book(std::move(book)),
      _random(seed),
      _player(std::make_unique<AsyncEnginePlayer>(*this, std::move(post))) {}

ComputerOpponent::~ComputerOpponent() {
  cleanUp();
}

// Positions and times.

bool ComputerOpponent::startPosition(const std::string& fen) const {
  return fen == tarnlock::Fen::StartPosition;
}

bool ComputerOpponent::whiteToMove(const std::string& fen) const {
  return tarnlock::Fen(fen).isWhiteTurn();
}

// Reads the live board, not a searched position, so the result follows whatever stands on the
// board when it is asked.
int ComputerOpponent::targetTime() const {
  const std::string fen = _host.boardFen();
  const OpponentHost::Times& times = _host.times();
  if (startPosition(fen)) return times.initialMillis;
  return whiteToMove(fen) ? times.whiteMinMaxTime : times.blackMinMaxTime;
}

int ComputerOpponent::thinkTime(const std::string& fen) const {
  const OpponentHost::Times& times = _host.times();
  if (startPosition(fen)) return times.initialMillis;
  return whiteToMove(fen) ? times.whiteMillis : times.blackMillis;
}

// How far the side's minimum time exceeds its thinking time: 3000 against 2000 gives 1000, and a
// minimum below the thinking time gives 0, so the watchdog is never shortened by it.
int ComputerOpponent::minimumTimeMargin(const std::string& fen) const {
  const OpponentHost::Times& times = _host.times();
  const int margin = whiteToMove(fen) ? times.whiteMinMaxTime - times.whiteMillis
                                      : times.blackMinMaxTime - times.blackMillis;
  return std::max(margin, 0);
}

// With a target of 3000 and 1200 ms elapsed, 1800 remain; after 3500 ms the result is 0. The clock
// is the one that a timed attempt restarts, so after a retry the wait counts from the latest
// attempt.
std::int64_t ComputerOpponent::delayToTarget() const {
  return std::max<std::int64_t>(targetTime() - _engineGoMillis.getElapsed(), 0);
}

// The last play time is 0 until the first turn or scripted move, and until then there is no
// request to measure from, so nothing is waited.
std::int64_t ComputerOpponent::defaultDelayMs() const {
  return _lastPlayTime != 0 ? delayToTarget() : 0;
}

// Starting the watchdog also re-arms the report, so each new watch can report its own expiry.
void ComputerOpponent::startWatchdog(std::int32_t delayMs) {
  _analyticsFreeze.start(delayMs);
  _freezeReported = false;
}

void ComputerOpponent::clearWatchdog() {
  _analyticsFreeze.reset();
}

// The noted value is kept apart from the timer and so outlives a cleared watchdog until it is
// taken.
void ComputerOpponent::noteExpiry(std::int64_t nowMs) {
  if (_freezeReported || !_analyticsFreeze.isRunning()) return;
  if (!_analyticsFreeze.isDelayDone(_analyticsFreeze.getDelay(), nowMs)) return;
  _freezeReported = true;
  _freezeDue = _analyticsFreeze.getElapsedSince(nowMs);
}

// The exchange empties the noted value, so a second call gives nothing until another watch
// expires.
std::optional<std::int64_t> ComputerOpponent::takeFreezeReport(std::int64_t nowMs) {
  noteExpiry(nowMs);
  return std::exchange(_freezeDue, std::nullopt);
}

// Engines and strength.

EngineSlot* ComputerOpponent::playingSlot() {
  // Asking a slot for its health can start, restart or give up an engine, so this is no plain
  // getter. The other slot is asked only after the level's own has returned null.
  EngineSlot& level = QmPlayerPrefs::useCorvane() ? _corvane : _sablecrest;
  EngineSlot& other = &level == &_corvane ? _sablecrest : _corvane;
  if (level.healthy() != nullptr) return &level;
  EngineSlot* slot = other.healthy() != nullptr ? &other : nullptr;
  const char* message = slot != nullptr ? kOtherEngineKey : kRandomMovesKey;
  // Compares addresses, not text. That is enough because the pointer is only ever null or one of
  // the two key constants.
  if (_messageShown != message) {
    _messageShown = message;
    _host.addLog(std::string("@engine-lost=").append(message));
    _host.showMessage(message);
  }
  return slot;
}

// Unlike playingSlot, this starts nothing and shows no message. It looks only at what already
// exists, so before the first initialisation it can return null.
UciHandle* ComputerOpponent::currentHandle() {
  EngineSlot& level = QmPlayerPrefs::useCorvane() ? _corvane : _sablecrest;
  EngineSlot& other = &level == &_corvane ? _sablecrest : _corvane;
  if (!level.isLost() && level.handle() != nullptr) return level.handle();
  return other.handle();
}

bool ComputerOpponent::isCorvaneCurrent() {
  UciHandle* handle = currentHandle();
  return handle != nullptr && handle == _corvane.handle();
}

void ComputerOpponent::initEngine() {
  // Called for its side effect of making the handle. It has to come first, since the difficulty is
  // set only on handles that exist.
  playingSlot();
  updateEngineDifficulty();
}

void ComputerOpponent::updateEngineDifficulty() {
  for (EngineSlot* slot : {&_sablecrest, &_corvane})
    if (UciHandle* handle = slot->handle()) handle->setDifficulty(_host.level());
  // A value for the level alone; startAttempt replaces it with one that also depends on the
  // position and the number of moves played.
  _engineStrength = LevelMoveChoice::levelStrength(_host.level(), isCorvaneCurrent());
}

void ComputerOpponent::dropAnswers() {
  for (EngineSlot* slot : {&_sablecrest, &_corvane})
    if (UciHandle* handle = slot->handle()) handle->onBestMove = ignoreAnswer;
}

void ComputerOpponent::stopSearches() {
  for (EngineSlot* slot : {&_sablecrest, &_corvane}) {
    UciHandle* handle = slot->handle();
    if (handle != nullptr && handle->isProcessingBestMove()) handle->uci_stop(true);
  }
}

void ComputerOpponent::resetEngine() {
  clearWatchdog();
  _player->stop(false);
  // The routine belongs to the abandoned turn: it must not stop or read the new game's searches.
  endRun();
  // Listeners are replaced before the searches are stopped, because a stopped engine may still
  // send a best move.
  dropAnswers();
  stopSearches();
  _resetStartedMs = QmTimer::now();
  // Stepping at once lets the reset finish within this call when both engines are idle.
  stepReset(*_resetStartedMs);
}

// Goes on when neither engine is busy or the wait is used up: a busy engine still holds it back at
// 999 ms, but no longer at 1000.
void ComputerOpponent::stepReset(std::int64_t nowMs) {
  if (!_resetStartedMs) return;
  bool busy = false;
  for (EngineSlot* slot : {&_sablecrest, &_corvane})
    busy = busy || (slot->handle() != nullptr && slot->handle()->isProcessingBestMove());
  if (busy && nowMs - *_resetStartedMs < kResetWaitMillis) return;
  _resetStartedMs.reset();
  initEngine();
}

void ComputerOpponent::resetDrawOffer() {
  _canAskDrawProposal = true;
  _drawCountdownEnabled = false;
  _drawCountdownMoves = 0;
}

// The move routine.

void ComputerOpponent::triggerEngine() {
  // Done before the finished test, so a leftover run is dropped even when no new one starts.
  endRun();
  if (_host.isGameFinished()) return;
  const std::string fen = _host.boardFen();
  _host.printLog(
      std::string("Engine thinking for ").append(whiteToMove(fen) ? "white" : "black").append("..."));
  // This log line draws from the same generator as the random moves. Removing or moving it changes
  // which moves a given seed produces.
  _host.printLog(std::string("rValue ").append(
      std::to_string(100.0 * std::uniform_real_distribution<double>(0.0, 1.0)(_random))));
  _lastPlayTime = QmTimer::now();
  const int think = thinkTime(fen);
  _analyticsLastDelayToPlay = think;
  // Started for quick choices too, since the remaining wait of a book or random move is measured
  // on this timer.
  _engineGoMillis.start(think);
  // A search by depth never restarts this watch, so its retries share the deadline set here; a
  // timed attempt replaces it.
  startWatchdog(static_cast<std::int32_t>(LevelMoveChoice::attempt(think, 0, fen).watchdog.count()));
  _lastAttempt.reset();  // a move found without a search has no variations

  const tarnlock::ChessBoard board{tarnlock::Fen(fen)};
  const std::vector<tarnlock::Move> legal = board.getLegalMoves();
  const LevelMoveRun::Game game{board, _host.moves(), _host.initialFen().empty()};
  if (auto quick = LevelMoveRun::quickChoice(game, legal, _book.get(), _host.level(), _random)) {
    switch (quick->path) {
      case LevelMoveRun::Path::Book:
        _host.addLog("@book-move");
        handOver(quick->move, delayToTarget());
        return;
      case LevelMoveRun::Path::Random:
        _host.addLog("@move-sc-random");
        handOver(quick->move, delayToTarget());
        return;
      case LevelMoveRun::Path::Forced:
        _host.addLog("@move-forced");
        // A delay of 0 does not mean at once: the player then asks defaultDelayMs, which works out
        // the time left to the target.
        handOver(quick->move, 0);
        return;
      default:
        _host.addLog("@move-backup-fail");
        // No move will reach the player on this path, so the turn is closed here by hand.
        clearWatchdog();
        _host.endThinking();
        return;
    }
  }
  // The run must exist before startAttempt, which dereferences it without a test.
  _run = Run{};
  startAttempt();
}

// Serves the first search and the retries alike; onAnswer raises the attempt number beforehand.
// The slot is chosen anew each time, so a retry may go to the other engine.
void ComputerOpponent::startAttempt() {
  Run& run = *_run;
  EngineSlot* slot = playingSlot();
  if (slot == nullptr) {
    // The backup ends the run, which leaves the reference above dangling, hence the immediate
    // return.
    playBackup();
    return;
  }
  run.slot = slot;
  UciHandle& uci = *slot->handle();
  if (run.attempt > 0) {
    _host.addLog(numbered("@CGO.sablecrestAgain", run.attempt));
    _host.sendLog();
  }
  const std::string fen = _host.boardFen();
  auto attempt = std::make_shared<Attempt>(fen);
  run.current = attempt;
  _lastAttempt = attempt;
  // Each listener holds its own share of the attempt, so the engine's thread can still write to it
  // after the run is gone. Both are set before the search is requested, so that none of its output
  // is missed.
  uci.onBestMove = [attempt](const std::string& move) { attempt->onBestMove(move); };
  uci.onNewLine = [attempt](const std::string& line) { attempt->onLine(line); };
  uci.uci_position(fen);

  const tarnlock::ChessBoard board{tarnlock::Fen(fen)};
  _engineStrength = LevelMoveChoice::strength(_host.level(), board, _host.moves().size(), slot->isCorvane());
  const OpponentHost::Times& times = _host.times();
  const bool white = board.isWhiteTurn();
  if ((white ? times.whiteGoType : times.blackGoType) == OpponentHost::GoType::timeMillis) {
    const LevelMoveChoice::Attempt bounds = LevelMoveChoice::attempt(thinkTime(fen), run.attempt, fen);
    _engineGoMillis.start(bounds.thinkMillis);
    // The margin is counted four times: a minimum time 1000 ms above the thinking time adds 4000
    // ms to the watchdog.
    startWatchdog(static_cast<std::int32_t>(bounds.watchdog.count() + 4 * minimumTimeMargin(fen)));
    _analyticsLastDelayToPlay = bounds.thinkMillis;
    uci.uci_go_millis(bounds.thinkMillis, _engineStrength);
  } else {
    // The level's times still bound the search: the soft stop and the watchdog run from the request.
    const int depth = startPosition(fen) ? times.initialDepth : white ? times.whiteDepth : times.blackDepth;
    uci.uci_go_depth(depth, _engineStrength);
  }
  _host.printLog("Uci sablecrest go");
  run.softStopSent = false;
  // One and a half times the thinking time: 2000 gives 3000. The halving is an integer division,
  // so 1501 gives 2251.
  run.softStopMs = _analyticsLastDelayToPlay + _analyticsLastDelayToPlay / 2;
}

// Looks for an answer first, then the soft stop, then the hard stop. An answer that is already
// there is therefore used even in the frame in which the watchdog runs out.
void ComputerOpponent::stepRun(std::int64_t nowMs) {
  if (!_run) return;
  if (_host.isGameFinished()) {
    // Nothing is played once the game has ended.
    stopThinking();
    return;
  }
  Run& run = *_run;
  std::optional<std::string> answer;
  std::vector<std::string> errors;
  {
    // The lock covers only the copy and the swap, so the engine's thread is not held up by the
    // logging and move handling that follow.
    std::lock_guard lock(run.current->mutex);
    answer = run.current->answer;
    errors.swap(run.current->errors);
  }
  for (const std::string& error : errors) _host.printLog(error);
  if (answer) {
    // This either closes the run or starts another attempt, so nothing below may use the run
    // afterwards.
    onAnswer(*answer);
    return;
  }
  UciHandle* uci = run.slot->handle();
  if (!run.softStopSent && _engineGoMillis.getElapsedSince(nowMs) >= run.softStopMs) {
    _host.addLog(numbered("@move-softstop", run.attempt));
    if (uci != nullptr) uci->uci_stop(false);  // the engine answers with its best move so far
    run.softStopSent = true;
  }
  if (_analyticsFreeze.isRunning() && _analyticsFreeze.isDelayDone(_analyticsFreeze.getDelay(), nowMs)) {
    _host.addLog(numbered("@move-hardstop", run.attempt));
    if (uci != nullptr) {
      uci->uci_stop(true);
      uci->onBestMove = ignoreAnswer;
    }
    // A search that never answered counts as a junk move. The slot may drop its handle here, so
    // the handle pointer must not be used past this line.
    run.slot->noteJunkMove();
    playBackup();
  }
}

void ComputerOpponent::onAnswer(const std::string& answer) {
  Run& run = *_run;
  // Being late is only logged; the answer is still judged and played like any other. The test has
  // to precede the hand-over, which clears the watchdog.
  if (_analyticsFreeze.isRunning() && _analyticsFreeze.isDelayDone()) {
    _host.addLog(std::string("engine_late difficulty ")
                     .append(std::to_string(_host.level()))
                     .append(" move ")
                     .append(answer)
                     .append(" elapsed ")
                     .append(std::to_string(_analyticsFreeze.getElapsed()))
                     .append(" engine ")
                     .append(run.slot->isCorvane() ? "corvane" : "sablecrest")
                     .append(" strength ")
                     .append(std::to_string(_engineStrength)));
  }
  // Only a legal move of the computer's side in the searched position is played: junk counts as "0000".
  const std::optional<std::string> move =
      LevelMoveChoice::legalMove(tarnlock::ChessBoard{tarnlock::Fen(run.current->fen)}, answer);
  if (move) {
    // Copied because the hand-over below destroys the run, while the blunder check still needs the
    // searched position.
    const std::string fen = run.current->fen;
    _host.printLog(std::string("Uci bestmove ").append(answer));
    _host.printLog(std::string("Engine move ").append(*move));
    // The slot is reached through the run, so this must come before the hand-over.
    run.slot->noteAnsweredMove();
    handOver(*move, 0);
    checkIfEnginePlaysBadly(*move, fen);
    return;
  }
  // "0000" is the null move of the UCI protocol. It is left out of the junk log but uses up an
  // attempt all the same.
  if (answer != "0000") _host.addLog(std::string("@move-junk=").append(answer));
  // The slot hears of junk once for the whole move, after the last attempt, not once for each bad
  // answer.
  if (++run.attempt >= LevelMoveChoice::kAttempts) {
    run.slot->noteJunkMove();
    playBackup();
    return;
  }
  startAttempt();
}

// Destroys the run, so a caller that holds a reference to it must not touch it afterwards. The
// watchdog is cleared because it guards the search, not the player's delay.
void ComputerOpponent::handOver(const std::string& move, std::int64_t delayMs) {
  clearWatchdog();
  _run.reset();
  _player->set(move, delayMs);
}

void ComputerOpponent::playBackup() {
  _host.addLog("@move-backup-random");
  const std::vector<tarnlock::Move> legal =
      tarnlock::ChessBoard{tarnlock::Fen(_host.boardFen())}.getLegalMoves();
  if (legal.empty()) {
    _host.addLog("@move-backup-fail");
    // No hand-over follows here, so the run and the watchdog must be ended explicitly, or the next
    // frame would step a dead turn.
    endRun();
    clearWatchdog();
    _host.endThinking();
    return;
  }
  handOver(LevelMoveRun::randomMove(legal, _random), delayToTarget());
}

void ComputerOpponent::endRun() {
  _run.reset();
}

void ComputerOpponent::playScriptedMove(const std::string& move) {
  const OpponentHost::Times& times = _host.times();
  _player->set(move, whiteToMove(_host.boardFen()) ? times.whiteMinMaxTime : times.blackMinMaxTime);
  _lastPlayTime = QmTimer::now();
}

// The handles stay alive for the next turn, and the last attempt is kept, so its variations can
// still be read.
void ComputerOpponent::stopThinking() {
  endRun();
  clearWatchdog();
  _player->stop(false);
  dropAnswers();
  stopSearches();
}

void ComputerOpponent::cleanUp() {
  stopThinking();
  // A reset still waiting would otherwise make an engine again on a later frame.
  _resetStartedMs.reset();
  // Detaches the player for good, unlike the stop inside stopThinking, which cancels only the
  // pending move.
  _player->stop(true);
  _sablecrest.drop();
  _corvane.drop();
}

// All steps share one time stamp, and the expiry is noted before the run can clear the watchdog.
void ComputerOpponent::update(std::int64_t nowMs) {
  noteExpiry(nowMs);
  stepReset(nowMs);
  stepRun(nowMs);
  _player->update(nowMs);
}

// The hand-over to the board.

void ComputerOpponent::play(const std::string& move) {
  if (_host.isGameFinished()) {
    _host.addLog(std::string("@stale-engine-move ").append(move));
    return;
  }
  const tarnlock::ChessBoard board{tarnlock::Fen(_host.boardFen())};
  // With the user as White, Black to move gives false against true: the computer's turn. White to
  // move gives equal values: the user's turn.
  const bool computerToMove = board.isWhiteTurn() != _host.userWhite();
  const std::optional<std::string> legal =
      computerToMove ? LevelMoveChoice::legalMove(board, move) : std::nullopt;
  if (!legal) {
    // The position changed since the move was asked for: the turn that asked for it is over.
    _host.addLog(std::string("@stale-engine-move ").append(move));
    _host.endThinking();
    return;
  }
  // The offer is judged on the position before the move.
  const bool offer = shouldAskForDraw(multiPvs());
  _host.playComputerMove(*legal);
  if (offer) {
    _host.addLog(std::string("@move-draw-proposal").append(*legal));
    _host.showDrawButton();
  }
}

std::vector<std::pair<std::string, int>> ComputerOpponent::multiPvs() const {
  // Empty for a book, random or forced move, since triggerEngine clears the last attempt before
  // choosing.
  if (!_lastAttempt) return {};
  // The engine's thread may still be adding lines, so the list is copied under the lock.
  std::lock_guard lock(_lastAttempt->mutex);
  return _lastAttempt->pvs;
}

bool ComputerOpponent::shouldAskForDraw(const std::vector<std::pair<std::string, int>>& multiPvs) {
  if (!_canAskDrawProposal) return false;
  const tarnlock::ChessBoard board{tarnlock::Fen(_host.boardFen())};
  const std::size_t men = board.getPieces().size();
  const int userBalance = _host.userWhite() ? board.getScore() : -board.getScore();
  if (men <= kMaxMenForCountdown && !_drawCountdownEnabled && userBalance < 0) {
    _drawCountdownEnabled = true;
    _drawCountdownMoves = 0;
  }
  // A countdown armed just above starts from 0 and cannot fire in the same call. Firing disarms
  // it, so a later offer by this way needs a full new count.
  if (_drawCountdownEnabled && _drawCountdownMoves >= kDrawCountdownMoves) {
    _drawCountdownEnabled = false;
    _drawCountdownMoves = 0;
    return true;
  }
  // The second way to an offer needs equal material, for example one rook each beside the kings.
  // Bare kings and odd numbers of men are ruled out here.
  if (men != 4 && men != 6) return false;
  std::int32_t qW, rW, bW, nW, pW, qB, rB, bB, nB, pB;
  board.countPieces(qW, rW, bW, nW, pW, qB, rB, bB, nB, pB);
  const bool symmetric = qW == qB && rW == rB && bW == bB && nW == nB && pW == pB;
  // The best score must be exactly 0. Without any variation it is the smallest int, so no offer is
  // made.
  return symmetric && findBestMultiPvScore(multiPvs) == 0;
}

int ComputerOpponent::findBestMultiPvScore(const std::vector<std::pair<std::string, int>>& multiPvs) {
  // Places never filled by the engine hold no score.
  int best = std::numeric_limits<int>::min();
  // Skipping empty moves matters: scores of -30 and -50 beside an unfilled 0 must give -30, not 0.
  for (const auto& [move, score] : multiPvs)
    if (!move.empty()) best = std::max(best, score);
  return best;
}

// The user being to move means the computer has just moved, so its moves are counted. Only a
// capture or pawn move by the user restarts the count; the computer's own do not.
void ComputerOpponent::countRecordedMove(const tarnlock::Move& move, bool userToMove) {
  if (!_drawCountdownEnabled) return;
  if (userToMove) {
    ++_drawCountdownMoves;
  } else if (!move.getKilled().isEmpty() || move.getPiece().isPawn()) {
    _drawCountdownMoves = 0;
  }
}

void ComputerOpponent::checkIfEnginePlaysBadly(const std::string& move, const std::string& fen) {
  const tarnlock::Fen record(fen);
  if (record.getNumTurns() > kLastMoveNumberOfBlunderCheck) return;
  tarnlock::ChessBoard board{record};
  // Read before the move is played, which passes the turn to the user.
  const bool computerWhite = board.isWhiteTurn();
  if (!board.playAt(board.getMoveFromEngineString(move), true)) return;
  std::vector<tarnlock::Move> mate;
  // Looks for a mate in one against the move just chosen. The empty test protects the front()
  // below, which is undefined on an empty list.
  if (!board.findMat(1, computerWhite ? 1 : 0, mate) || mate.empty()) return;
  const tarnlock::Move& mating = mate.front();
  // Only the first mating move found is examined, and the position reported is the one before the
  // computer's move.
  if (mating.getPiece().isQueen() && mating.getDest().getX() == kLastFile) _host.reportEnginePlaysBadly(fen);
}
