/*
 * Touches the stored settings, the shared instances and the chess engines during start-up, so that
 * their first use falls before the game scene is let in.
 */
#include "Menu/loader/DataWarmUp.h"

#include "Menu/MenuDailyPuzzles.h"
#include "Menu/loader/LevelLoader.h"
#include "Puzzles/PuzzlesFile.h"
#include "QmPlayerPrefs.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "chessapi/book/OpeningBookResource.h"
#include "chessapi/endpoint/ChessEngineFactory.h"
#include "chessapi/endpoint/Sablecrest.h"
#include "chessapi/endpoint/UciHandle.h"

namespace DataWarmUp {

platform::Routine loadChess() {
  QmPlayerPrefs::getFirstAppUsageDate();
  LanguageDictionary::getOrCreateInstance();
  LanguageDictionary::updateLanguage();
  // The only suspension point: what follows runs in one frame without yielding.
  co_await platform::nextFrame();
  OpeningBookResource::Instance();
  // Creating the catalogue migrates older solved-puzzle progress; the count itself is not needed.
  PuzzlesFile::Instance().getNumPuzzles();
  // No screen is passed; the rollover works on the stored progress alone.
  MenuDailyPuzzles::updateState(nullptr);
  QmPlayerPrefs::recoverXPIfWiped();
  QmPlayerPrefs::initWeeklyUsersPointsIfRequired();
  QmPlayerPrefs::initMonthlyUsersPointsIfRequired();
  reportDailyStreak();
  Sablecrest::Instance();
  // Each handle is destroyed at the end of its pass, so the second engine is created only after
  // the first handle is gone.
  for (int i = 0; i < 2; ++i) {
    UciHandle handle(
        ChessEngineFactory::Create({QmPlayerPrefs::useCorvane(), QmPlayerPrefs::getCorvaneBaseElo()}));
    handle.stop();
  }
}

void reportDailyStreak() {
  const int streak = QmPlayerPrefs::getDailyStreak();
  if (streak > 1) LevelLoader::events().streakInProgress(streak);
}

}  // namespace DataWarmUp
