#pragma once

// Searches of the scene tree shared by the whole game. Header-only: each is a small walk over
// platform::GameObject. Every function takes a possibly missing object and gives nullptr (or an empty
// list) for it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

namespace Utils {

using platform::GameObject;

// The first direct child named `name`.
inline GameObject* findByName(const GameObject* g, std::string_view name) {
  if (!g) return nullptr;
  for (size_t i = 0; i < g->childCount(); ++i) {
    if (g->child(i).name() == name) return &g->child(i);
  }
  return nullptr;
}

// Breadth before depth at each level: the direct children first, then each child's subtree in order.
// The object itself is never compared.
inline GameObject* findRecursivelyByName(const GameObject* g, std::string_view name) {
  if (!g) return nullptr;
  if (GameObject* direct = findByName(g, name)) return direct;
  for (size_t i = 0; i < g->childCount(); ++i) {
    if (GameObject* deeper = findRecursivelyByName(&g->child(i), name)) return deeper;
  }
  return nullptr;
}

// The object `n` parents up; n = 0 gives g, past the root nullptr.
inline GameObject* findAncestor(GameObject* g, int n) {
  for (int i = 0; i < n && g; ++i) g = g->parent();
  return g;
}

inline GameObject* getTopLevelGameObject(GameObject* child) {
  if (!child) return nullptr;
  while (child->parent()) child = child->parent();
  return child;
}

inline std::string getGameObjectPath(const GameObject* obj) {
  return obj ? obj->path() : std::string();
}

// g itself or its nearest ancestor named `name`.
inline GameObject* findFirstAncestorWithName(GameObject* g, std::string_view name) {
  for (; g; g = g->parent()) {
    if (g->name() == name) return g;
  }
  return nullptr;
}

// The object carrying a T, searched in the order of findComponentRecursively.
template <typename T>
GameObject* findRecursivelyByComponent(GameObject* g) {
  if (!g) return nullptr;
  if (g->getComponent<T>()) return g;
  for (size_t i = 0; i < g->childCount(); ++i) {
    if (g->child(i).getComponent<T>()) return &g->child(i);
  }
  for (size_t i = 0; i < g->childCount(); ++i) {
    if (GameObject* deeper = findRecursivelyByComponent<T>(&g->child(i))) return deeper;
  }
  return nullptr;
}

// The T of g, else of its first direct child that has one, else the same search in each child's subtree.
template <typename T>
T* findComponentRecursively(GameObject* g) {
  GameObject* holder = findRecursivelyByComponent<T>(g);
  return holder ? holder->getComponent<T>() : nullptr;
}

// The T of g or of one of its direct children; when none, the same from g's parent upwards.
template <typename T>
T* findComponentByFirstParentOfType(GameObject* g) {
  for (; g; g = g->parent()) {
    if (T* own = g->getComponent<T>()) return own;
    for (size_t i = 0; i < g->childCount(); ++i) {
      if (T* childs = g->child(i).getComponent<T>()) return childs;
    }
  }
  return nullptr;
}

// For each direct child in order: its T when it has one, otherwise every T found by the same rule below
// it. The search does not go below a child that has a T.
template <typename T>
std::vector<T*> findAllChildrenComponents(GameObject* g) {
  std::vector<T*> found;
  if (!g) return found;
  for (size_t i = 0; i < g->childCount(); ++i) {
    GameObject& child = g->child(i);
    if (T* own = child.getComponent<T>()) {
      found.push_back(own);
    } else {
      std::vector<T*> below = findAllChildrenComponents<T>(&child);
      found.insert(found.end(), below.begin(), below.end());
    }
  }
  return found;
}

// Detaches every child, last to first, and destroys it at once or at the end of the frame; the
// container reads empty straight away either way.
inline void removeGameObjectChildren(GameObject* viewportContent, bool destroyImmediate) {
  if (!viewportContent) return;
  platform::Scene* scene = viewportContent->scene();
  platform::Runtime& runtime = scene && scene->runtime() ? *scene->runtime() : platform::Runtime::current();
  for (size_t i = viewportContent->childCount(); i > 0; --i) {
    runtime.detachAndDestroy(viewportContent->child(i - 1), destroyImmediate);
  }
}

}  // namespace Utils
