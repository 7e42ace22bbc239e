#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Quillmarsh/config/RemoteControlParser.h"
#include "Records/Puzzle.h"
#include "chessapi/Move.h"

// The one process-wide object: the remote configuration, what the menus hand to the board screen, and the
// activity log. Nothing of it is saved between runs.
class QmSingleton {
 public:
  // Created on first use, under a lock: engine threads reach it too.
  static QmSingleton& Instance();

  // The configured text of `key`, even an empty one, else `defaultValue`; never creates the object.
  // Safe on any thread: the configuration is replaced whole and read without a lock.
  static std::string GetConfigParam(ParameterKey key, std::string_view defaultValue);

  // Appends a marker when the log switch is on; safe on any thread.
  static void addLog(std::string_view str);
  // Uploads the whole log when the log switch is on; the log is kept.
  static void sendLog();

  // Replaces the configuration whole (none until the first one arrives).
  void setRemoteConfigs(RemoteConfig configs);
  std::shared_ptr<const RemoteConfig> remoteConfigs() const { return remoteConfigs_.load(); }
  std::string log() const;

  // Hand-over fields, main thread only.
  int32_t game_color = 0;       // 1 white, -1 black, 0 random (or, continuing a game, game_state_user_white)
  int32_t game_difficulty = 0;  // 1 to 18; 0 for the stored level
  std::string game_title;
  std::string game_subtitle;
  std::shared_ptr<Chess::Puzzles::Puzzle> game_puzzle;  // none for a game against the computer
  int32_t game_puzzleIndexButton = 0;                   // -1 for the daily puzzle and games
  int32_t game_puzzleIndex = 0;
  int32_t game_puzzleLevel = 0;  // -1 for the daily puzzle and games
  std::string game_state_initial_fen;
  std::optional<std::vector<tarnlock::Move>> game_state_moves;  // none or empty: a new game
  bool game_state_user_white = true;

  // The log keeps at least this much of its tail, more than one upload carries; older markers are dropped.
  static constexpr size_t kLogTailKept = 16 * 1024;

 private:
  QmSingleton() = default;
  void append(std::string_view str);

  std::atomic<std::shared_ptr<const RemoteConfig>> remoteConfigs_;
  mutable std::mutex logMutex_;
  std::string log_;
};
