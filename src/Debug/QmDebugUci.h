#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Quillmarsh/utils/QmTimer.h"
#include "chessapi/endpoint/IChessEngine.h"
#include "chessapi/endpoint/UciHandle.h"
#include "platform/scene/Component.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

// The engine test console, a component of a developer screen: starts an engine through a UciHandle,
// searches the position of its FEN field by time or by depth, stops, and shows every engine line with a
// time stamp, the last best move with the time it took, and two status labels. The screen sets the
// widgets and binds its buttons to the operations; the frame routine shows what the engine sent.
class QmDebugUci : public platform::Component {
 public:
  // Set by the screen before the component starts; `output` is the content of `outputScrollRect`.
  platform::ui::Text* statusEngineLifeTime = nullptr;  // "Running" in green or "Not Running" in red
  platform::ui::Text* statusProcessingMove = nullptr;  // "Processing" in green or "Not Processing" in red
  platform::ui::InputField* fen = nullptr;             // empty means the start position
  platform::ui::Text* output = nullptr;                // the log
  platform::ui::Text* bestMoveText = nullptr;
  platform::ui::ScrollRect* outputScrollRect = nullptr;

  // The engine onStartEngine wraps: the one the player data chooses; tests give their own.
  std::function<std::unique_ptr<IChessEngine>()> createEngine;

  static constexpr std::size_t kMaxOutput = 10000;
  static constexpr platform::ui::Color kGreen{0, 1, 0, 1};
  static constexpr platform::ui::Color kRed{1, 0, 0, 1};

  QmDebugUci();
  // The handle goes first: its engine may be calling back into the fields below until it is gone.
  ~QmDebugUci() override;

  void onStartEngine();
  void onStopEngine();
  void onGoMillis(int millis);
  void onGoDepth(int depth);
  void onStopProcessingMove(bool ignoreNextBestMove);
  void onClearFen();
  void onClearLogs();

  // Safe on any thread: the engine's callbacks log from the engine's thread.
  void addLog(const std::string& message, const std::string& endLine);
  static std::string millisToString(int64_t millis);

  UciHandle* handle() const { return uci.get(); }

 protected:
  void onCreated() override;
  // The engine stops with the screen (the platform keeps a destroyed component's memory a little longer).
  void onDestroyed() override;
  // Shows the pending lines and the best move, once per frame on the main thread.
  void onUpdate() override;

 private:
  // Sends the field's position (the start position when it is empty) and says when the handle refused it.
  bool sendPosition();
  void updateProcessing(bool processing);
  void updateLifeTime(bool running);

  std::unique_ptr<UciHandle> uci;
  QmTimer checkStatusEngineLifeTime{0};
  QmTimer processingTime{0};
  std::mutex _pendingMutex;  // the pending lines and the best move come from the engine's thread
  std::string bestMove;
  std::optional<std::vector<std::string>> _logsStr;
};
