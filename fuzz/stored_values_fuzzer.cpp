// Stored text read back through the player-data facade: every generic composite reader, both dates, the
// league point tables and the saved game, on whatever text the store holds.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <time.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzDataFolder.h"
#include "QmPlayerPrefs.h"
#include "platform/io/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  fuzzsupport::useScratchDataFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::ScopedLogCapture quiet;
  FuzzedDataProvider input(data, size);
  const char lineSeparator = input.ConsumeIntegral<char>();
  const char rowSeparator = input.ConsumeIntegral<char>();
  const std::string key = input.ConsumeRandomLengthString(16);
  const std::string text = input.ConsumeRemainingBytesAsString();

  QmPlayerPrefs::setString("value", text);
  (void)QmPlayerPrefs::getBool("value", false);
  (void)QmPlayerPrefs::getLong("value");
  (void)QmPlayerPrefs::getDate("value", QmDateTime::MinValue());
  (void)QmPlayerPrefs::getPackedDate("value");
  (void)QmPlayerPrefs::getListValues("value", lineSeparator);
  (void)QmPlayerPrefs::getListValuesInt("value", lineSeparator);
  (void)QmPlayerPrefs::getPropValues("value", lineSeparator, rowSeparator);
  (void)QmPlayerPrefs::getPropValuesInt("value", lineSeparator, rowSeparator);
  (void)QmPlayerPrefs::hasPropValue("value", key, lineSeparator, rowSeparator);
  (void)QmPlayerPrefs::getPropValue("value", key, lineSeparator, rowSeparator);
  (void)QmPlayerPrefs::getPropValueInt("value", key, lineSeparator, rowSeparator);

  // The saved game: a record that does not replay is dropped, so the next read finds none.
  QmPlayerPrefs::setString("GameState", text);
  int color = 0;
  int difficulty = 0;
  std::string title, subtitle, fen;
  std::vector<tarnlock::Move> moves;
  bool userWhite = true;
  (void)QmPlayerPrefs::getGameState(color, difficulty, title, subtitle, fen, moves, userWhite);
  return 0;
}
