/*
 * Runs one attempt at an exercise at a time: a move is tried on a copy of the position, judged by
 * the rules of LessonsXml, and then ends the attempt, lets play go on or leaves an answer pending.
 * The caller plays that answer through playReply, and until then the user's moves are refused.
 * Once a judgement says the attempt has ended, endExercise stores its stars and names the exercise
 * to load next.
 */
#include "Lessons/LessonSession.h"

#include "chessapi/Fen.h"

using tarnlock::ChessBoard;
using tarnlock::Fen;
using tarnlock::Move;
using Victory = LessonsXml::VictoryType;

std::optional<LessonSession::Reply> LessonSession::open(const LessonsXml::Lesson* lesson) {
  if (!lesson) return std::nullopt;
  lesson->setOpenedOnce();
  lesson_ = lesson;
  return loadExercise(firstExerciseTodo());
}

// Needs an opened lesson; the at call throws when the index is past the end, as with a lesson that
// has no exercises.
const LessonsXml::Exercise& LessonSession::exercise() const {
  return *lesson_->exercises.at(static_cast<std::size_t>(current_));
}

LessonSession::Reply LessonSession::loadExercise(int index) {
  current_ = index;
  movesDone_ = 0;
  pending_.reset();
  ++token_;
  const LessonsXml::Exercise& ex = exercise();
  board_ = ChessBoard(Fen(ex.fen));
  if (ex.victory != Victory::puzzle || board_.isWhiteTurn() || ex.moves.empty()) return {};
  const LessonsXml::ScriptedMove& first = ex.moves.front();
  const Move opening = board_.getMove(first.from, first.to, tarnlock::Piece::Queen().withColor(false), true);
  if (!opening.isValid()) return {};
  pending_ = Reply{ReplyKind::scripted, opening, token_};
  return *pending_;
}

std::optional<LessonSession::Judgement> LessonSession::playUserMove(const Move& move) {
  if (!lesson_ || pending_ || !board_.isWhiteTurn()) return std::nullopt;
  return judge(move);
}

std::optional<LessonSession::Judgement> LessonSession::playReply(const Reply& reply) {
  if (!pending_ || reply.token != pending_->token || reply.kind != pending_->kind ||
      reply.move != pending_->move)
    return std::nullopt;
  pending_.reset();
  if (reply.kind == ReplyKind::scripted) {
    // A goal other than the puzzle hands the turn back to White after each move, so Black's turn
    // is restored for the scripted move to be legal.
    board_.setWhiteTurn(false);
    return judge(reply.move);
  }
  board_.playAt(reply.move, false);
  return Judgement{-1, {}, true, false};
}

std::optional<LessonSession::Judgement> LessonSession::judge(const Move& move) {
  // An illegal move fails on the copy, so neither the position nor the count changes.
  ChessBoard after = board_.Clone();
  if (!after.playAt(move, true)) return std::nullopt;
  const LessonsXml::Exercise& ex = exercise();
  const bool puzzle = ex.victory == Victory::puzzle;
  ++movesDone_;
  board_ = after;
  // Black moves only through the computer's answer.
  if (!puzzle) board_.setWhiteTurn(true);
  const int result = LessonsXml::victory(ex.victory, after, move, ex, movesDone_ - 1);
  // A wrong puzzle move gets no answer; other goals are answered even after a win, since a
  // punishing capture can still turn it into a loss.
  if (result >= 0 || !puzzle) {
    const std::optional<Move> answer = LessonsXml::opponent(ex.opponent, after, ex, movesDone_);
    if (answer && answer->isValid()) {
      // After a lost move any answer only shows the loss; otherwise a line's answer is its next move.
      const bool lineGoesOn = result >= 0 && ex.opponent == LessonsXml::OpponentType::puzzle;
      const ReplyKind kind = lineGoesOn ? ReplyKind::scripted : ReplyKind::punishing;
      pending_ = Reply{kind, *answer, token_};
      return Judgement{result, *pending_, false, false};
    }
  }
  if (result == 0) return Judgement{0, {}, false, move.getPiece().isWhite()};
  return Judgement{result, {}, true, false};
}

LessonSession::End LessonSession::endExercise(int result) {
  const LessonsXml::Exercise& ex = exercise();
  End end;
  // Read before the new stars are stored, or a first win could not be told from a repeat.
  const int before = ex.getRank();
  end.rank = result < 0 ? 0 : ex.findRank(movesDone_);
  end.firstWin = before == 0 && end.rank > 0;
  // Winning the last of four exercises gives 3 + 1 = 4, which reaches the size and completes the
  // lesson; a loss there keeps 3.
  end.next = end.rank > 0 ? current_ + 1 : current_;
  end.lessonCompleted = end.next >= static_cast<int>(lesson_->exercises.size());
  end.rewardOffered = end.lessonCompleted && end.firstWin;
  // It captures locals by reference, so it may only run before this method returns.
  const auto storeRank = [&] { ex.setRank(end.rank); };
  if (end.rewardOffered)
    end.reward = CoinFlights::launch(RewardCurrencyAmount, storeRank);
  else
    storeRank();
  end.best = ex.getRank();
  // Nothing of the ended attempt may still play.
  pending_.reset();
  ++token_;
  return end;
}

int LessonSession::firstExerciseTodo() const {
  const auto& all = lesson_->exercises;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i]->getRank() == 0) return static_cast<int>(i);
  return 0;
}

int LessonSession::firstExerciseBelowThreeStars() const {
  const auto& all = lesson_->exercises;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i]->getRank() < 3) return static_cast<int>(i);
  return 0;
}
