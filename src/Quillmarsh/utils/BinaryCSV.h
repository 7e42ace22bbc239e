#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ABC {

// Stores the lines of a comma-separated text file as length-prefixed records, with a separate cache of
// record offsets, so that one line can be read back without reading the others. Each record's length is
// one byte, so a line holds at most MaxLineBytes bytes of UTF-8. Messages go to the standard output; every
// operation reports its own errors there and answers with no value.
class BinaryCSV {
 public:
  static constexpr std::size_t MaxLineBytes = 255;

  // Writes the data and cache files for the source's lines and returns the data file as written.
  // A line too long for its record is refused before either file is touched.
  std::optional<std::vector<std::uint8_t>> WriteBinaryWithCache(const std::string& csvFilePath,
                                                                const std::string& binaryFilePath,
                                                                const std::string& cacheFilePath);

  // The whole text, each line followed by a line feed; nothing when the cache cannot be read whole.
  std::optional<std::string> ReadBinaryWithCache(const std::string& binaryFilePath,
                                                 const std::string& cacheFilePath);

  // Fills the offsets from a cache file; on an error they stay as far as they were read.
  void ReadCacheFile(const std::string& cacheFilePath) { readCache(cacheFilePath); }

  // The comma-separated fields of line `index`, empty fields kept.
  std::optional<std::vector<std::string>> ExtractFields(const std::string& binaryFilePath,
                                                        const std::string& cacheFilePath, int index);

  // The offsets in the data file of each line's record; absent until a write or a cache read.
  const std::optional<std::vector<std::int32_t>>& lineOffsets() const { return _lineOffsets; }

 private:
  bool readCache(const std::string& cacheFilePath);

  std::optional<std::vector<std::int32_t>> _lineOffsets;
  // The cache file the offsets belong to, so that another file's offsets are never used.
  std::string _offsetsSource;
};

}  // namespace ABC
