// The league roster file: read when sound, rebuilt from the shipped names when damaged or too short.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzDataFolder.h"
#include "LeagueFuzzResources.h"
#include "Menu/LeaderBoard.h"
#include "platform/io/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::useScratchDataFolder();
  fuzzsupport::useLeagueResources(fuzzsupport::kLeagueNames, fuzzsupport::kLeagueFlags);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::ScopedLogCapture quiet;
  std::filesystem::create_directories(platform::DataFolder::path());
  std::ofstream(LeaderBoard::getFakeUsersPath(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  LeaderBoard::clearCache();
  // A damaged roster is replaced by a sound one: both pools can always be drawn.
  for (const LeaderBoard::UserRef& user : LeaderBoard::getAllFakeUsers())
    if (user->id.empty()) std::abort();
  if (LeaderBoard::getAllFakeUsers().size() < LeaderBoard::minRosterSize) std::abort();
  return 0;
}
