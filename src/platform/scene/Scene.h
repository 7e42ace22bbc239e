#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace platform {

class Runtime;

// A named tree of root objects. A scene is built by a function (possibly on a worker thread, before the
// runtime loads it); hooks run only once the runtime has made it live.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  GameObject& createRoot(std::string name);
  std::vector<GameObject*> rootObjects() const;
  // Live: loaded by a runtime, so its objects receive hooks and frames.
  bool isLive() const { return runtime_ != nullptr; }
  Runtime* runtime() const { return runtime_; }

 private:
  friend class GameObject;
  friend class Runtime;
  friend class Lifecycle;
  friend class Cloner;

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  Runtime* runtime_ = nullptr;
};

// Builds the objects of a scene into the (not yet live) scene it is given.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace platform
