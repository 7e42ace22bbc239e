/*
 * Loads two text lists into a table and picks a flag name for a region code. The lookup first
 * searches the flag names for the region's English name, then tries the code map and last takes a
 * fixed flag, so an unknown region still gets one.
 */
#include "Quillmarsh/language/RegionFlags.h"

#include <algorithm>
#include <cctype>

namespace {

std::string asciiLower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return out;
}

// Lines without carriage returns, empty ones dropped.
std::vector<std::string> nonEmptyLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      if (!line.empty()) lines.push_back(std::move(line));
      // A moved-from string has an unspecified value, so it is cleared before reuse.
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (pos < line.size()) {
    const size_t blank = line.find(' ', pos);
    const size_t end = blank == std::string::npos ? line.size() : blank;
    // Runs of blanks give no empty words.
    if (end > pos) out.push_back(line.substr(pos, end - pos));
    pos = end + 1;
  }
  return out;
}

}  // namespace

RegionFlags RegionFlags::parse(std::string_view flagCountryText, std::string_view flagsText) {
  RegionFlags table;
  for (const std::string& line : nonEmptyLines(flagCountryText)) {
    const std::vector<std::string> parts = words(line);
    if (parts.size() < 2) continue;
    // Codes are stored in lower case because find looks them up that way.
    table.byCode_.try_emplace(asciiLower(parts[1]), parts[0]);  // a later duplicate is ignored
  }
  table.flags_ = nonEmptyLines(flagsText);
  return table;
}

std::string RegionFlags::searchName(std::string_view code, const std::string& englishName) {
  if (code == "mv") return "maldives";
  std::string name;
  for (size_t i = 0; i < englishName.size(); ++i) {
    const auto byte = static_cast<unsigned char>(englishName[i]);
    if (byte == ' ') continue;
    name += static_cast<char>(std::tolower(byte));
    // English region names hold a few accented Latin-1 capitals ("Åland Islands"): U+00C0 to U+00DE
    // but for the multiplication sign lower-case by adding 0x20 to their second UTF-8 byte.
    if (byte == 0xC3 && i + 1 < englishName.size()) {
      // "Å" is 0xC3 0x85 and becomes 0xC3 0xA5, so "Åland Islands" gives "ålandislands"; ++i
      // consumes the second byte together with the first.
      const auto second = static_cast<unsigned char>(englishName[++i]);
      const bool capital = second >= 0x80 && second <= 0x9E && second != 0x97;
      name += static_cast<char>(capital ? second + 0x20 : second);
    }
  }
  return name;
}

std::string RegionFlags::labelKey(std::string_view flag) {
  std::string key(flag);
  std::replace(key.begin(), key.end(), '-', '_');
  return key;
}

std::string RegionFlags::find(std::string code, const RegionName& regionName) const {
  if (code.empty()) code = "us";
  std::optional<std::string> english = regionName(code);
  // "mv" needs no region name, since searchName has one for it; another code without a name is
  // replaced by "us".
  if (!english && code != "mv") {
    code = "us";
    english = regionName(code);
  }
  const std::string name = searchName(code, english.value_or(""));
  // An empty name would be found in every flag and so return the first one.
  if (!name.empty()) {
    for (const std::string& flag : flags_) {
      // A substring match in list order: "niger" also matches "flag-nigeria" if that line comes
      // first.
      if (flag.find(name) != std::string::npos) return flag;
    }
  }
  const auto entry = byCode_.find(asciiLower(code));
  return entry != byCode_.end() ? entry->second : "flag-unitedstates";
}
