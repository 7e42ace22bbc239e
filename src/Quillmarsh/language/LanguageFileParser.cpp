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
  std::string_view rest = clean;
  while (!rest.empty()) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (isBlank(line)) continue;

    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      malformed.push_back(malformedMessage(table, nameKey, line));
      continue;
    }
    const std::string_view afterKey = line.substr(tab + 1);
    table.put(std::string(line.substr(0, tab)), std::string(afterKey.substr(0, afterKey.find('\t'))));
  }
  return table;
}

}  // namespace language_file
