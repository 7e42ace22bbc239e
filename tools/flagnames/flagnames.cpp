// Writes the label of every region's flag into each language source, as ICU names the region in that
// language: for each line "<flag name> <code>" of the flag list, the key is the flag name with every
// "-" turned into "_" (flag-brazil gives flag_brazil). Earlier flag labels are replaced, the other keys
// kept as they stand; the labels follow them in the list's order.
//   flagnames FLAG_COUNTRY LANG_DIR
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Quillmarsh/language/RegionFlags.h"
#include "platform/io/Files.h"

namespace {

// The ICU locale of a language id where the two differ: the game's Serbian is written in Latin letters,
// and Norwegian is Bokmål.
std::string icuLocaleOf(const std::string& id) {
  static const std::map<std::string, std::string> kDiffering{{"sr", "sr_Latn"}, {"no", "nb"}};
  const auto found = kDiffering.find(id);
  return found != kDiffering.end() ? found->second : id;
}

std::string regionName(const std::string& code, const icu::Locale& language) {
  std::string upper = code;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return static_cast<char>(c & ~0x20); });
  icu::UnicodeString name;
  icu::Locale("", upper.c_str()).getDisplayCountry(language, name);
  std::string utf8;
  name.toUTF8String(utf8);
  // ICU answers the code itself where a language has no name for the region: the English name then.
  if (utf8 == upper) {
    name.remove();
    icu::Locale("", upper.c_str()).getDisplayCountry(icu::Locale::getEnglish(), name);
    utf8.clear();
    name.toUTF8String(utf8);
  }
  return utf8;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: flagnames FLAG_COUNTRY LANG_DIR\n";
    return 2;
  }
  const std::optional<std::string> list = platform::readWholeFile(argv[1]);
  if (!list) {
    std::cerr << "flagnames: cannot read the flag list " << argv[1] << '\n';
    return 1;
  }
  const RegionFlags table = RegionFlags::parse(*list, "");
  std::vector<std::pair<std::string, std::string>> flags;  // flag name, code, in the list's order (by code)
  for (const auto& [code, flag] : table.byCode()) flags.emplace_back(flag, code);
  std::sort(flags.begin(), flags.end(), [](const auto& a, const auto& b) { return a.second < b.second; });

  int written = 0;
  for (const auto& entry : std::filesystem::directory_iterator(argv[2])) {
    const std::string file = entry.path().filename().string();
    if (!file.starts_with("lang-") || entry.path().extension() != ".txt") continue;
    const std::string id = file.substr(5, file.size() - 9);
    const std::optional<std::string> source = platform::readWholeFile(entry.path());
    if (!source) return 1;
    std::string out;
    size_t start = 0;
    while (start < source->size()) {
      size_t end = source->find('\n', start);
      if (end == std::string::npos) end = source->size();
      const std::string line = source->substr(start, end - start);
      if (!line.starts_with("flag_") && !line.empty()) out.append(line).append(1, '\n');
      start = end + 1;
    }
    const icu::Locale language(icuLocaleOf(id).c_str());
    for (const auto& [flag, code] : flags)
      out.append(RegionFlags::labelKey(flag))
          .append(1, '\t')
          .append(regionName(code, language))
          .append(1, '\n');
    if (!platform::writeFileAtomically(entry.path(), out)) {
      std::cerr << "flagnames: cannot write " << entry.path() << '\n';
      return 1;
    }
    ++written;
  }
  std::cout << "flagnames: " << flags.size() << " flag labels in " << written << " languages\n";
  return written > 0 ? 0 : 1;
}
