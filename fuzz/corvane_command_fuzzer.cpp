// UCI command lines to the second engine's adapter, one a line. Every search is bounded to a tiny one, so
// each input ends quickly whatever it asks for; a pondering one waits for the lines after it, so commands
// also reach the front while a search runs. No command may throw, hang or leave a search behind.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "chessapi/endpoint/CorvaneEngine.h"
#include "platform/io/Log.h"

namespace {

// A table size of at most two digits: two tables of the largest size (one still held by a pondering
// search) would pass the fuzzer's memory limit, and the size does not change what the front does.
std::string withSmallNumbers(const std::string& line) {
  std::string out;
  int digits = 0;
  for (const char c : line) {
    digits = std::isdigit(static_cast<unsigned char>(c)) ? digits + 1 : 0;
    if (digits <= 2) out += c;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::ScopedLogCapture quiet;
  static CorvaneEngine engine;
  engine.setOnNewLine([](const std::string& line) { (void)line.size(); });
  engine.write("ucinewgame");
  engine.write("position startpos");
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    std::string lowered = line;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lowered.find("go") != std::string::npos) {
      // Later words win, so these bound whatever the line asked for.
      engine.write(line + " depth 1 nodes 64");
    } else {
      engine.write(lowered.find("hash") != std::string::npos ? withSmallNumbers(line) : line);
    }
  }
  engine.stop();  // no search outlives its input
  return 0;
}
