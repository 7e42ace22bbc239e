/*
 * Works out which puzzle lies just past the reach of the daily draw and fetches it early, purely
 * for the side effect of loading its chunk.
 */
#include "Models/PuzzleLookAhead.h"

#include <exception>
#include <string>

#include "Menu/MenuDailyPuzzles.h"
#include "Puzzles/PuzzlesFile.h"
#include "platform/io/Log.h"

std::optional<int> PuzzleLookAhead::indexAfter(int solvedIndex, int catalogueSize) {
  constexpr int kAhead = MenuDailyPuzzles::puzzleRandOffset + MenuDailyPuzzles::puzzleRandRange + 2;
  // Keeps the result inside the catalogue: with a lead of 10 and 100 puzzles, 89 gives 99 and 90
  // gives none.
  if (solvedIndex < 0 || solvedIndex >= catalogueSize - kAhead) return std::nullopt;
  return solvedIndex + kAhead;
}

void PuzzleLookAhead::preload(int solvedIndex) {
  PuzzlesFile& catalogue = PuzzlesFile::Instance();
  const std::optional<int> index = indexAfter(solvedIndex, catalogue.getNumPuzzles());
  if (!index) return;
  try {
    catalogue.getPuzzle(*index);
  } catch (const std::exception& error) {
    platform::logWarning(std::string("puzzle look-ahead: ").append(error.what()));
  }
}
