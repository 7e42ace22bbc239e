// The league names and flags resources: a roster is made from them when it is sound, and a clear error
// is raised when it is not; nothing else may happen.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "FuzzDataFolder.h"
#include "LeagueFuzzResources.h"
#include "Menu/LeaderBoard.h"
#include "platform/io/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::useScratchDataFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::ScopedLogCapture quiet;
  FuzzedDataProvider input(data, size);
  const std::string flags = input.ConsumeRandomLengthString(8192);
  fuzzsupport::useLeagueResources(input.ConsumeRemainingBytesAsString(), flags);
  std::filesystem::remove(LeaderBoard::getFakeUsersPath());
  LeaderBoard::clearCache();
  try {
    (void)LeaderBoard::getUserPseudoList();
    if (LeaderBoard::getAllFakeUsers().size() < LeaderBoard::minRosterSize) std::abort();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
