// UCI command lines to the second engine's adapter, one a line. A search is bounded to a tiny one and
// stopped at once, so each input ends quickly whatever it asks for.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "chessapi/endpoint/CorvaneEngine.h"
#include "platform/io/Log.h"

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
    const bool go = lowered.find("go") != std::string::npos;
    try {
      // Later words win, so these bound whatever the line asked for.
      engine.write(go ? line + " depth 1 nodes 64" : line);
    } catch (const std::invalid_argument&) {  // a go value that is not an integer
    } catch (const std::out_of_range&) {
    }
    if (go) engine.stop();
  }
  engine.stop();  // no search outlives its input
  return 0;
}
