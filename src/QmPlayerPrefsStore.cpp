// The seven store operations every accessor goes through: the platform's preference store.
#include "QmPlayerPrefs.h"
#include "platform/store/PreferenceStore.h"

namespace {

platform::PreferenceStore& store() {
  return platform::PreferenceStore::shared();
}

}  // namespace

int QmPlayerPrefs::getInt(const std::string& key, int defaultValue) {
  return store().getInt(key, defaultValue);
}
void QmPlayerPrefs::setInt(const std::string& key, int value) {
  store().setInt(key, value);
}
std::string QmPlayerPrefs::getString(const std::string& key, const std::string& value) {
  return store().getString(key, value);
}
void QmPlayerPrefs::setString(const std::string& key, const std::string& value) {
  store().setString(key, value);
}
bool QmPlayerPrefs::hasKey(const std::string& key) {
  return store().hasKey(key);
}
void QmPlayerPrefs::deleteKey(const std::string& key) {
  store().deleteKey(key);
}

// The answer comes from the store itself, not from a key.
bool QmPlayerPrefs::keepsProgress() {
  return store().keepsWrites();
}

// The wipe comes first because resetPuzzles writes too: both streaks are stored again as 0
// afterwards. resetPuzzles also marks the cached puzzle total as stale, which erasing the keys
// alone would not do.
void QmPlayerPrefs::deleteAll() {
  store().deleteAll();
  resetPuzzles();
}
