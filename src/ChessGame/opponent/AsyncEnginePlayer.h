#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// The delayed player of computer moves. `set` hands it a move from any thread; the move is posted to the
// main thread, where it waits until its delay has passed and is then played. Each `set` cancels the move of
// the one before through a validity token, so only the move of the latest `set` is ever played.
class AsyncEnginePlayer {
 public:
  // Cleared when a newer `set`, a `stop` or a detach cancels the move it was made for; never set again.
  struct Token {
    std::atomic<bool> valid{true};
  };

  // Who the player plays for (the computer opponent).
  class Script {
   public:
    virtual ~Script() = default;
    // The wait before a move handed over with no delay of its own: what is left of the side's minimum time
    // since the move was requested.
    virtual std::int64_t defaultDelayMs() const = 0;
    // The time has come: play `move` if it still fits the board.
    virtual void play(const std::string& move) = 0;
  };

  // Runs a task on the main thread between frames; may be called from any thread.
  using Post = std::function<void(std::function<void()>)>;

  AsyncEnginePlayer(Script& script, Post post);
  ~AsyncEnginePlayer();
  AsyncEnginePlayer(const AsyncEnginePlayer&) = delete;
  AsyncEnginePlayer& operator=(const AsyncEnginePlayer&) = delete;

  // Any thread. delayMs > 0 waits that long; 0 or less waits the script's default delay.
  void set(const std::string& engineBestMove, std::int64_t delayMs);
  // Main thread: cancels the pending move; with deleteScript also detaches the script, so that nothing
  // handed over later is played.
  void stop(bool deleteScript);
  // Main thread, once a frame: plays the waiting move when its time has come.
  void update(std::int64_t nowMs);
  // A move handed over is not played or cancelled yet.
  bool isPending() const;

 private:
  struct Shared;
  struct Waiting {
    std::string move;
    std::int64_t playAtMs = 0;
    std::shared_ptr<Token> token;
  };

  void onPosted(const std::string& move, std::int64_t delayMs, std::int64_t postedAt,
                const std::shared_ptr<Token>& token);

  std::shared_ptr<Shared> _shared;
  Post _post;
  std::optional<Waiting> _waiting;  // main thread only
};
