#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ChessGame/opponent/AsyncEnginePlayer.h"
#include "ChessGame/opponent/EngineSlot.h"
#include "ChessGame/opponent/OpponentHost.h"
#include "Quillmarsh/utils/QmTimer.h"
#include "chessapi/ChessBook.h"
#include "chessapi/Move.h"
#include "chessapi/endpoint/UciHandle.h"

// The computer side of a game: finds the computer's move (a book reply, the level's random share, the only
// legal move, or a search of the level's engine with its soft stop, watchdog, retries and backup move) and
// hands it to the delayed player, which plays it no earlier than the side's minimum time. It keeps the two
// engine handles, starting an engine that failed, died or answered junk on two moves in a row once more,
// then using the other one, then random legal moves, each change shown to the player once. Main thread only;
// the engines answer on their own threads into per-search slots that the frame update reads, so their
// callbacks touch nothing else.
//
// One object serves one showing of the game screen. The controller calls:
//   initEngine()                       when a game is initialised (after ExecuteOnMainThread::clear())
//   resetEngine(), resetDrawOffer()    when a game starts over (restart, undo, new game)
//   triggerEngine()                    at the computer's turn
//   playScriptedMove()                 for a puzzle's scripted reply
//   update(now)                        every frame, after ExecuteOnMainThread::Update
//   countRecordedMove()                for each recorded move
//   setCanAskDrawProposal(false)       when the user refuses the draw
//   stopThinking()                     when the game ends by a draw accepted or a forced result
//   cleanUp() (or the destructor)      when the screen hides
class ComputerOpponent : public AsyncEnginePlayer::Script {
 public:
  // Text keys of the messages shown when the level's engine is lost.
  static constexpr const char* kOtherEngineKey = "engine_other_engine_plays";
  static constexpr const char* kRandomMovesKey = "engine_random_moves";

  // `post` runs a task on the main thread between frames (the posting context of the main thread); `book`
  // may be null; `seed` drives the random moves.
  ComputerOpponent(OpponentHost& host, AsyncEnginePlayer::Post post, std::shared_ptr<const ChessBook> book,
                   std::uint64_t seed);
  ~ComputerOpponent() override;
  ComputerOpponent(const ComputerOpponent&) = delete;
  ComputerOpponent& operator=(const ComputerOpponent&) = delete;

  // Makes and starts the level's engine when there is none yet (the other one is made only when the
  // level's is lost) and sets the level's strength.
  void initEngine();
  // The level's strength (Elo of the first engine, temperature of the second; -1 no limit).
  void updateEngineDifficulty();
  // Stops the searches of the last game and drops their answers; completes over frames when an engine is
  // still busy, and the move routine of the new game may start meanwhile.
  void resetEngine();
  // A new game may offer a draw again, and the countdown starts over.
  void resetDrawOffer();
  // Starts the move routine for the side to move (stopping the one before).
  void triggerEngine();
  // A scripted reply (a puzzle's): played after the minimum time of the side to move.
  void playScriptedMove(const std::string& move);
  // Ends the computer's turn at once: the search, the move routine and the delayed move.
  void stopThinking();
  // Stops and drops the handles and detaches the delayed player.
  void cleanUp();
  // One frame: the engine reset, the move routine and the delayed player.
  void update(std::int64_t nowMs);

  // The draw countdown: `move` is being recorded; `userToMove` tells whether the board, which already
  // holds the move, has the user to move.
  void countRecordedMove(const tarnlock::Move& move, bool userToMove);
  bool canAskDrawProposal() const { return _canAskDrawProposal; }
  // Whether the computer counts its moves towards a draw offer (it is behind in a small ending).
  bool drawProposalCountDownEnable() const { return _drawCountdownEnabled; }
  // The user refused the offer: it is not made again in this game.
  void setCanAskDrawProposal(bool can) { _canAskDrawProposal = can; }

  AsyncEnginePlayer& player() { return *_player; }
  // The handle that plays now (the level's engine, or the other one after a failure); null when none.
  UciHandle* currentHandle();
  bool isCorvaneCurrent();
  int engineStrength() const { return _engineStrength; }
  // Whether the move routine is running.
  bool isThinking() const { return _run.has_value(); }
  // Once for each expiry of the watchdog (for the freeze report): the watchdog's elapsed milliseconds
  // when the expiry was seen.
  std::optional<std::int64_t> takeFreezeReport(std::int64_t nowMs);
  // The principal variations (move, centipawns) of the last search.
  std::vector<std::pair<std::string, int>> multiPvs() const;

  // AsyncEnginePlayer::Script.
  std::int64_t defaultDelayMs() const override;
  void play(const std::string& move) override;

  // The draw-offer test run when a computer move is handed to the board.
  bool shouldAskForDraw(const std::vector<std::pair<std::string, int>>& multiPvs);
  static int findBestMultiPvScore(const std::vector<std::pair<std::string, int>>& multiPvs);

 private:
  struct Attempt;
  // One run of the move routine: the side it plays, its search attempt and that attempt's soft stop.
  struct Run {
    int attempt = 0;
    int softStopMs = 0;
    bool softStopSent = false;
    EngineSlot* slot = nullptr;
    std::shared_ptr<Attempt> current;
  };

  bool startPosition(const std::string& fen) const;
  bool whiteToMove(const std::string& fen) const;
  int targetTime() const;
  int thinkTime(const std::string& fen) const;
  int minimumTimeMargin(const std::string& fen) const;
  std::int64_t delayToTarget() const;
  void startWatchdog(std::int32_t delayMs);
  void clearWatchdog();
  // Marks the watchdog's expiry for the report, once per expiry, before the move routine's hard stop
  // clears the watchdog in the same frame.
  void noteExpiry(std::int64_t nowMs);
  void startAttempt();
  void stepRun(std::int64_t nowMs);
  void onAnswer(const std::string& answer);
  void stepReset(std::int64_t nowMs);
  void endRun();
  void handOver(const std::string& move, std::int64_t delayMs);
  void playBackup();
  void checkIfEnginePlaysBadly(const std::string& move, const std::string& fen);
  void dropAnswers();
  void stopSearches();
  EngineSlot* playingSlot();

  OpponentHost& _host;
  std::shared_ptr<const ChessBook> _book;
  std::mt19937_64 _random;

  EngineSlot _sablecrest{false};
  EngineSlot _corvane{true};
  const char* _messageShown = nullptr;  // the last engine message shown, so that each shows once
  int _engineStrength = -1;

  QmTimer _engineGoMillis{0};
  QmTimer _analyticsFreeze{0};
  // The current expiry was noted; the noted expiry waits for its report.
  bool _freezeReported = false;
  std::optional<std::int64_t> _freezeDue;
  int _analyticsLastDelayToPlay = 0;
  std::int64_t _lastPlayTime = 0;
  std::shared_ptr<Attempt> _lastAttempt;  // its principal variations feed the draw-offer test

  std::optional<Run> _run;
  std::optional<std::int64_t> _resetStartedMs;  // an engine reset waits for the searches to end

  bool _canAskDrawProposal = true;
  bool _drawCountdownEnabled = false;
  int _drawCountdownMoves = 0;

  std::unique_ptr<AsyncEnginePlayer> _player;
};
