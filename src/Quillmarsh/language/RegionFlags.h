#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The flag picture of a two-letter region code, chosen from the two flag lists shipped with the app:
// "flag-country" (flag name, blank, region code per line) and "flags" (one flag name per line, each
// holding the region's English name in lower case without blanks).
class RegionFlags {
 public:
  // The English name of a region code, or none when the region data does not know the code.
  using RegionName = std::function<std::optional<std::string>(std::string_view code)>;

  static RegionFlags parse(std::string_view flagCountryText, std::string_view flagsText);

  std::string find(std::string code, const RegionName& regionName) const;

  // The name looked for in "flags": "maldives" for "mv", else the English name in lower case, blanks removed.
  static std::string searchName(std::string_view code, const std::string& englishName);

  // The language key of a flag's label: the flag name with every "-" as "_" ("flag-brazil": flag_brazil).
  static std::string labelKey(std::string_view flag);

  const std::unordered_map<std::string, std::string>& byCode() const { return byCode_; }
  const std::vector<std::string>& flags() const { return flags_; }

 private:
  std::unordered_map<std::string, std::string> byCode_;
  std::vector<std::string> flags_;
};
