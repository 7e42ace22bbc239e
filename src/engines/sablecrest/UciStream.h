#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "engines/sablecrest/TrackedPosition.h"
#include "platform/threading/ChildProcess.h"
#include "platform/threading/ConcurrentQueue.h"

namespace sablecrest {

struct StreamConfig {
  static constexpr const char* kDefaultExecutable = "/usr/games/stockfish";
  // The engine program, an absolute path (nothing is searched for).
  std::string executable = kDefaultExecutable;
  // The default, or the absolute path of the environment setting CHESS_FIRST_ENGINE (a relative one is
  // refused with a warning).
  static StreamConfig fromEnvironment();
};

// The first engine as one UCI stream: commands are queued and executed in order on the stream's command
// thread, which drives the engine program as a child process; every output line goes to the callback set
// last. The stream adds what the program lacks:
// - strength limiting below the program's Elo floor (StrengthHandicap);
// - positions the program cannot take are never sent (a search there answers "bestmove 0000");
// - "bestmove (none)" is passed on as "bestmove 0000";
// - a search started under an earlier callback is stopped before a newer callback's commands run, and its
//   output never reaches the newer callback;
// - a program that died is started again on the next command, once; when that fails the stream answers on
//   its own ("uciok", "readyok", "bestmove 0000") so that no caller waits for ever, each answer after the
//   line kGaveUpLine, so that its client can tell the stream has given up.
class UciStream {
 public:
  static constexpr const char* kGaveUpLine = "info string the engine program is gone, answering without it";

  using LineCallback = std::function<void(const std::string&)>;

  explicit UciStream(StreamConfig config = {});
  ~UciStream();
  UciStream(const UciStream&) = delete;
  UciStream& operator=(const UciStream&) = delete;

  // Starts the program and the command thread; returns at once.
  void run();

  // Replaces the output callback. Returns the callback's ticket; an owner that goes away calls
  // clearLineCallback with it, which waits for a line being delivered to it.
  std::uint64_t setLineCallback(LineCallback callback);
  void clearLineCallback(std::uint64_t ticket);

  // Queues one command; a text with CR or LF is refused (false).
  bool write(std::string_view command);

  // Test seams: the running program's process id (-1 when none) and a fixed random source.
  int childPid() const;
  void seedRandom(std::uint64_t seed);

 private:
  struct Command {
    std::string line;
    std::uint64_t ticket = 0;  // the callback that was current when the command was written
  };

  void commandLoop();
  void execute(const Command& command);
  bool ensureChild();
  bool startChild();
  void replayState();
  void send(const std::string& line);
  void handleSetOption(const Command& command);
  void applyStrength();
  void handleGo(const Command& command);
  void stopSearchAndWait();
  void onChildLine(std::string_view line);
  void onChildExit();
  void deliver(const std::string& line, std::uint64_t ticket);

  const StreamConfig _config;
  platform::ConcurrentQueue<Command> _commands;
  std::thread _commandThread;

  // Command thread only.
  std::unique_ptr<platform::ChildProcess> _child;
  bool _restartUsed = false;
  bool _unavailable = false;
  bool _limitStrength = false;
  int _requestedElo = 0;
  std::string _sentStrength;  // the strength lines last sent, so that unchanged settings are not resent
  std::map<std::string, std::string> _options;  // other options by lower-case name, replayed on restart
  std::string _positionCommand;
  TrackedPosition _position;
  std::mt19937_64 _random;

  // Shared between the command thread and the child's reader thread.
  mutable std::mutex _stateMutex;
  std::condition_variable _searchEnded;
  bool _searching = false;
  std::uint64_t _searchTicket = 0;
  int _floorElo = 1350;
  int _ceilingElo = 2850;

  // Delivery: the callback and its ticket; recursive so that a callback may replace the callback.
  mutable std::recursive_mutex _deliveryMutex;
  LineCallback _callback;
  std::uint64_t _ticket = 0;
};

}  // namespace sablecrest
