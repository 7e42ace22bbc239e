#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/threading/ChildProcess.h"

// The program driven through its standard input as another program would: one command written, its
// answer read, then the next.
class ScriptPipe {
 public:
  ~ScriptPipe() {
    if (child) child->stop();
  }

  void start(const std::vector<std::string>& arguments) {
    platform::ChildProcess::Options options;
    options.argv = {CHESSGAME_PROGRAM};
    options.argv.insert(options.argv.end(), arguments.begin(), arguments.end());
    options.onStdoutLine = [this](std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
      arrived_.notify_all();
    };
    options.onStderrLine = [this](std::string_view line) {
      std::lock_guard lock(mutex_);
      errors += std::string(line) + "\n";
    };
    std::string why;
    child = platform::ChildProcess::start(std::move(options), &why);
    ASSERT_TRUE(child) << why;
  }

  // The next line the program writes, or "(none)" when none comes in time.
  std::string nextLine() {
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, std::chrono::seconds(60), [this] { return !lines_.empty(); }))
      return "(none)";
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
  }
  // The lines up to and with the answer to one command.
  std::vector<std::string> ask(const std::string& command) {
    EXPECT_TRUE(child->writeLine(command));
    std::vector<std::string> said;
    do {
      said.push_back(nextLine());
    } while (said.back() != "ok" && said.back().rfind("error ", 0) != 0 && said.back() != "(none)");
    return said;
  }

  std::unique_ptr<platform::ChildProcess> child;
  std::string errors;

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::string> lines_;
};
