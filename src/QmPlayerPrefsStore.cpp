// The seven store operations every accessor goes through.
#include "PlayerDataPlatform.h"
#include "QmPlayerPrefs.h"

int QmPlayerPrefs::getInt(const std::string& key, int defaultValue) { return playerdata_platform::getInt(key, defaultValue); }
void QmPlayerPrefs::setInt(const std::string& key, int value) { playerdata_platform::setInt(key, value); }
std::string QmPlayerPrefs::getString(const std::string& key, const std::string& value) {
  return playerdata_platform::getString(key).value_or(value);
}
void QmPlayerPrefs::setString(const std::string& key, const std::string& value) { playerdata_platform::setString(key, value); }
bool QmPlayerPrefs::hasKey(const std::string& key) { return playerdata_platform::hasKey(key); }
void QmPlayerPrefs::deleteKey(const std::string& key) { playerdata_platform::deleteKey(key); }

void QmPlayerPrefs::deleteAll() {
  playerdata_platform::deleteAll();
  resetPuzzles();
}
