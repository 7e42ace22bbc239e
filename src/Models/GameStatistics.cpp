/*
 * Copies the per-level records from the preference store into a vector and writes them back only
 * when save is called. The constructor loads, so a caller adds results to the copy and must then
 * save, or they are lost. Records are stored by position under numbered keys, with a separate
 * count telling load how many to read.
 */
#include "Models/GameStatistics.h"

#include "Quillmarsh/language/LanguageDictionary.h"
#include "platform/store/PreferenceStore.h"

namespace {

const std::string kCountKey = "GameStatistics_nWinRates";

std::string recordKey(std::size_t i, const char* field) {
  return "GameStatistics_WinRate" + std::to_string(i) + "_" + field;
}

std::string label(std::string_view key) {
  return LanguageDictionary::get(key);
}

}  // namespace

void GameStatistics::load() {
  platform::PreferenceStore& store = platform::PreferenceStore::shared();
  // Without this a second load would append the stored records to those already held.
  _winRates.clear();
  const int32_t n = store.getInt(kCountKey, 0);
  for (int32_t i = 0; i < n; ++i) {
    const auto index = static_cast<std::size_t>(i);
    _winRates.push_back(
        WinRate{store.getInt(recordKey(index, "difficulty"), 0), store.getInt(recordKey(index, "nWins"), 0),
                store.getInt(recordKey(index, "nDraws"), 0), store.getInt(recordKey(index, "nLooses"), 0)});
  }
}

void GameStatistics::save() const {
  platform::PreferenceStore& store = platform::PreferenceStore::shared();
  store.setInt(kCountKey, static_cast<int32_t>(_winRates.size()));
  for (std::size_t i = 0; i < _winRates.size(); ++i) {
    store.setInt(recordKey(i, "difficulty"), _winRates[i].difficulty);
    store.setInt(recordKey(i, "nWins"), _winRates[i].nWins);
    store.setInt(recordKey(i, "nDraws"), _winRates[i].nDraws);
    store.setInt(recordKey(i, "nLooses"), _winRates[i].nLooses);
  }
}

GameStatistics::WinRate* GameStatistics::findWinRate(int32_t level) {
  for (WinRate& rate : _winRates)
    if (rate.difficulty == level) return &rate;
  return nullptr;
}

void GameStatistics::addGameResult(int32_t level, int32_t result) {
  // A level gets its record on its first result, even when the result value is one that counts
  // nothing.
  WinRate* rate = findWinRate(level);
  if (!rate) {
    _winRates.push_back(WinRate{level, 0, 0, 0});
    // The pointer is taken after the push, which may move the vector's elements.
    rate = &_winRates.back();
  }
  if (result == kYouWin) ++rate->nWins;
  if (result == kYouLose) ++rate->nLooses;
  if (result == kYouDraw) ++rate->nDraws;
}

std::string GameStatistics::getSumUp(int32_t level) {
  const WinRate* found = findWinRate(level);
  const WinRate rate = found ? *found : WinRate{level, 0, 0, 0};
  // Summing as double keeps large counts from overflowing an int.
  const double games = static_cast<double>(rate.nWins) + rate.nDraws + rate.nLooses;
  // Draws and losses both lower the rate, and the cast drops the fraction: 2 wins in 3 games give
  // 66. The zero test avoids a division by zero.
  const int winRate = games == 0 ? 0 : static_cast<int>(rate.nWins * 100.0 / games);
  return label("games_won") + " " + std::to_string(rate.nWins) + "\n" + label("games_draw") + " " +
         std::to_string(rate.nDraws) + "\n" + label("games_lost") + " " + std::to_string(rate.nLooses) +
         "\n" + label("win_rate") + " " + std::to_string(winRate) + "%";
}
