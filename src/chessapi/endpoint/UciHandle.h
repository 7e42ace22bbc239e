#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "chessapi/Fen.h"
#include "chessapi/endpoint/IChessEngine.h"
#include "chessapi/endpoint/UciCallback.h"
#include "chessapi/endpoint/UciSearchCount.h"

// The UCI client over one engine: writes the commands, sets the strength before each search, counts running
// searches and best moves to swallow, keeps the latest info line of each principal variation, and hands
// each best move to its owner. Commands come from the main thread; lines arrive on the engine's thread.
class UciHandle {
 public:
  explicit UciHandle(std::unique_ptr<IChessEngine> engine);
  virtual ~UciHandle();
  UciHandle(const UciHandle&) = delete;
  UciHandle& operator=(const UciHandle&) = delete;

  // Called with every engine line, before the handle's own handling; then with each answered move.
  UciCallback onNewLine;
  UciCallback onBestMove;

  bool IsCorvane() const;
  bool isOpen() const { return _process->isOpen(); }
  // The engine said it has given up (its program is gone for good): its answers are no searches.
  bool hasGivenUp() const { return _gaveUp; }
  bool isProcessingBestMove() const;
  bool isLimitingStrength() const { return limitStrength; }
  // A copy of the info list of the current search, at index variation number minus 1.
  std::vector<std::string> getMultiPvs() const;

  bool start(const std::string& path);
  // Starts the in-process engine (no executable is looked for anywhere) and sets the hash size.
  bool start();
  void uci_setoption(const std::string& name, const std::string& value);
  void uci_hash(int value);
  void uci_multipv(int n);
  void uci_uci_limitstrength(bool flag);
  void uci_uci_elo(int value);
  void setDifficulty(int level) { _difficulty = level; }
  int getDifficulty() const { return _difficulty; }
  // A FEN the engine could not take (see IsEngineSafeFen) is not sent: the next search answers "0000".
  void uci_position(const std::string& fen);
  // Whether the last position given was refused (and so not sent).
  bool isPositionRefused() const { return _positionRefused; }
  const tarnlock::Fen& getPosition() const { return _position; }
  void uci_go(const std::string& goParams, int strength);
  void uci_go_depth(int depth, int strength);
  void uci_go_millis(int millis, int strength);
  // With the flag, the best move of the running search is swallowed; an idle engine sends none, so an
  // idle stop leaves the count alone.
  void uci_stop(bool ignoreNextBestMove);
  void stop();

  // Strict readers: a value that is not a decimal integer throws std::invalid_argument.
  static bool GetScoreCpFromInfoLine(const std::string& line, int& multipv, int& scoreCp, std::string& move);
  static bool GetDepthFromInfoLine(const std::string& line, int& depth);

 private:
  void write(const std::string& line);
  void route(const std::string& line);
  void handleInfo(const std::string& line);
  void handleBestMove(const std::string& line);

  UciSearchCount _searches;
  tarnlock::Fen _position;
  bool _positionRefused = false;
  int _difficulty = 0;
  mutable std::mutex _multiPvMutex;
  std::vector<std::string> _multiPvs;
  std::unique_ptr<IChessEngine> _process;
  bool limitStrength = false;
  std::atomic<bool> _gaveUp{false};
};
