#pragma once

#include <cstdint>
#include <mutex>

#include "chessapi/endpoint/IChessEngine.h"
#include "engines/sablecrest/UciStream.h"

// The first engine as an IChessEngine: every adapter writes to the one process-wide stream, and only the
// adapter created last receives its output.
class Sablecrest : public IChessEngine {
 public:
  // The shared stream, created and run on first use (main thread only); never replaced or destroyed.
  static sablecrest::UciStream& Instance();

  Sablecrest();
  // Takes its lines away from the stream when it is still the newest, so no line reaches a gone adapter.
  ~Sablecrest() override;

  LineCallback onNewLine() const override;
  void setOnNewLine(LineCallback callback) override;
  bool start(const std::string&) override { return true; }
  void startAsyncListener() override {}
  // The shared engine keeps running; a search ends only on a UCI "stop".
  void stop() override {}
  bool isOpen() const override { return true; }
  void write(const std::string& command) override;

 private:
  sablecrest::UciStream& uci;
  mutable std::mutex _callbackMutex;
  LineCallback _onNewLine;
  std::uint64_t _ticket = 0;
};
