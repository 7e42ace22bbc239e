/*
 * Builds typed values on top of the store's int and string entries: booleans become the ints 1 and
 * 0, while 64-bit numbers, dates, lists and property lists become text. Each type is a pair of
 * conversions, one for writing and one for reading, that must stay in step or values already
 * stored stop being readable. Lists keep nothing in memory: a change reads the whole text, alters
 * it and writes it back, so a key needs the same separators on every call. The pieces style is the
 * one setting here that also notifies subscribers.
 */
#include "QmPlayerPrefs.h"

#include "Quillmarsh/utils/UtilsText.h"
#include "platform/core/Event.h"
#include "platform/io/Log.h"

namespace {

// Raised on the main thread; callbacks may subscribe and unsubscribe while it runs.
platform::Event<bool>& piecesStyleEvent() {
  // Built on the first call, so code that subscribes during another file's static initialisation
  // still finds a constructed event.
  static platform::Event<bool> event;
  return event;
}

}  // namespace

bool QmPlayerPrefs::getBool(const std::string& key, bool defaultValue) {
  // Only a stored 1 reads as true: a stored 2 reads as false even when the default is true.
  return getInt(key, defaultValue ? 1 : 0) == 1;
}

void QmPlayerPrefs::setBool(const std::string& key, bool value) {
  setInt(key, value ? 1 : 0);
}

std::optional<int64_t> QmPlayerPrefs::getLong(const std::string& key) {
  // Separates a key that was never written, which is a quiet nullopt, from text that is there but
  // does not parse, which is logged as well.
  if (!hasKey(key)) return std::nullopt;
  const std::string text = getString(key);
  const std::optional<int64_t> value = playerprefs::parseInt64(text);
  if (!value) platform::logWarning("Stored value of " + key + " is not a 64-bit number: \"" + text + "\"");
  return value;
}

void QmPlayerPrefs::setLong(const std::string& key, int64_t value) {
  setString(key, std::to_string(value));
}

void QmPlayerPrefs::setDate(const std::string& key, const QmDateTime& date) {
  // Encoded before anything is written, so when the date is refused the value stored earlier stays
  // as it was.
  const std::optional<std::string> text = playerprefs::encodeFileTime(date);
  // Only current dates and dates a few days away are ever written; an earlier one is a programming error.
  if (!text) throw std::out_of_range("QmPlayerPrefs::setDate: date before 1601 for " + key);
  setString(key, *text);
}

QmDateTime QmPlayerPrefs::getDate(const std::string& key, const QmDateTime& value) {
  const std::string text = getString(key);
  // Empty text counts as never stored and gives the default without a warning; only text that
  // fails to decode is logged.
  if (text.empty()) return value;
  const std::optional<QmDateTime> date = playerprefs::decodeFileTime(text);
  if (!date) {
    platform::logWarning("Stored date of " + key + " is damaged and reads as absent: \"" + text + "\"");
    return value;
  }
  return *date;
}

void QmPlayerPrefs::setPackedDate(const std::string& key, const QmDateTime& date) {
  setLong(key, playerprefs::packLocal(date));
}

std::optional<QmDateTime> QmPlayerPrefs::getPackedDate(const std::string& key) {
  const std::optional<int64_t> packed = getLong(key);
  // A packed 0 stands for "no date", so it reads as absent without the warning below. Damaged text
  // has already been logged by getLong.
  if (!packed || *packed == 0) return std::nullopt;
  const std::optional<QmDateTime> date = playerprefs::unpackDate(*packed);
  if (!date) platform::logWarning("Stored date of " + key + " is out of range and reads as absent");
  return date;
}

void QmPlayerPrefs::addListValue(const std::string& listKey, const std::string& value, char separator) {
  // Nothing is escaped here, so a value must not contain the separator.
  setString(listKey, playerprefs::appendItem(getString(listKey), value, separator));
}

std::vector<std::string> QmPlayerPrefs::getListValues(const std::string& listKey, char separator) {
  return playerprefs::split(getString(listKey), separator);
}

void QmPlayerPrefs::addListValueInt(const std::string& listKey, int value, char separator) {
  addListValue(listKey, std::to_string(value), separator);
}

std::vector<int> QmPlayerPrefs::getListValuesInt(const std::string& listKey, char separator) {
  std::vector<int> values;
  for (const std::string& piece : getListValues(listKey, separator)) values.push_back(Utils::toInt(piece));
  return values;
}

QmPlayerPrefs::StringMap QmPlayerPrefs::getPropValues(const std::string& listKey, char separatorLines,
                                                      char separatorRow) {
  return playerprefs::readPropertyList(getString(listKey), separatorLines, separatorRow);
}

void QmPlayerPrefs::setPropValues(const std::string& listKey, const StringMap& values, char separatorLines,
                                  char separatorRow) {
  setString(listKey, playerprefs::writePropertyList(values, separatorLines, separatorRow));
}

bool QmPlayerPrefs::hasPropValue(const std::string& listKey, const std::string& key, char separatorLines,
                                 char separatorRow) {
  return getPropValue(listKey, key, separatorLines, separatorRow).has_value();
}

std::optional<std::string> QmPlayerPrefs::getPropValue(const std::string& listKey, const std::string& key,
                                                       char separatorLines, char separatorRow) {
  return playerprefs::findProperty(getString(listKey), key, separatorLines, separatorRow);
}

void QmPlayerPrefs::setPropValue(const std::string& listKey, const std::string& key, const std::string& value,
                                 char separatorLines, char separatorRow) {
  StringMap values = getPropValues(listKey, separatorLines, separatorRow);
  playerprefs::setOrdered(values, key, value);
  setPropValues(listKey, values, separatorLines, separatorRow);
}

int QmPlayerPrefs::getPropValueInt(const std::string& listKey, const std::string& key, char separatorLines,
                                   char separatorRow) {
  const std::optional<std::string> value = getPropValue(listKey, key, separatorLines, separatorRow);
  // A missing key and a stored 0 both give 0; hasPropValue tells them apart.
  return value ? Utils::toInt(*value) : 0;
}

void QmPlayerPrefs::setPropValueInt(const std::string& listKey, const std::string& key, int value,
                                    char separatorLines, char separatorRow) {
  // Every value of the list goes through Utils::toInt and back, not just the one being set. A list
  // that also holds text belongs to setPropValue, since its other entries would be rewritten as
  // numbers.
  IntMap values = getPropValuesInt(listKey, separatorLines, separatorRow);
  playerprefs::setOrdered(values, key, value);
  setPropValuesInt(listKey, values, separatorLines, separatorRow);
}

QmPlayerPrefs::IntMap QmPlayerPrefs::getPropValuesInt(const std::string& listKey, char separatorLines,
                                                      char separatorRow) {
  IntMap values;
  for (auto& [key, text] : getPropValues(listKey, separatorLines, separatorRow)) {
    // Appending keeps the stored order, which setPropValuesInt then writes back unchanged.
    values.emplace_back(key, Utils::toInt(text));
  }
  return values;
}

void QmPlayerPrefs::setPropValuesInt(const std::string& listKey, const IntMap& values, char separatorLines,
                                     char separatorRow) {
  StringMap texts;
  for (const auto& [key, value] : values) texts.emplace_back(key, std::to_string(value));
  setPropValues(listKey, texts, separatorLines, separatorRow);
}

platform::Subscription QmPlayerPrefs::subscribeOnSet2DPieces(PiecesStyleCallback callback) {
  return piecesStyleEvent().subscribeScoped(std::move(callback));
}

void QmPlayerPrefs::set2DPieces(bool is2DPieces) {
  setBool("MainMenu_is2D", is2DPieces);
  // Raised after the store, so a callback that reads the setting finds the new style. It is raised
  // on every call, even when the style stays the same.
  piecesStyleEvent().raise(is2DPieces);
}
