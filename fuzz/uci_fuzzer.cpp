// Engine output through the UCI client: every line routed as the engine's thread would, with searches
// running and swallowed answers pending, then the static info-line readers on each line.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "chessapi/endpoint/UciHandle.h"
#include "platform/io/Log.h"

namespace {

// An engine that takes every command and whose output lines the fuzzer sends.
class ScriptedEngine : public IChessEngine {
 public:
  LineCallback onNewLine() const override { return callback_; }
  void setOnNewLine(LineCallback callback) override { callback_ = std::move(callback); }
  bool start(const std::string&) override { return true; }
  void startAsyncListener() override {}
  void stop() override {}
  bool isOpen() const override { return true; }
  void write(const std::string&) override {}

  void send(const std::string& line) const {
    if (callback_) callback_(line);
  }

 private:
  LineCallback callback_;
};

void readStatically(const std::string& line) {
  int multipv = 0, score = 0, depth = 0;
  std::string move;
  // The strict readers refuse a value that is not a decimal integer by throwing.
  try {
    (void)UciHandle::GetScoreCpFromInfoLine(line, multipv, score, move);
  } catch (const std::invalid_argument&) {
  } catch (const std::out_of_range&) {
  }
  try {
    (void)UciHandle::GetDepthFromInfoLine(line, depth);
  } catch (const std::invalid_argument&) {
  } catch (const std::out_of_range&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::ScopedLogCapture quiet;
  auto owned = std::make_unique<ScriptedEngine>();
  const ScriptedEngine* engine = owned.get();
  UciHandle handle(std::move(owned));
  handle.start();
  handle.onBestMove = [](const std::string& move) { (void)move.size(); };
  handle.uci_position(tarnlock::Fen::StartPosition);
  handle.uci_go_depth(4, 0);
  handle.uci_go_depth(4, 0);
  handle.uci_stop(true);

  const std::string text(reinterpret_cast<const char*>(data), size);
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    engine->send(line);
    readStatically(line);
    start = end + 1;
  }
  (void)handle.getMultiPvs();
  (void)handle.isProcessingBestMove();
  return 0;
}
