#pragma once

// The text forms in which the player-data facade keeps composite values in the preference store.
// Pure functions: no store, no clock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Quillmarsh/utils/QmDateTime.h"

namespace playerprefs {

// A map that keeps the order in which its keys were first set.
template <class V>
using OrderedMap = std::vector<std::pair<std::string, V>>;

template <class V>
void setOrdered(OrderedMap<V>& map, const std::string& key, V value) {
  for (auto& entry : map) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  map.emplace_back(key, std::move(value));
}

// Every piece between separators, empty pieces included ("" gives one empty piece).
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> splitSkippingEmpty(std::string_view text, char separator);
std::string join(const std::vector<std::string>& items, char separator);
// Simple-list append: the separator goes in only between items.
std::string appendItem(std::string_view list, std::string_view item, char separator);

// Property lists: lines of key, row separator, value. Empty lines are skipped; a line without the row
// separator is a key with the empty value; a value is cut at its first further row separator.
OrderedMap<std::string> readPropertyList(std::string_view text, char lineSeparator, char rowSeparator);
std::optional<std::string> findProperty(std::string_view text, std::string_view key, char lineSeparator,
                                        char rowSeparator);
// Every line is preceded by the line separator except the first, which stands at the start.
std::string writePropertyList(const OrderedMap<std::string>& values, char lineSeparator, char rowSeparator);

// Pair lists: entries of key "=" value joined by ";".
// The value of the first entry with that key; an entry without "=" gives nullopt.
std::optional<std::string> findPairValue(std::string_view text, std::string_view key);
bool hasPairKey(std::string_view text, std::string_view key);
// Rewrites the entry of key in place, or appends it.
std::string setPairValue(std::string_view text, std::string_view key, std::string_view value);

// Terminated line lists: lines of id ";" count, each ended by a line feed.
std::string incrementLineCount(std::string_view text, std::string_view id);
// The count of id; 0 when absent or when the stored count is not a number.
int lineCount(std::string_view text, std::string_view id);

// Strict decimal 64-bit reading: optional "-", digits, nothing else, in range.
std::optional<int64_t> parseInt64(std::string_view text);

// Date encoding A: UTC file time (100 ns since 1601-01-01 UTC) as decimal text. Dates before 1601 have
// no file time: nullopt.
std::optional<std::string> encodeFileTime(const QmDateTime& local);
std::optional<QmDateTime> decodeFileTime(std::string_view text);
int64_t fileTimeOf(const QmDateTime& local);
QmDateTime localFromFileTime(int64_t fileTime);

// Date encoding B: the packed 64-bit form of a date-time; bit 63 marks a local time, bit 62 a UTC time.
int64_t packLocal(const QmDateTime& local);
// nullopt when the ticks lie beyond year 9999 (damaged data).
std::optional<QmDateTime> unpackDate(int64_t packed);

// The saved unfinished game: seven fields joined by "@".
struct SavedGameRecord {
  int color = 0;
  int difficulty = 0;
  std::string title;
  std::string subtitle;
  std::string initialFen;
  std::vector<std::string> moves;  // UCI texts
  bool userWhite = true;
};
std::string writeSavedGame(const SavedGameRecord& record);

}  // namespace playerprefs
