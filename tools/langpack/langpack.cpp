// Scrambles one plain language source (key TAB text lines, UTF-8) into its shipped resource.
// Refuses a source that the dictionary would not read whole: a line without a tab, a carriage return,
// a repeated key or text that is not UTF-8.
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Quillmarsh/language/LanguageFileParser.h"
#include "Quillmarsh/language/LanguageScrambler.h"
#include "platform/io/Files.h"

namespace {

// The top bits of the lead byte give the sequence length, and each following byte must start with
// the bits 10. C3 A9 passes: C3 >> 5 is 6, so the length is 2, and A9 >> 6 is 2. Empty text
// passes.
bool isUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for ASCII without the
    // cast.
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    // Length 0 means a byte that cannot start a sequence. The size test must come before the loop,
    // which reads up to length - 1 bytes ahead.
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    }
    i += length;
  }
  return true;
}

// A key is listed once for each occurrence after its first, so one given three times appears
// twice. Lines without a tab are passed over here.
std::vector<std::string> repeatedKeys(const std::string& text) {
  std::set<std::string> seen;
  std::vector<std::string> repeated;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t end = std::min(text.find('\n', pos), text.size());
    const std::string line = text.substr(pos, end - pos);
    const size_t tab = line.find('\t');
    if (tab != std::string::npos && !seen.insert(line.substr(0, tab)).second)
      repeated.push_back(line.substr(0, tab));
    pos = end + 1;
  }
  return repeated;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: langpack SOURCE.txt RESOURCE\n";
    return 2;
  }
  const std::optional<std::string> read = platform::readWholeFile(argv[1]);
  if (!read) {
    std::cerr << "langpack: cannot read " << argv[1] << '\n';
    return 1;
  }
  const std::string& text = *read;

  // Problems are collected rather than returned at the first, so one run can report several.
  std::vector<std::string> problems;
  if (!isUtf8(text)) problems.push_back("the text is not UTF-8");
  if (text.find('\r') != std::string::npos) problems.push_back("the text holds carriage returns");
  // Called only for the problems it adds; the parsed result is not used.
  language_file::parse(text, std::nullopt, problems);
  for (const std::string& key : repeatedKeys(text)) problems.push_back("key given twice: " + key);
  if (!problems.empty()) {
    for (const std::string& problem : problems) std::cerr << argv[1] << ": " << problem << '\n';
    return 1;
  }

  const std::vector<uint8_t> plain(text.begin(), text.end());
  const std::vector<uint8_t> scrambled = language_scrambler::scramble(plain);
  // Opening the resource empties it, so this waits until the checks have passed: a refused source
  // leaves an earlier resource as it was.
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(scrambled.data()), static_cast<std::streamsize>(scrambled.size()));
  if (!out) {
    std::cerr << "langpack: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
