#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/scene/Scene.h"

namespace platform {

// A scene being built in the background. Once built it waits for its activation to be allowed; the
// runtime then replaces the loaded scenes by it at the end of a frame.
class SceneLoad {
 public:
  const std::string& sceneName() const { return name_; }
  bool allowActivation() const { return allowActivation_; }
  void setAllowActivation(bool allow) { allowActivation_ = allow; }
  // 0 while building, 0.9 when built and held, 1 once active (or failed).
  float progress() const;
  // Active in the runtime, or failed.
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }

 private:
  friend class Runtime;
  std::string name_;
  bool allowActivation_ = true;
  bool done_ = false;
  bool failed_ = false;
  std::future<std::unique_ptr<Scene>> building_;
  std::unique_ptr<Scene> built_;
};

}  // namespace platform
