// The program a lesson test kills while the coin of a first completion flies to the header, then runs
// again as the restart. Arguments: the data folder and the role ("complete" or "restart").
#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>

#include "Lessons/LessonDriver.h"
#include "Lessons/LessonSession.h"
#include "Models/CoinFlights.h"
#include "QmPlayerPrefs.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/Runtime.h"

namespace {

const char* const kLesson =
    "<lessons><category title=\"c\"><lesson id=\"l\" title=\"t\" subtitle=\"s\" pieceType=\"\"><exercises>"
    "<exercise id=\"stars\" fen=\"s6s/8/8/8/8/8/8/R7 w - - 0 1\" stars=\"2;3\" descTitle=\"\" "
    "descContent=\"d\" opponent=\"\" victory=\"eat_stars\"/></exercises></lesson></category></lessons>";

LessonSession::End complete(const LessonsXml::Lesson& lesson) {
  LessonSession session;
  session.open(&lesson);
  lessontest::playMoves(session, {}, {"a1a8", "a8h8"});
  return session.endExercise(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  platform::DataFolder::setPath(argv[1]);
  platform::Runtime runtime;
  const std::string role = argv[2];
  LessonsXml document;
  if (!document.loadFromString(kLesson).ok) return 3;
  const LessonsXml::Lesson& lesson = *document.findLessonById("l");
  std::optional<LessonSession::End> end;
  runtime.dispatcher().post([&] { end = complete(lesson); });
  runtime.runFrame();
  std::cout << role << " rewarded " << end->rewardOffered << " stars " << lesson.exercises[0]->getRank()
            << " balance " << QmPlayerPrefs::getMarketCurrency() << " shown " << CoinFlights::shownBalance()
            << std::endl;
  if (role != "complete") return 0;
  // The coin never lands before the kill.
  for (;;) {
    runtime.runFrame();
    usleep(10'000);
  }
}
