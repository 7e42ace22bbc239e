#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "UI/Abstractions/BaseCanvasUIElement.h"
#include "platform/io/Log.h"
#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Chess::Util {

// Screen elements of one kind kept for reuse: an element is shown when handed out and hidden when it
// comes back; the one returned last is handed out first. With auto-expand an empty pool copies its
// template under its parent, naming the copies "<template>_0", "<template>_1" ... in order of creation.
// The scene tree owns the elements; the pool owns neither template nor parent. Main-thread use.
template <typename T>
class UIPool {
  static_assert(std::is_base_of_v<Chess::UI::Abstractions::BaseCanvasUIElement, T>);

 public:
  UIPool(T* templateElement, platform::GameObject* parent, int initialSize, bool autoExpand)
      : _template(templateElement), _parent(parent), _autoExpand(autoExpand) {
    for (int i = 0; i < initialSize && _template != nullptr; ++i) {
      T* element = create();
      element->Hide();
      _available.push_back(element);
    }
  }

  // Adopts the elements on the direct children of `parent`, inactive ones included, each hidden.
  static UIPool FromChildren(platform::GameObject* parent, bool autoExpand, T* templateElement) {
    UIPool pool(templateElement, parent, 0, autoExpand);
    if (parent == nullptr) return pool;
    for (platform::GameObject* child : parent->children()) {
      for (T* element : child->getComponents<T>()) {
        element->Hide();
        pool._available.push_back(element);
      }
    }
    return pool;
  }

  int CountAvailable() const { return static_cast<int>(_available.size()); }
  int CountInUse() const { return static_cast<int>(_inUse.size()); }
  int CountTotal() const { return CountAvailable() + CountInUse(); }

  // An element, shown; nullptr (and a warning) when the pool is empty and may not grow.
  T* Get() {
    T* element = nullptr;
    if (!_available.empty()) {
      element = _available.back();
      _available.pop_back();
    } else if (_autoExpand && _template != nullptr) {
      element = create();
    } else {
      platform::logWarning("Pool<" + typeName() + "> is empty and auto-expand is disabled.");
      return nullptr;
    }
    element->Show();
    _inUse.insert(element);
    return element;
  }

  // Takes back an element this pool handed out; anything else (a second return, a stranger) is ignored.
  // With reparent the element moves under the pool's parent where it stood on screen.
  void Return(T* instance, bool reparent) {
    if (instance == nullptr || _inUse.erase(instance) == 0) return;
    instance->Hide();
    if (_parent != nullptr && reparent) moveKeepingWorldPosition(instance->gameObject(), *_parent);
    _available.push_back(instance);
  }

  void ReturnAll() {
    const std::vector<T*> snapshot(_inUse.begin(), _inUse.end());
    for (T* element : snapshot) Return(element, true);
  }

  // Forgets every element; with destroyObjects their objects are destroyed at the end of the frame.
  void Clear(bool destroyObjects) {
    if (destroyObjects) {
      for (T* element : _available) destroy(*element);
      for (T* element : _inUse) destroy(*element);
    }
    _available.clear();
    _inUse.clear();
  }

 private:
  T* create() {
    const std::string name = _template->gameObject().name() + "_" + std::to_string(CountTotal());
    platform::GameObject& copy = platform::instantiate(_template->gameObject(), _parent);
    copy.setName(name);
    return copy.getComponent<T>();
  }

  static void moveKeepingWorldPosition(platform::GameObject& object, platform::GameObject& parent) {
    auto* rect = object.getComponent<platform::ui::RectTransform>();
    const platform::ui::Vec2 world = rect != nullptr ? rect->worldPosition() : platform::ui::Vec2{};
    object.setParent(&parent);
    if (rect != nullptr) rect->setWorldPosition(world);
  }

  static void destroy(T& element) {
    platform::GameObject& object = element.gameObject();
    if (object.isDestroyed()) return;
    platform::Scene* scene = object.scene();
    if (scene != nullptr && scene->runtime() != nullptr) scene->runtime()->destroy(object);
  }

  // The element type's own name, without its namespaces.
  static std::string typeName() {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
  }

  T* _template;
  platform::GameObject* _parent;
  std::vector<T*> _available;
  std::unordered_set<T*> _inUse;
  bool _autoExpand;
};

}  // namespace Chess::Util
