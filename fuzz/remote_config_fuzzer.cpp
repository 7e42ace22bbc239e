// The remote configuration: both JSON forms never throw, and a reported error leaves no values behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Quillmarsh/config/RemoteControlParser.h"
#include "platform/io/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::ScopedLogCapture quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const RemoteControlParser::Outcome& outcome :
       {RemoteControlParser::parseFlat(text), RemoteControlParser::parseTemplate(text)}) {
    if (outcome.error && !outcome.values.empty()) std::abort();
  }
  (void)RemoteControlParser::ParseDefautValues(text);
  (void)RemoteControlParser::ParseFullJSON(text);
  return 0;
}
