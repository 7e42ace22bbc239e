/*
 * Builds the level list once per object by pairing each fixed name with an Elo text at the same
 * position. The constructor fills the list through add, and getDifficulty then reads it by 0-based
 * index, while the stored level number starts at 1. Only getName goes through the language
 * dictionary; the name field stays English.
 */
#include "Models/GameDifficulties.h"

#include <array>
#include <stdexcept>

#include "QmSingleton.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Records/PlayerPrefsFormats.h"
#include "platform/io/Log.h"

namespace {

constexpr std::array<const char*, 18> kNames{
    "BEGINNER",         "EASY I",   "EASY II",   "EASY III",   "INTERMEDIATE I", "INTERMEDIATE II",
    "INTERMEDIATE III", "HARD I",   "HARD II",   "HARD III",   "EXPERT I",       "EXPERT II",
    "EXPERT III",       "MASTER I", "MASTER II", "MASTER III", "GRAND MASTER",   "CHAMPION LEVEL"};

}  // namespace

std::string GameDifficulties::Difficulty::getName() const {
  const std::string key = "difficulty_name_" + std::to_string(difficulty) + "_upper";
  return LanguageDictionary::get(std::string_view(key));
}

GameDifficulties::GameDifficulties() {
  const std::vector<std::string> defaults = playerprefs::split(kDefaultElos, ';');
  const std::vector<std::string> remote =
      playerprefs::split(QmSingleton::GetConfigParam(ParameterKey::ELOS_DISPLAY, kDefaultElos), ';');
  // The names set the length: kDefaultElos must keep at least as many parts, since defaults[i] is
  // read unchecked. Surplus remote parts are ignored.
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    std::string elo = i < remote.size() ? remote[i] : std::string();
    // An empty part counts as missing, so "600;;900" takes 750 for the second level.
    if (elo.empty()) {
      elo = defaults[i];
      platform::logWarning("ELOS_DISPLAY missing element " + std::to_string(i + 1) + " (" + kNames[i] +
                           "), using default " + defaults[i]);
    }
    add(static_cast<int32_t>(i + 1), kNames[i], elo);
  }
}

const GameDifficulties::Difficulty& GameDifficulties::getDifficulty(int i) const {
  if (i < 0 || i >= getNumDifficulties())
    throw std::out_of_range("no difficulty at index " + std::to_string(i));
  return _difficulties[static_cast<std::size_t>(i)];
}

void GameDifficulties::add(int32_t difficulty, std::string name, std::string elo) {
  _difficulties.push_back(Difficulty{difficulty, std::move(name), std::move(elo)});
}
