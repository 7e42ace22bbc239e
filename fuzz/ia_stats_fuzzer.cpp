// The move-choice table: any resource text with any remote override of two levels gives a table of at
// least one level, every query on it answers, or a clear error is raised; nothing else may happen.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "FuzzDataFolder.h"
#include "Models/IaStatsFile.h"
#include "QmSingleton.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

// Sets up one scratch resources folder for the whole process, then for each input writes a table
// file there, sets two remote overrides and builds the table object from them. The queries then
// run over its levels and bands, including indexes just outside both ends. A runtime_error counts
// as a proper refusal, while a table without levels aborts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::useScratchDataFolder();
  const std::filesystem::path folder = fuzzsupport::scratchFolder() / "resources";
  std::filesystem::create_directories(folder);
  platform::Resources::setSearchPath({folder});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::ScopedLogCapture quiet;
  FuzzedDataProvider input(data, size);
  const std::string firstOverride = input.ConsumeRandomLengthString(96);
  const std::string lastOverride = input.ConsumeRandomLengthString(96);
  const std::string table = input.ConsumeRemainingBytesAsString();
  // Truncating removes the tail of a longer table from the input before. The temporary stream
  // closes at the end of this statement, so the file is complete before it is read.
  std::ofstream(fuzzsupport::scratchFolder() / "resources" / IaStatsFile::IA_STATS_FILE_PATH,
                std::ios::binary | std::ios::trunc)
      .write(table.data(), static_cast<std::streamsize>(table.size()));
  QmSingleton::Instance().setRemoteConfigs(
      {{ParameterKey::AI_COEFF_LVL_1, firstOverride}, {ParameterKey::AI_COEFF_LVL_18, lastOverride}});
  try {
    const IaStatsFile stats;
    if (stats.getNumLevels() < 1) std::abort();
    for (int level = -1; level <= stats.getNumLevels(); ++level) {
      const IaStatsFile::Stats& row = stats.getLevelStats(level);
      for (float roll : {0.0f, 33.3f, 99.9f}) {
        (void)row.isRandomMove(roll);
        (void)row.isEngineMove(roll);
        // The cast matters: compared with an unsigned size, -1 would become a huge value and the
        // loop would end at once.
        for (int band = -1; band <= static_cast<int>(row.pProbasRanges.size()); ++band) {
          (void)row.isProbaRangeMove(band, roll);
        }
      }
    }
  } catch (const std::runtime_error&) {
  }
  return 0;
}
