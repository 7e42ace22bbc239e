#include "Debug/QmDebugUci.h"

#include <cstdio>

#include "Quillmarsh/utils/QmDateTime.h"
#include "chessapi/ChessEngineFactory.h"
#include "chessapi/Fen.h"

QmDebugUci::QmDebugUci() { checkStatusEngineLifeTime.start(0); }

std::string QmDebugUci::millisToString(int64_t millis) {
  if (millis < 0) millis = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%03lld", static_cast<long long>(millis / 3600000),
                static_cast<long long>(millis / 60000 % 60), static_cast<long long>(millis / 1000 % 60),
                static_cast<long long>(millis % 1000));
  return text;
}

void QmDebugUci::addLog(const std::string& message, const std::string& endLine) {
  const int64_t now = QmDateTime::Now().ticks() % QmDateTime::TicksPerDay / QmDateTime::TicksPerMillisecond;
  std::lock_guard lock(_pendingMutex);
  if (!_logsStr) _logsStr.emplace();
  _logsStr->push_back(millisToString(now) + ": " + message + endLine);
}

void QmDebugUci::onStartEngine() { onStartEngine(ChessEngineFactory::Create()); }

void QmDebugUci::onStartEngine(std::unique_ptr<IChessEngine> engine) {
  QmTimer startTimer(0);
  startTimer.start(0);
  _uci = std::make_unique<UciHandle>(std::move(engine));
  const bool ok = _uci->start();
  if (ok) {
    _uci->onBestMove = [this](const std::string& move) {
      addLog("BESTMOVE " + move, "\n");
      std::lock_guard lock(_pendingMutex);
      bestMove = move;
    };
    _uci->onNewLine = [this](const std::string& line) { addLog(line, "\n"); };
  }
  started(ok, startTimer.getElapsed());
}

void QmDebugUci::started(bool ok, int64_t startMillis) {
  updateLifeTime(ok);
  addLog((ok ? "Start engine (" : "Start engine failed... (") + millisToString(startMillis) + ")", "\n");
}

void QmDebugUci::onStopEngine() {
  if (!_uci) return;
  _uci->stop();
  updateLifeTime(false);
}

void QmDebugUci::onGoMillis(int millis) {
  if (!_uci) return;
  _view.bestMoveText.clear();
  processingTime = QmTimer(millis);
  processingTime.start(millis);
  // The field's text goes through the handle, which sends only a FEN the engine can take.
  _uci->uci_position(_view.fen.empty() ? std::string(tarnlock::Fen::StartPosition) : _view.fen);
  _uci->uci_uci_limitstrength(true);
  _uci->uci_uci_elo(1700);
  _uci->uci_go_millis(millis, -1);
  updateProcessing(true);
}

void QmDebugUci::onGoDepth(int depth) {
  if (!_uci) return;
  _view.bestMoveText.clear();
  processingTime = QmTimer(0);
  processingTime.start(0);
  _uci->uci_position(_view.fen.empty() ? std::string(tarnlock::Fen::StartPosition) : _view.fen);
  _uci->uci_go_depth(depth, -1);
  updateProcessing(true);
}

void QmDebugUci::onStopProcessingMove(bool ignoreNextBestMove) {
  addLog("STOP\n", "\n");
  if (_uci) _uci->uci_stop(ignoreNextBestMove);
  updateProcessing(false);
}

void QmDebugUci::onClearFen() {
  _view.fen.clear();
  onStopProcessingMove(true);
  onGoMillis(8000);
}

void QmDebugUci::onClearLogs() { _view.output.clear(); }

void QmDebugUci::updateProcessing(bool processing) {
  _view.statusProcessingMove = Label{processing ? "Processing" : "Not Processing", processing};
}

void QmDebugUci::updateLifeTime(bool running) {
  _view.statusEngineLifeTime = Label{running ? "Running" : "Not Running", running};
}

void QmDebugUci::update() {
  std::optional<std::vector<std::string>> lines;
  std::string move;
  {
    std::lock_guard lock(_pendingMutex);
    lines.swap(_logsStr);
    move.swap(bestMove);
  }
  _view.scrollToEnd = false;
  if (lines) {
    for (const std::string& line : *lines) {
      if (line.find("bestmove") != std::string::npos) updateProcessing(false);
      _view.output += line;
      if (_view.output.size() > kMaxOutput) _view.output.erase(0, _view.output.size() - kMaxOutput);
    }
    _view.scrollToEnd = true;
  }
  if (!move.empty()) _view.bestMoveText = move + " (" + millisToString(processingTime.getElapsed()) + ")";
}
