#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Runtime.h"

namespace platform::testing {

// Hook calls written as "tag:hook", in the order they came.
struct Journal {
  std::vector<std::string> lines;
  void add(const std::string& line) { lines.push_back(line); }
  std::vector<std::string> take() { return std::exchange(lines, {}); }
};

// Writes every hook it receives to a journal; an optional action runs in onUpdate.
class Recorder : public Clonable<Recorder> {
 public:
  Recorder(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  std::function<void(Recorder&)> onUpdateAction;
  const std::string& tag() const { return tag_; }

 protected:
  void onCreated() override { note("created"); }
  void onEnabled() override { note("enabled"); }
  void onStarted() override { note("started"); }
  void onFixedUpdate() override { note("fixed"); }
  void onUpdate() override {
    note("update");
    if (onUpdateAction) onUpdateAction(*this);
  }
  void onLateUpdate() override { note("late"); }
  void onDisabled() override { note("disabled"); }
  void onDestroyed() override { note("destroyed"); }

 private:
  void note(const char* hook) { journal_->add(tag_ + ":" + hook); }
  Journal* journal_;
  std::string tag_;
};

// A runtime on a clock the test moves, with one live scene.
class SceneTest : public ::testing::Test {
 protected:
  // The journal outlives the runtime, whose destruction still writes to it.
  Journal journal_;
  double clock_ = 0;
  Runtime runtime_{Runtime::Options{[this] { return clock_; }, false}};
  Scene& scene_ = runtime_.createScene("Test");

  void frame(double seconds = 0.02) {
    clock_ += seconds;
    runtime_.runFrame();
  }
};

}  // namespace platform::testing
