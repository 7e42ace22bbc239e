#pragma once

#include <memory>
#include <string>

#include "platform/scene/Runtime.h"

namespace platform {

// What every run of the program sets up first: the data folder from the command line (--data-dir),
// the log file in it, the runtime, and the preference store committing with the frames.
class Application {
 public:
  Application(int argc, const char* const* argv, Runtime::Options options = {});
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  Runtime& runtime() { return *runtime_; }

  // Loads the first scene and runs frames until the runtime quits. 0 once it ran, 1 when the scene
  // could not be loaded.
  int run(const std::string& firstScene);

 private:
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace platform
