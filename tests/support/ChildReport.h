#pragma once

// Runs a test's child program until its one report line, then kills it (the program dies mid-work) or
// lets it finish; answers the line, or what went wrong instead.

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <string>
#include <vector>

#include "platform/threading/ChildProcess.h"

namespace testsupport {

inline std::string childReport(std::vector<std::string> argv, bool killAfterReport) {
  std::mutex mutex;
  std::condition_variable reported;
  std::string line;
  platform::ChildProcess::Options options;
  options.argv = std::move(argv);
  options.onStdoutLine = [&](std::string_view text) {
    std::lock_guard lock(mutex);
    line = std::string(text);
    reported.notify_all();
  };
  auto child = platform::ChildProcess::start(std::move(options));
  if (child == nullptr) return "not started";
  {
    std::unique_lock lock(mutex);
    if (!reported.wait_for(lock, std::chrono::seconds(30), [&] { return !line.empty(); })) return "silent";
  }
  if (killAfterReport) {
    ::kill(child->pid(), SIGKILL);
    child->waitForExit(std::chrono::seconds(20));
    if (child->exitStatus()->signal != SIGKILL) return "not killed";
  } else {
    child->waitForExit(std::chrono::seconds(20));
  }
  std::lock_guard lock(mutex);
  return line;
}

}  // namespace testsupport
