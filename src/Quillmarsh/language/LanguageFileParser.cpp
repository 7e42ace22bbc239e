#include "Quillmarsh/language/LanguageFileParser.h"

#include <algorithm>
#include <cctype>

void LanguageTable::put(const std::string& key, std::string text) {
  const auto [entry, inserted] = texts.insert_or_assign(key, std::move(text));
  if (inserted) keys.push_back(entry->first);
}

namespace language_file {
namespace {

bool isBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// Keys are names of printable ASCII characters without spaces.
// Printable characters without blanks; letters beyond ASCII too, since a flag's key is its region's name
// ("flag_curaçao").
bool isKey(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > ' ' && byte != 0x7f;
  });
}

std::string malformedMessage(const LanguageTable& sofar, const std::optional<std::string>& nameKey,
                             std::string_view line) {
  std::string name;
  if (nameKey) {
    const auto entry = sofar.texts.find(*nameKey);
    name = entry != sofar.texts.end() ? entry->second : "?" + *nameKey + "?";
  }
  return "Malformed line in language '" + name + "': \"" + std::string(line) + "\"";
}

}  // namespace

LanguageTable parse(std::string_view text, const std::optional<std::string>& nameKey,
                    std::vector<std::string>& malformed) {
  std::string clean;
  clean.reserve(text.size());
  std::copy_if(text.begin(), text.end(), std::back_inserter(clean), [](char c) { return c != '\r'; });

  LanguageTable table;
  std::vector<std::string> lineMessages;
  size_t sound = 0;
  std::string_view rest = clean;
  while (!rest.empty()) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (isBlank(line)) continue;

    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos || !isKey(line.substr(0, tab))) {
      lineMessages.push_back(malformedMessage(table, nameKey, line));
      continue;
    }
    ++sound;
    const std::string_view afterKey = line.substr(tab + 1);
    table.put(std::string(line.substr(0, tab)), std::string(afterKey.substr(0, afterKey.find('\t'))));
  }
  // More than three lines in four of no key and text: another kind of file, or a damaged one. Its few
  // lines that look right are chance, and a message for each of its lines would flood the log.
  if (lineMessages.size() > 3 * sound) {
    malformed.push_back("The language file of '" + (nameKey ? "?" + *nameKey + "?" : std::string()) +
                        "' is not lines of a key and a text (" + std::to_string(lineMessages.size()) +
                        " of " + std::to_string(lineMessages.size() + sound) +
                        " lines are not); nothing of it was loaded");
    return {};
  }
  malformed.insert(malformed.end(), lineMessages.begin(), lineMessages.end());
  return table;
}

}  // namespace language_file
