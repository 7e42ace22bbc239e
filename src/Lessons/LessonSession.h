#pragma once

// What the lesson player decides, without a widget: the exercise being played and its rules position, the
// moves counted in the attempt, the computer's pending answer, the stars of an ended attempt and the coin
// of a first completion. The screen plays the answers after its waits and hands them back here; every
// answer carries the token of the exercise load it was made in, so an answer still waiting when another
// exercise (or the same one again) is loaded is refused instead of being played on the new position.
// The coin of a first completion is credited with the stars that complete the lesson, in one step; the
// reward popup only lands its flight.

#include <cstdint>
#include <optional>

#include "Lessons/LessonsXml.h"
#include "Models/CoinFlights.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/Move.h"

class LessonSession {
 public:
  static constexpr int RewardCurrencyAmount = 1;

  enum class ReplyKind {
    none,
    scripted,   // the next move of the line, judged and counted like the user's
    punishing,  // a capture that ends the attempt as lost, neither judged nor counted
  };
  struct Reply {
    ReplyKind kind = ReplyKind::none;
    tarnlock::Move move;
    std::uint64_t token = 0;
  };
  struct Judgement {
    int result = 0;              // 1 won, 0 play on, -1 lost (before the reply, which may still lose it)
    Reply reply;                 // to be played after the screen's wait
    bool ended = false;          // the attempt is over with `result`: call endExercise
    bool keepSelection = false;  // play on with the moved white piece still selected
  };
  struct End {
    int rank = 0;                  // stars of this attempt
    int best = 0;                  // stored stars afterwards
    bool firstWin = false;         // this exercise had never been won before
    int next = 0;                  // the exercise to load: the next after a win, the same after a loss
    bool lessonCompleted = false;  // the last exercise won: the completed popup follows
    bool rewardOffered = false;    // a first completion: the coin is credited and flies in `reward`
    CoinFlights::Flight reward;    // for the reward popup to land; lands by itself if the popup goes
  };

  // Marks the lesson opened and loads its first exercise without stars; without a lesson nothing changes
  // and nothing is answered.
  std::optional<Reply> open(const LessonsXml::Lesson* lesson);
  // Starts a new attempt at exercise `index`; the answer is the opening move of a line Black begins.
  Reply loadExercise(int index);
  // The user's move; nothing when it is not White's turn or the move is illegal.
  std::optional<Judgement> playUserMove(const tarnlock::Move& move);
  // Plays an answer handed out earlier; nothing when it is not the one pending (a stale answer).
  std::optional<Judgement> playReply(const Reply& reply);
  End endExercise(int result);

  int firstExerciseTodo() const;
  // The first exercise short of three stars, where Retry starts.
  int firstExerciseBelowThreeStars() const;

  const LessonsXml::Lesson* lesson() const { return lesson_; }
  const LessonsXml::Exercise& exercise() const;
  int currentExercise() const { return current_; }
  int movesDone() const { return movesDone_; }
  const tarnlock::ChessBoard& board() const { return board_; }
  std::optional<Reply> pendingReply() const { return pending_; }

 private:
  std::optional<Judgement> judge(const tarnlock::Move& move);

  const LessonsXml::Lesson* lesson_ = nullptr;
  int current_ = 0;
  int movesDone_ = 0;
  tarnlock::ChessBoard board_;
  std::optional<Reply> pending_;
  std::uint64_t token_ = 0;
};
