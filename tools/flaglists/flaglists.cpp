// Writes the two flag lists from the ISO 3166 region list and the English region names the device facts
// give, so that the lookup at run time meets the very names the lists were made from:
//   flag-country: "<flag> <code>" per region, by code;
//   flags:        one flag name per line, each "flag-" + the region's English name in lower case without
//                 blanks, shortest names first, so that a name held inside a longer one (niger, nigeria)
//                 is always met at its own line before the longer one.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Quillmarsh/language/RegionFlags.h"
#include "platform/device/DeviceInfo.h"
#include "platform/io/Files.h"

namespace {

struct Region {
  std::string code;  // lower case
  std::string flag;
  std::string searchName;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: flaglists ISO_3166-1.json FLAG_COUNTRY FLAGS\n";
    return 2;
  }
  const std::optional<std::string> text = platform::readWholeFile(argv[1]);
  const nlohmann::json iso = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (!text || iso.is_discarded() || !iso.contains("3166-1")) {
    std::cerr << "flaglists: cannot read the region list " << argv[1] << '\n';
    return 1;
  }

  std::vector<Region> regions;
  for (const auto& entry : iso["3166-1"]) {
    std::string code = entry.at("alpha_2").get<std::string>();
    const std::optional<std::string> name = platform::DeviceInfo::englishRegionName(code);
    if (!name) {
      std::cerr << "flaglists: no English name for region " << code << '\n';
      return 1;
    }
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char c) { return static_cast<char>(c | 0x20); });
    const std::string search = RegionFlags::searchName(code, *name);
    regions.push_back({code, "flag-" + search, search});
  }

  std::sort(regions.begin(), regions.end(), [](const Region& a, const Region& b) { return a.code < b.code; });
  std::ofstream byCode(argv[2], std::ios::trunc);
  for (const Region& region : regions) byCode << region.flag << ' ' << region.code << '\n';

  std::sort(regions.begin(), regions.end(), [](const Region& a, const Region& b) {
    return a.searchName.size() != b.searchName.size() ? a.searchName.size() < b.searchName.size()
                                                      : a.searchName < b.searchName;
  });
  std::ofstream flags(argv[3], std::ios::trunc);
  for (const Region& region : regions) flags << region.flag << '\n';

  if (!byCode || !flags) {
    std::cerr << "flaglists: cannot write the flag lists\n";
    return 1;
  }
  return 0;
}
