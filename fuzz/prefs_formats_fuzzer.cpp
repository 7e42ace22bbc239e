// The text forms of stored composite values: lists, pair lists, property lists, counted line lists,
// 64-bit numbers and both date encodings. Readers take any text; what a writer makes reads back.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <time.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Records/PlayerPrefsFormats.h"

using namespace playerprefs;

namespace {

void checkLists(const std::string& text, char separator) {
  if (join(split(text, separator), separator) != text) std::abort();
  for (const std::string& item : splitSkippingEmpty(text, separator))
    if (item.empty()) std::abort();
  (void)appendItem(text, "item", separator);
}

void checkPropertyList(const std::string& text, const std::string& key, char lineSeparator,
                       char rowSeparator) {
  if (lineSeparator == rowSeparator) return;
  const OrderedMap<std::string> read = readPropertyList(text, lineSeparator, rowSeparator);
  (void)findProperty(text, key, lineSeparator, rowSeparator);
  // What was read writes a text that reads the same.
  if (readPropertyList(writePropertyList(read, lineSeparator, rowSeparator), lineSeparator, rowSeparator) !=
      read)
    std::abort();
}

void checkPairList(const std::string& text, const std::string& key, const std::string& value) {
  (void)findPairValue(text, key);
  (void)hasPairKey(text, key);
  const std::string written = setPairValue(text, key, value);
  const bool plainKey = !key.empty() && key.find_first_of(";=") == std::string::npos;
  if (plainKey && value.find_first_of(";=") == std::string::npos && findPairValue(written, key) != value)
    std::abort();
}

void checkDates(const std::string& text, std::int64_t packed) {
  // A decoded date encodes to a text that decodes to the same date.
  if (const auto date = decodeFileTime(text)) {
    const auto encoded = encodeFileTime(*date);
    if (!encoded || decodeFileTime(*encoded) != date) std::abort();
  }
  if (const auto date = unpackDate(packed)) {
    (void)fileTimeOf(*date);
    const bool zoned = (static_cast<std::uint64_t>(packed) >> 62) != 0;
    if (zoned && unpackDate(packLocal(*date)) != date) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A zone with daylight saving, so the date conversions meet the gap and the overlap.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const char lineSeparator = input.ConsumeIntegral<char>();
  const char rowSeparator = input.ConsumeIntegral<char>();
  const std::int64_t packed = input.ConsumeIntegral<std::int64_t>();
  const std::string key = input.ConsumeRandomLengthString(32);
  const std::string value = input.ConsumeRandomLengthString(32);
  const std::string text = input.ConsumeRemainingBytesAsString();

  checkLists(text, lineSeparator);
  checkPropertyList(text, key, lineSeparator, rowSeparator);
  checkPairList(text, key, value);
  const std::string counted = incrementLineCount(text, key);
  if (!key.empty() && key.find_first_of(";\n") == std::string::npos && lineCount(counted, key) < 1)
    std::abort();
  (void)parseInt64(text);
  checkDates(text, packed);
  return 0;
}
