#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Quillmarsh/utils/QmTimer.h"
#include "chessapi/UciHandle.h"

// The engine test console: starts an engine through a UciHandle, searches the position of its FEN field by
// time or by depth, stops, and shows every engine line with a time stamp, the last best move with the time
// it took, and two status labels. This is the console's state and operations; a developer screen shows
// `view()` and binds its buttons and its FEN field to the operations.
class QmDebugUci {
 public:
  struct Label {
    std::string text;
    bool green = false;  // green (0, 1, 0) when true, red (1, 0, 0) otherwise
  };
  struct View {
    Label statusEngineLifeTime{"Not Running", false};
    Label statusProcessingMove{"Not Processing", false};
    std::string fen;  // the FEN field; empty means the start position
    std::string output;
    std::string bestMoveText;
    bool scrollToEnd = false;  // set when lines were added this frame
  };

  static constexpr std::size_t kMaxOutput = 10000;

  QmDebugUci();

  // Over the engine the factory chooses, or, for tests, over the engine given.
  void onStartEngine();
  void onStartEngine(std::unique_ptr<IChessEngine> engine);
  void onStopEngine();
  void onGoMillis(int millis);
  void onGoDepth(int depth);
  void onStopProcessingMove(bool ignoreNextBestMove);
  void onClearFen();
  void onClearLogs();

  // Safe on any thread: the engine's callbacks log from the engine's thread.
  void addLog(const std::string& message, const std::string& endLine);
  static std::string millisToString(int64_t millis);

  // Once per frame, on the main thread.
  void update();

  View& view() { return _view; }
  UciHandle* uci() { return _uci.get(); }

 private:
  void started(bool ok, int64_t startMillis);
  void updateProcessing(bool processing);
  void updateLifeTime(bool running);

  View _view;
  std::unique_ptr<UciHandle> _uci;
  QmTimer checkStatusEngineLifeTime{0};
  QmTimer processingTime{0};
  std::mutex _pendingMutex;  // the pending lines and the best move come from the engine's thread
  std::string bestMove;
  std::optional<std::vector<std::string>> _logsStr;
};
