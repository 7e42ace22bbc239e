/*
 * Provides the fakes and the fixture with which the bridge tests run. The fake manager and the
 * fake analytics append one text line per call to the same vector, so their relative order can be
 * checked. A test picks useFakes or useNoManager before Ravelstone::Initialize, moves time with
 * frame or message, and reads the lines with takeCalls.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ravelstone/RVSManager.h"
#include "Ravelstone/Ravelstone.h"
#include "platform/publisher/Messages.h"
#include "platform/scene/Runtime.h"

// A manager that writes every call down and answers what the test says.
class FakeManager : public platform::publisher::Manager {
 public:
  explicit FakeManager(std::vector<std::string>* journal) : journal_(journal) {}
  // Arguments follow the method name, each after one space, as in "Vibrate 30". One that is no
  // string is read as int32_t, and std::get throws for another type.
  void call(std::string_view method, const std::vector<platform::publisher::Argument>& arguments) override {
    std::string line(method);
    for (const auto& argument : arguments) {
      line += " ";
      line += std::holds_alternative<std::string>(argument) ? std::get<std::string>(argument)
                                                            : std::to_string(std::get<int32_t>(argument));
    }
    journal_->push_back(line);
  }
  int32_t callInt(std::string_view method) override {
    journal_->push_back(std::string(method));
    return 42;
  }
  std::string callString(std::string_view method) override {
    journal_->push_back(std::string(method));
    return safeArea;
  }
  // The first two numbers shorten the height and the next two the width; a test may replace the
  // text between queries.
  std::string safeArea = "100/50/0/0";

 private:
  // Not owned: the vector must live until the bridge has let go of its services.
  std::vector<std::string>* journal_;
};

class FakeAnalytics : public platform::publisher::Analytics {
 public:
  explicit FakeAnalytics(std::vector<std::string>* journal) : journal_(journal) {}
  void design(std::string_view name, float value) override {
    // The value is cut to a whole number, so 2.5 is written as 2.
    journal_->push_back("design " + std::string(name) + " " + std::to_string(static_cast<int>(value)));
  }
  void warning(std::string_view message) override { journal_->push_back("warning " + std::string(message)); }
  void progression(Progression, std::string_view a, std::string_view b, std::string_view c,
                   int32_t score) override {
    journal_->push_back("progression " + std::string(a) + std::string(b) + std::string(c) + " " +
                        std::to_string(score));
  }

 private:
  std::vector<std::string>* journal_;
};

// A runtime on a clock the test moves; the bridge is ended after each test.
class BridgeTest : public ::testing::Test {
 protected:
  // The bridge is reached through static functions and outlives the fixture. It has to end before
  // calls and runtime are destroyed, and the factory, which captures this, must go too.
  void TearDown() override {
    Ravelstone::Shutdown();
    Ravelstone::setServicesFactory(nullptr);
  }

  void useFakes() {
    Ravelstone::setServicesFactory([this](platform::Runtime&) {
      platform::publisher::Services services;
      auto manager = std::make_unique<FakeManager>(&calls);
      // Taken before the move, which leaves the local pointer empty. It is valid only while the
      // bridge keeps the manager.
      fakeManager = manager.get();
      services.manager = std::move(manager);
      services.analytics = std::make_unique<FakeAnalytics>(&calls);
      return services;
    });
  }
  void useNoManager() {
    Ravelstone::setServicesFactory([](platform::Runtime&) { return platform::publisher::Services{}; });
  }
  void frame(double seconds = 0.02) {
    clock += seconds;
    runtime.runFrame();
  }
  // Posting alone is not enough: the message arrives when a frame runs.
  void message(const std::string& method, const std::string& text = "") {
    platform::publisher::postMessage(runtime, "RVSManager", method, text);
    frame();
  }
  // Empties the journal as it returns it, so each check sees only the calls made since the
  // previous one.
  std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

  // Declared before the runtime, whose clock function reads it.
  double clock = 0;
  platform::Runtime runtime{platform::Runtime::Options{[this] { return clock; }, false}};
  std::vector<std::string> calls;
  FakeManager* fakeManager = nullptr;
};
