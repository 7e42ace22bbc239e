// The line store: its writer on any text, and its readers on any pair of data and cache files.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "FuzzDataFolder.h"
#include "Quillmarsh/utils/BinaryCSV.h"

namespace {

std::string fileWith(const char* name, const std::string& bytes) {
  const std::string path = (fuzzsupport::scratchFolder() / name).string();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::cout.rdbuf(nullptr);  // the store reports to standard output; keep the fuzzer's own output readable
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string dataFile = (fuzzsupport::scratchFolder() / "lines.bin").string();
  const std::string cacheFile = (fuzzsupport::scratchFolder() / "lines.cache").string();
  ABC::BinaryCSV store;
  if (input.ConsumeBool()) {
    // Whatever the writer accepts reads back whole, line by line.
    const std::string csv = fileWith("lines.csv", input.ConsumeRemainingBytesAsString());
    if (!store.WriteBinaryWithCache(csv, dataFile, cacheFile)) return 0;
    if (!store.ReadBinaryWithCache(dataFile, cacheFile)) std::abort();
    for (std::size_t i = 0; i < store.lineOffsets()->size() && i < 64; ++i)
      if (!store.ExtractFields(dataFile, cacheFile, static_cast<int>(i))) std::abort();
    return 0;
  }
  const int index = input.ConsumeIntegralInRange<int>(-2, 300);
  fileWith("lines.cache", input.ConsumeRandomLengthString(4096));
  fileWith("lines.bin", input.ConsumeRemainingBytesAsString());
  (void)store.ReadBinaryWithCache(dataFile, cacheFile);
  ABC::BinaryCSV fresh;
  (void)fresh.ExtractFields(dataFile, cacheFile, index);
  return 0;
}
