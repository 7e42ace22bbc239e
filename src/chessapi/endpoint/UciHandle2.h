#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "chessapi/Fen.h"
#include "chessapi/endpoint/IChessEngine.h"
#include "chessapi/endpoint/UciCallback.h"
#include "chessapi/endpoint/UciSearchCount.h"

// The older UCI client: the same commands and counting as UciHandle without strength options, info list
// or timer; at level 1 it answers each search with a random legal move of the last position sent.
// Commands come from the main thread; lines arrive on the engine's thread.
class UciHandle2 {
 public:
  explicit UciHandle2(std::unique_ptr<IChessEngine> engine);
  virtual ~UciHandle2();
  UciHandle2(const UciHandle2&) = delete;
  UciHandle2& operator=(const UciHandle2&) = delete;

  // Called with every engine line, before the handle's own handling; then with each answered move.
  UciCallback onNewLine;
  UciCallback onBestMove;

  bool isOpen() const { return _process->isOpen(); }
  bool isProcessingBestMove() const { return _searches.isRunning(); }

  bool start(const std::string& path);
  // Starts the in-process engine (no executable is looked for anywhere) and sets the hash size.
  bool start();
  void uci_setoption(const std::string& name, const std::string& value);
  void uci_hash(int value);
  void setDifficulty(int level) { _difficulty = level; }
  int getDifficulty() const { return _difficulty; }
  // A FEN the engine could not take is not sent: the next search answers "0000".
  void uci_position(const std::string& fen);
  tarnlock::Fen getPosition() const;
  void uci_go(const std::string& goParams);
  void uci_go_depth(int depth);
  void uci_go_millis(int millis);
  // Only while a search runs: writes "stop", and with the flag that search's answer is swallowed.
  void uci_stop(bool ignoreNextBestMove);
  void stop();

 private:
  void write(const std::string& line);
  void route(const std::string& line);
  void handleBestMove(const std::string& line);
  // The move to hand on for the engine's answer: at level 1 a random legal move of the last position.
  std::string chosenMove(std::string engineMove) const;

  UciSearchCount _searches;
  // The best-move handling reads the position on the engine's thread while the main thread sends the next.
  mutable std::mutex _positionMutex;
  tarnlock::Fen _position;
  bool _positionRefused = false;
  std::atomic<int> _difficulty{0};
  std::unique_ptr<IChessEngine> _process;
};
