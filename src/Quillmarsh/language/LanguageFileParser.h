#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The texts of one language: lines of a key, a tab and the text.
struct LanguageTable {
  std::vector<std::string> keys;  // in the order the file first gave them
  std::unordered_map<std::string, std::string> texts;

  void put(const std::string& key, std::string text);
};

namespace language_file {

// Reads the unscrambled text of a language resource. Carriage returns are dropped wherever they stand,
// blank lines are skipped, parts after the second tab-separated one are ignored and a repeated key
// replaces the earlier text. Each line without a tab or without a key (printable ASCII, no spaces) adds one
// message to `malformed`, naming the language by the text of `nameKey` as the lines before it gave it (else
// the key between question marks). A text of more than three such lines in four gives nothing and one
// message instead.
LanguageTable parse(std::string_view text, const std::optional<std::string>& nameKey,
                    std::vector<std::string>& malformed);

}  // namespace language_file
