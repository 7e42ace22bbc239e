#pragma once

#include <functional>
#include <string>

// A chess engine seen as a UCI text peer: command lines go in through write, answer lines come back
// through the line callback, on a thread of the engine.
class IChessEngine {
 public:
  using LineCallback = std::function<void(const std::string& line)>;

  virtual ~IChessEngine() = default;

  virtual LineCallback onNewLine() const = 0;
  // Every line the engine sends goes to the callback set last.
  virtual void setOnNewLine(LineCallback callback) = 0;
  // Prepares the engine; true when it accepts commands.
  virtual bool start(const std::string& path) = 0;
  virtual void startAsyncListener() = 0;
  virtual void stop() = 0;
  virtual bool isOpen() const = 0;
  // One command line, without line terminator.
  virtual void write(const std::string& command) = 0;
};
