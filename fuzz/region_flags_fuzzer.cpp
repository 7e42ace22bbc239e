// The two flag lists: any pair of texts parses, and every region code finds a flag or none.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Quillmarsh/language/RegionFlags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string code = input.ConsumeRandomLengthString(8);
  const std::string englishName = input.ConsumeRandomLengthString(64);
  const std::string flagCountry = input.ConsumeRandomLengthString(4096);
  const RegionFlags flags = RegionFlags::parse(flagCountry, input.ConsumeRemainingBytesAsString());
  const RegionFlags::RegionName name = [&](std::string_view) { return std::optional(englishName); };
  (void)flags.find(code, name);
  for (const auto& [known, flag] : flags.byCode()) (void)flags.find(known, name);
  (void)RegionFlags::searchName(code, englishName);
  return 0;
}
