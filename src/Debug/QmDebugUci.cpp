/*
 * Drives a UCI engine by hand and shows its output, passing data from the engine's thread to the
 * main one. The engine's callbacks only add to _logsStr and bestMove under _pendingMutex, and
 * onUpdate() takes both once per frame and puts them in the widgets. A search goes from the
 * operations through sendPosition() to the handle; the status turns back when a bestmove line is
 * shown or a stop is requested. Without a prior onStartEngine(), a search request ends with a log
 * line.
 */
#include "Debug/QmDebugUci.h"

#include <cstdio>

#include "QmPlayerPrefs.h"
#include "Quillmarsh/utils/QmDateTime.h"
#include "chessapi/Fen.h"
#include "chessapi/endpoint/ChessEngineFactory.h"
#include "platform/ui/LayoutRebuilder.h"

namespace {

// The field's text as one log line: a line break shows as its escape instead of breaking the log.
std::string printable(const std::string& text) {
  std::string shown;
  for (char c : text) {
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else {
      shown += c;
    }
  }
  return shown;
}

// Keeps the last `limit` bytes, starting at a whole character.
void keepTail(std::string& text, std::size_t limit) {
  if (text.size() <= limit) return;
  // For 10003 bytes and a limit of 10000 the cut starts at 3. If bytes 3 and 4 continue a UTF-8
  // character, it moves to 5 and 9998 bytes remain.
  std::size_t cut = text.size() - limit;
  while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) ++cut;
  text.erase(0, cut);
}

}  // namespace

QmDebugUci::QmDebugUci()
    : createEngine([] {
        // The preferences are read each time an engine is created, so a changed choice takes
        // effect at the next start.
        return ChessEngineFactory::Create({QmPlayerPrefs::useCorvane(), QmPlayerPrefs::getCorvaneBaseElo()});
      }) {}

// Members are destroyed in reverse order of declaration, so without this reset the mutex and the
// pending data would go before the handle that uses them.
QmDebugUci::~QmDebugUci() {
  uci.reset();
}

void QmDebugUci::onDestroyed() {
  uci.reset();
}

void QmDebugUci::onCreated() {
  checkStatusEngineLifeTime.start(0);
  updateLifeTime(false);
  updateProcessing(false);
}

// Negative times count as zero. 3661234 gives "01:01:01.234"; the hours are not wrapped at 24.
std::string QmDebugUci::millisToString(int64_t millis) {
  if (millis < 0) millis = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%03lld", static_cast<long long>(millis / 3600000),
                static_cast<long long>(millis / 60000 % 60), static_cast<long long>(millis / 1000 % 60),
                static_cast<long long>(millis % 1000));
  return text;
}

void QmDebugUci::addLog(const std::string& message, const std::string& endLine) {
  // The remainder of a day's ticks, turned into milliseconds, is the time since midnight.
  const int64_t now = QmDateTime::Now().ticks() % QmDateTime::TicksPerDay / QmDateTime::TicksPerMillisecond;
  std::lock_guard lock(_pendingMutex);
  if (!_logsStr) _logsStr.emplace();
  _logsStr->push_back(millisToString(now) + ": " + message + endLine);
}

void QmDebugUci::onStartEngine() {
  QmTimer startTimer(0);
  startTimer.start(0);
  uci = std::make_unique<UciHandle>(createEngine());
  const bool ok = uci->start();
  if (ok) {
    uci->onBestMove = [this](const std::string& move) {
      // addLog() locks _pendingMutex itself, so it must be called before the lock below; a
      // std::mutex cannot be locked twice by one thread.
      addLog("BESTMOVE " + move, "\n");
      std::lock_guard lock(_pendingMutex);
      bestMove = move;
    };
    uci->onNewLine = [this](const std::string& line) { addLog(line, "\n"); };
  }
  updateLifeTime(ok);
  addLog((ok ? "Start engine (" : "Start engine failed... (") + millisToString(startTimer.getElapsed()) + ")",
         "\n");
}

void QmDebugUci::onStopEngine() {
  if (!uci) return;
  uci->stop();
  updateLifeTime(false);
}

// Returns false only when there is no handle. A refused position still returns true, and the
// caller goes on with its search.
bool QmDebugUci::sendPosition() {
  if (!uci) {
    addLog("No engine: start it first", "\n");
    return false;
  }
  const std::string& text = fen->text();
  uci->uci_position(text.empty() ? std::string(tarnlock::Fen::StartPosition) : text);
  // The handle sends only a position the engine can take; the search of another answers "0000".
  if (uci->isPositionRefused()) addLog("FEN refused, not sent to the engine: " + printable(text), "\n");
  return true;
}

void QmDebugUci::onGoMillis(int millis) {
  bestMoveText->setText("");
  processingTime = QmTimer(millis);
  processingTime.start(millis);
  if (!sendPosition()) return;
  uci->uci_uci_limitstrength(true);
  uci->uci_uci_elo(1700);
  uci->uci_go_millis(millis, -1);
  updateProcessing(true);
}

void QmDebugUci::onGoDepth(int depth) {
  bestMoveText->setText("");
  processingTime = QmTimer(0);
  processingTime.start(0);
  if (!sendPosition()) return;
  uci->uci_go_depth(depth, -1);
  updateProcessing(true);
}

void QmDebugUci::onStopProcessingMove(bool ignoreNextBestMove) {
  addLog("STOP\n", "\n");
  if (uci) uci->uci_stop(ignoreNextBestMove);
  updateProcessing(false);
}

// The old search is stopped first, with its coming best move to be ignored, so that it is not
// taken for the answer of the new 8-second search from the start position.
void QmDebugUci::onClearFen() {
  fen->setText("");
  onStopProcessingMove(true);
  onGoMillis(8000);
}

void QmDebugUci::onClearLogs() {
  output->setText("");
}

void QmDebugUci::updateProcessing(bool processing) {
  statusProcessingMove->setText(processing ? "Processing" : "Not Processing");
  statusProcessingMove->color = processing ? kGreen : kRed;
}

void QmDebugUci::updateLifeTime(bool running) {
  statusEngineLifeTime->setText(running ? "Running" : "Not Running");
  statusEngineLifeTime->color = running ? kGreen : kRed;
}

void QmDebugUci::onUpdate() {
  std::optional<std::vector<std::string>> lines;
  std::string move;
  {
    // Swapping keeps the lock short: the engine's thread never waits for the text and layout work
    // below. It also leaves both fields empty, so nothing is shown twice.
    std::lock_guard lock(_pendingMutex);
    lines.swap(_logsStr);
    move.swap(bestMove);
  }
  if (lines) {
    std::string log = output->text();
    for (const std::string& line : *lines) {
      // The match is case-sensitive, so the "BESTMOVE" entry added in onStartEngine() does not
      // trigger it.
      if (line.find("bestmove") != std::string::npos) updateProcessing(false);
      log += line;
    }
    keepTail(log, kMaxOutput);
    output->setText(std::move(log));
    // The log's new height is needed now, to show its end in this frame.
    platform::ui::layout::rebuildImmediate(platform::ui::rectOf(outputScrollRect->gameObject()));
    outputScrollRect->setVerticalNormalizedPosition(0);
  }
  if (!move.empty()) {
    // The handle keeps the space before a ponder move; the label shows the move alone.
    const std::string shown = move.substr(0, move.find(' '));
    // The time is read when the move is shown, so it includes the wait for this frame.
    bestMoveText->setText(shown + " (" + millisToString(processingTime.getElapsed()) + ")");
  }
}
