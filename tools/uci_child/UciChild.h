#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/threading/ChildProcess.h"
#include "platform/threading/ConcurrentQueue.h"

// A UCI engine run as a child process, driven in lock step: send commands, then read answer lines until one
// says the answer is complete. For the harnesses that compare the rules library with a reference engine.
class UciChild {
 public:
  // Starts the program; isRunning() tells whether it could be started.
  explicit UciChild(const std::string& path);

  bool isRunning() const { return _process && _process->running(); }
  // Sends each line of `text` (lines end with a line feed).
  bool send(const std::string& text);
  // Hands each answer line to `onLine` until it returns true; false when the engine's output ends first.
  bool readUntil(const std::function<bool(const std::string&)>& onLine);

 private:
  platform::ConcurrentQueue<std::string> _lines;
  std::unique_ptr<platform::ChildProcess> _process;  // after the queue: its threads push into it
};
