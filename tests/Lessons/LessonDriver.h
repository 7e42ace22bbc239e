#pragma once

// Plays an exercise the way the lesson player does, with the screen's waits left out: the opening answer,
// then each of the user's moves, each answer played as soon as it is handed out.

#include <optional>
#include <string>
#include <vector>

#include "Lessons/LessonSession.h"

namespace lessontest {

struct Played {
  std::optional<int> result;  // the end of the attempt, when it ended
  int movesDone = 0;
  std::string fault;  // a move the position refused
};

inline std::optional<LessonSession::Judgement> followReplies(
    LessonSession& session, std::optional<LessonSession::Judgement> judgement) {
  while (judgement && !judgement->ended && judgement->reply.kind != LessonSession::ReplyKind::none)
    judgement = session.playReply(judgement->reply);
  return judgement;
}

inline Played playMoves(LessonSession& session, const LessonSession::Reply& opening,
                        const std::vector<std::string>& moves) {
  Played played;
  if (opening.kind != LessonSession::ReplyKind::none) {
    LessonSession::Judgement first;
    first.reply = opening;
    followReplies(session, first);
  }
  for (const std::string& text : moves) {
    const tarnlock::Move move = session.board().getMoveFromEngineString(text);
    const auto judgement = followReplies(session, session.playUserMove(move));
    if (!judgement) {
      played.fault = text;
      break;
    }
    if (judgement->ended) {
      played.result = judgement->result;
      break;
    }
  }
  played.movesDone = session.movesDone();
  return played;
}

}  // namespace lessontest
