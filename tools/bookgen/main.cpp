// Builds the opening book resource from its plain source: bookgen <source> <resource>.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "BookSource.h"
#include "platform/io/Files.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bookgen <source> <resource>\n";
    return 2;
  }
  const std::string sourcePath = argv[1];
  const std::string outputPath = argv[2];
  const std::optional<std::string> read = platform::readWholeFile(sourcePath);
  if (!read) {
    std::cerr << "bookgen: cannot open " << sourcePath << '\n';
    return 1;
  }
  const std::string& text = *read;
  try {
    const bookgen::BookNode root = bookgen::compileSource(text);
    const std::vector<std::uint8_t> bytes = bookgen::serialise(root);
    // Written beside the target and renamed, so a failed run never leaves half a book for the next build.
    const std::string temporary = outputPath + ".tmp";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
    }
    std::filesystem::rename(temporary, outputPath);
    const bookgen::BookShape shape = bookgen::shapeOf(root);
    std::cout << "bookgen: " << shape.lines << " lines, " << shape.nodes << " moves, depth " << shape.depth
              << ", " << bytes.size() << " bytes\n";
  } catch (const std::exception& error) {
    std::cerr << sourcePath << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
