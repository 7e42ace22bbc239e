// A lessons document: the reader answers a damaged one with an outcome, never an exception, and every
// exercise it gives is set up and asked its rules the way the lesson player asks them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Lessons/LessonsXml.h"
#include "chessapi/Fen.h"

using tarnlock::ChessBoard;
using tarnlock::Fen;
using tarnlock::Move;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LessonsXml document;
  document.loadFromString(std::string(reinterpret_cast<const char*>(data), size), "fuzz input");
  for (const auto& category : document.categories) {
    category->getNextCategory();
    for (const auto& lesson : category->lessons) {
      lesson->getNextLesson();
      for (const auto& exercise : lesson->exercises) {
        exercise->findRank(3);
        if (!Fen(exercise->fen).isValid(true)) continue;
        ChessBoard board{Fen(exercise->fen)};
        const std::vector<Move> moves = board.getLegalMoves();
        if (moves.empty()) continue;
        ChessBoard after = board.Clone();
        after.playAt(moves.front(), true);
        LessonsXml::victory(exercise->victory, after, moves.front(), *exercise, 0);
        LessonsXml::opponent(exercise->opponent, after, *exercise, 1);
        LessonsXml::opponent_punish(after);
        LessonsXml::victory_defend(after);
      }
    }
  }
  return 0;
}
