/*
 * Reads and writes the small text and number formats of the stored player data. The list functions
 * take the whole stored text and return a value or a new text, leaving the saving to the caller.
 * Most of them are built on split, which keeps empty pieces, or on its variant that drops them.
 * Dates go through UTC ticks in two forms: file times counted from 1601, written as decimal text,
 * and packed integers whose top two bits tell the kind of date.
 */
#include "Records/PlayerPrefsFormats.h"

#include <charconv>

namespace playerprefs {
namespace {

// Ticks from 0001-01-01 to 1601-01-01.
constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;
constexpr uint64_t kLocalKindBit = uint64_t{1} << 63;
constexpr uint64_t kUtcKindBit = uint64_t{1} << 62;
// The 62 bits below the two kind bits, which hold the ticks.
constexpr uint64_t kTicksMask = kUtcKindBit - 1;

std::string_view keyOfPair(std::string_view entry) {
  // Without "=" the find gives npos and the whole entry counts as the key.
  return entry.substr(0, entry.find('='));
}

}  // namespace

// Gives one piece more than there are separators: "a;;b" becomes "a", "" and "b", and an empty
// text gives a single empty piece.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    pieces.emplace_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

std::vector<std::string> splitSkippingEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = split(text, separator);
  std::erase_if(pieces, [](const std::string& piece) { return piece.empty(); });
  return pieces;
}

std::string join(const std::vector<std::string>& items, char separator) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += separator;
    out += items[i];
  }
  return out;
}

std::string appendItem(std::string_view list, std::string_view item, char separator) {
  std::string out(list);
  if (!out.empty()) out += separator;
  out += item;
  return out;
}

OrderedMap<std::string> readPropertyList(std::string_view text, char lineSeparator, char rowSeparator) {
  OrderedMap<std::string> values;
  for (const std::string& line : splitSkippingEmpty(text, lineSeparator)) {
    const size_t cut = line.find(rowSeparator);
    if (cut == std::string::npos) {
      setOrdered(values, line, std::string());
      continue;
    }
    // The value ends at a second separator and the rest is dropped: with ":" as row separator,
    // "a:b:c" stores b under a.
    const size_t end = line.find(rowSeparator, cut + 1);
    setOrdered(values, line.substr(0, cut),
               line.substr(cut + 1, end == std::string::npos ? end : end - cut - 1));
  }
  return values;
}

std::optional<std::string> findProperty(std::string_view text, std::string_view key, char lineSeparator,
                                        char rowSeparator) {
  // The first matching line wins, as the single-key readers of the store always did.
  for (const std::string& line : splitSkippingEmpty(text, lineSeparator)) {
    const size_t cut = line.find(rowSeparator);
    if (std::string_view(line).substr(0, cut) != key) continue;
    // A key standing alone is found with an empty value, which differs from the nullopt of an
    // absent key.
    if (cut == std::string::npos) return std::string();
    const size_t end = line.find(rowSeparator, cut + 1);
    return line.substr(cut + 1, end == std::string::npos ? end : end - cut - 1);
  }
  return std::nullopt;
}

std::string writePropertyList(const OrderedMap<std::string>& values, char lineSeparator, char rowSeparator) {
  std::string out;
  for (const auto& [key, value] : values) {
    // A written entry holds at least its row separator, so the text is empty only before the first
    // one.
    if (!out.empty()) out += lineSeparator;
    out += key;
    out += rowSeparator;
    out += value;
  }
  return out;
}

std::optional<std::string> findPairValue(std::string_view text, std::string_view key) {
  for (const std::string& entry : split(text, ';')) {
    if (keyOfPair(entry) != key) continue;
    const size_t cut = entry.find('=');
    // The first entry with the key decides; one without "=" counts as having no value.
    if (cut == std::string::npos) return std::nullopt;
    const size_t end = entry.find('=', cut + 1);
    return entry.substr(cut + 1, end == std::string::npos ? end : end - cut - 1);
  }
  return std::nullopt;
}

bool hasPairKey(std::string_view text, std::string_view key) {
  for (const std::string& entry : split(text, ';')) {
    if (entry.find('=') != std::string::npos && keyOfPair(entry) == key) return true;
  }
  return false;
}

std::string setPairValue(std::string_view text, std::string_view key, std::string_view value) {
  std::string replacement = std::string(key) + "=" + std::string(value);
  // Splitting an empty text gives one empty entry, which would put a stray ";" before the new
  // pair.
  if (text.empty()) return replacement;
  std::vector<std::string> entries = split(text, ';');
  bool found = false;
  for (std::string& entry : entries) {
    // Each entry with the key is replaced where it stands, duplicates included, and a new key goes
    // to the end: setting a to 5 in "a=1;b=2" gives "a=5;b=2".
    if (keyOfPair(entry) == key) {
      entry = replacement;
      found = true;
    }
  }
  if (!found) entries.push_back(replacement);
  return join(entries, ';');
}

// Only the first line with the id is counted up. The text is rebuilt without blank lines and with
// a line feed after each line, so "x;4" becomes "x;5" and an unknown id is appended with 1.
std::string incrementLineCount(std::string_view text, std::string_view id) {
  std::string out;
  bool found = false;
  for (const std::string& line : splitSkippingEmpty(text, '\n')) {
    const size_t cut = line.find(';');
    if (!found && cut != std::string::npos && std::string_view(line).substr(0, cut) == id) {
      // A damaged count restarts from 0 instead of breaking the list.
      const std::optional<int64_t> count = parseInt64(std::string_view(line).substr(cut + 1));
      // Negative counts and counts already at the int limit restart as well, so the result is
      // always from 1 to INT32_MAX.
      const int64_t next = count && *count >= 0 && *count < INT32_MAX ? *count + 1 : 1;
      out += std::string(id) + ";" + std::to_string(next) + "\n";
      found = true;
    } else {
      out += line + "\n";
    }
  }
  if (!found) out += std::string(id) + ";1\n";
  return out;
}

int lineCount(std::string_view text, std::string_view id) {
  for (const std::string& line : splitSkippingEmpty(text, '\n')) {
    const size_t cut = line.find(';');
    if (cut == std::string::npos || std::string_view(line).substr(0, cut) != id) continue;
    const std::optional<int64_t> count = parseInt64(std::string_view(line).substr(cut + 1));
    // A count that is damaged or does not fit an int reads as 0, the same as an id that is not
    // listed.
    return count && *count >= INT32_MIN && *count <= INT32_MAX ? static_cast<int>(*count) : 0;
  }
  return 0;
}

std::optional<int64_t> parseInt64(std::string_view text) {
  if (text.empty() || text.front() == '+') return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not a digit without reporting an error, so the
  // end check is what rejects "12a". A number too large for 64 bits arrives as an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int64_t fileTimeOf(const QmDateTime& local) {
  return local.toUtcTicks() - kFileTimeEpochTicks;
}

QmDateTime localFromFileTime(int64_t fileTime) {
  return QmDateTime::fromUtcTicks(fileTime + kFileTimeEpochTicks);
}

std::optional<std::string> encodeFileTime(const QmDateTime& local) {
  const int64_t fileTime = fileTimeOf(local);
  // Dates before 1601 give a negative number, which decodeFileTime refuses, so they are not
  // written at all.
  if (fileTime < 0) return std::nullopt;
  return std::to_string(fileTime);
}

std::optional<QmDateTime> decodeFileTime(std::string_view text) {
  const std::optional<int64_t> fileTime = parseInt64(text);
  // The limit is moved to the file time's side, so the addition in localFromFileTime can neither
  // overflow nor pass MaxTicks.
  if (!fileTime || *fileTime < 0 || *fileTime > QmDateTime::MaxTicks - kFileTimeEpochTicks)
    return std::nullopt;
  return localFromFileTime(*fileTime);
}

int64_t packLocal(const QmDateTime& local) {
  // Done on unsigned values because the local mark is the sign bit; the packed result is therefore
  // always negative.
  return static_cast<int64_t>((static_cast<uint64_t>(local.toUtcTicks()) & kTicksMask) | kLocalKindBit);
}

std::optional<QmDateTime> unpackDate(int64_t packed) {
  const uint64_t bits = static_cast<uint64_t>(packed);
  const auto ticks = static_cast<int64_t>(bits & kTicksMask);
  // 62 bits can hold more than the largest date, so the range is checked before a date is made.
  if (ticks > QmDateTime::MaxTicks) return std::nullopt;
  // Either kind bit means the ticks are UTC; with neither set they are taken as they stand,
  // without conversion.
  if ((bits & (kLocalKindBit | kUtcKindBit)) != 0) return QmDateTime::fromUtcTicks(ticks);
  return QmDateTime::fromTicks(ticks);
}

// Seven fields in a fixed order. With no moves the sixth is empty but its separators remain, so
// the last field keeps its place.
std::string writeSavedGame(const SavedGameRecord& record) {
  return std::to_string(record.color) + "@" + std::to_string(record.difficulty) + "@" + record.title + "@" +
         record.subtitle + "@" + record.initialFen + "@" + join(record.moves, ';') + "@" +
         (record.userWhite ? "1" : "0");
}

}  // namespace playerprefs
