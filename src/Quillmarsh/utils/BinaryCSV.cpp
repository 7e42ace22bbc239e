#include "Quillmarsh/utils/BinaryCSV.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace ABC {
namespace {

std::vector<std::uint8_t> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return bytes;
}

// Written beside the target, synced and renamed over it, so a failure never leaves half a file.
void replaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + temporary + ": " + std::strerror(errno));
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = errno;
      ::close(fd);
      ::unlink(temporary.c_str());
      throw std::runtime_error("cannot write " + temporary + ": " + std::strerror(error));
    }
    written += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    throw std::runtime_error("cannot replace " + path + ": " + std::strerror(error));
  }
}

// Lines without their terminators (LF or CR LF); a final terminator starts no further line.
std::vector<std::string> splitLines(const std::vector<std::uint8_t>& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\n') ++end;
    std::size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.emplace_back(text.begin() + static_cast<std::ptrdiff_t>(start),
                       text.begin() + static_cast<std::ptrdiff_t>(stop));
    start = end + 1;
  }
  return lines;
}

void appendInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// Reads exactly `size` bytes or throws: a record cut short is an error, not a shorter line.
void readExactly(std::ifstream& in, char* into, std::size_t size, const char* what) {
  in.read(into, static_cast<std::streamsize>(size));
  if (static_cast<std::size_t>(in.gcount()) != size)
    throw std::runtime_error(std::string("the file ends inside ") + what);
}

std::string readRecord(std::ifstream& data, std::int32_t offset) {
  if (offset < 0) throw std::runtime_error("negative record offset " + std::to_string(offset));
  data.clear();
  data.seekg(offset);
  if (!data)
    throw std::runtime_error("record offset " + std::to_string(offset) + " lies outside the data file");
  char length = 0;
  readExactly(data, &length, 1, "a record's length");
  std::string text(static_cast<unsigned char>(length), '\0');
  readExactly(data, text.data(), text.size(), "a record");
  return text;
}

std::ifstream openForReading(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  return in;
}

std::string sameFileKey(const std::string& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> BinaryCSV::WriteBinaryWithCache(const std::string& csvFilePath,
                                                                         const std::string& binaryFilePath,
                                                                         const std::string& cacheFilePath) {
  try {
    const std::vector<std::string> lines = splitLines(readWholeFile(csvFilePath));
    if (lines.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
      throw std::runtime_error("too many lines for the cache file");
    std::vector<std::uint8_t> data;
    std::vector<std::int32_t> offsets;
    offsets.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (line.size() > MaxLineBytes)
        throw std::runtime_error("line " + std::to_string(i + 1) + " holds " + std::to_string(line.size()) +
                                 " bytes; a line may hold at most " + std::to_string(MaxLineBytes));
      if (data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::runtime_error("the data file outgrows its 32-bit offsets");
      offsets.push_back(static_cast<std::int32_t>(data.size()));
      data.push_back(static_cast<std::uint8_t>(line.size()));
      data.insert(data.end(), line.begin(), line.end());
    }
    std::vector<std::uint8_t> cache;
    appendInt32(cache, static_cast<std::int32_t>(offsets.size()));
    for (std::int32_t offset : offsets) appendInt32(cache, offset);

    replaceFile(binaryFilePath, data);
    replaceFile(cacheFilePath, cache);
    _lineOffsets = std::move(offsets);
    _offsetsSource = sameFileKey(cacheFilePath);
    std::cout << "Binary cache file created successfully.\n";
    return readWholeFile(binaryFilePath);
  } catch (const std::exception& error) {
    std::cout << "An error occurred: " << error.what() << '\n';
    return std::nullopt;
  }
}

bool BinaryCSV::readCache(const std::string& cacheFilePath) {
  // Whatever happens below, offsets read before belong to another file and must not survive.
  _lineOffsets.emplace();
  try {
    _offsetsSource = sameFileKey(cacheFilePath);
    std::ifstream in = openForReading(cacheFilePath);
    auto readInt32 = [&in](const char* what) {
      unsigned char bytes[4];
      readExactly(in, reinterpret_cast<char*>(bytes), 4, what);
      return static_cast<std::int32_t>(
          static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
          static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
    };
    const std::int32_t count = readInt32("the line count");
    if (count < 0) throw std::runtime_error("negative line count " + std::to_string(count));
    for (std::int32_t i = 0; i < count; ++i) _lineOffsets->push_back(readInt32("the line offsets"));
    return true;
  } catch (const std::exception& error) {
    std::cout << "An error occurred while reading the cache file: " << error.what() << '\n';
    return false;
  }
}

std::optional<std::string> BinaryCSV::ReadBinaryWithCache(const std::string& binaryFilePath,
                                                          const std::string& cacheFilePath) {
  // Part of the text would read as the whole of it.
  if (!readCache(cacheFilePath)) return std::nullopt;
  try {
    std::ifstream data = openForReading(binaryFilePath);
    std::string text;
    for (std::int32_t offset : *_lineOffsets) {
      text += readRecord(data, offset);
      text += '\n';
    }
    return text;
  } catch (const std::exception& error) {
    std::cout << "An error occurred while reading the binary file: " << error.what() << '\n';
    return std::nullopt;
  }
}

std::optional<std::vector<std::string>> BinaryCSV::ExtractFields(const std::string& binaryFilePath,
                                                                 const std::string& cacheFilePath,
                                                                 int index) {
  try {
    if (!_lineOffsets || _lineOffsets->empty() || _offsetsSource != sameFileKey(cacheFilePath))
      ReadCacheFile(cacheFilePath);
    std::ifstream data = openForReading(binaryFilePath);
    if (index < 0 || static_cast<std::size_t>(index) >= _lineOffsets->size()) {
      std::cout << "Invalid index. Please provide a valid line index.\n";
      return std::nullopt;
    }
    const std::string line = readRecord(data, (*_lineOffsets)[static_cast<std::size_t>(index)]);
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
      fields.push_back(line.substr(start, comma - start));
      start = comma + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
  } catch (const std::exception& error) {
    std::cout << "An error occurred while extracting fields: " << error.what() << '\n';
    return std::nullopt;
  }
}

}  // namespace ABC
