#pragma once

// The league resources of the fuzzing targets, written to the scratch folder: the names as shipped
// (scrambled) and the flags list.

#include <fstream>
#include <string>
#include <string_view>

#include "FuzzDataFolder.h"
#include "Records/LeagueNamesCipher.h"
#include "platform/io/Resources.h"

namespace fuzzsupport {

// Enough names for both pools, and a flags list holding the common league flags and others.
inline const std::string kLeagueNames = [] {
  std::string names;
  for (int i = 0; i < 90; ++i) names += "Player" + std::to_string(i) + "\n";
  return names;
}();
inline constexpr std::string_view kLeagueFlags =
    "flag-france\nflag-unitedstates\nflag-germany\nflag-unitedkingdom\nflag-spain\nflag-italy\nflag-brazil\n"
    "flag-india\nflag-japan\nflag-canada\nflag-chad\nflag-fiji\n";

inline void useLeagueResources(std::string_view plainNames, std::string_view flags) {
  const std::filesystem::path folder = scratchFolder() / "resources";
  std::filesystem::create_directories(folder);
  const std::string names = league_names::scramble(plainNames);
  std::ofstream(folder / "usrnm", std::ios::binary | std::ios::trunc)
      .write(names.data(), static_cast<std::streamsize>(names.size()));
  std::ofstream(folder / "flags", std::ios::binary | std::ios::trunc)
      .write(flags.data(), static_cast<std::streamsize>(flags.size()));
  platform::Resources::setSearchPath({folder});
}

}  // namespace fuzzsupport
