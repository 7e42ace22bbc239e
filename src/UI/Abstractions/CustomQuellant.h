#pragma once

#include <string_view>

#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "Quillmarsh/utils/UtilsTime.h"
#include "platform/scene/Component.h"

// A component with the scene-tree searches of Utils applied to its own object.
class CustomQuellant : public platform::Component {
 public:
  // The first direct child of this object named exactly `name`.
  platform::GameObject* findByName(std::string_view name) const {
    return Utils::findByName(&gameObject(), name);
  }
  // Direct children first, then each child's subtree in order; the object itself is never compared.
  platform::GameObject* findRecursivelyByName(std::string_view name) const {
    return Utils::findRecursivelyByName(&gameObject(), name);
  }
  // The T of this object, else of a direct child, else in each child's subtree.
  template <typename T>
  T* findComponentRecursively() const {
    return Utils::findComponentRecursively<T>(&gameObject());
  }
  static void cout(std::string_view message) { Utils::cout(message); }

 protected:
  CustomQuellant() = default;
  CustomQuellant(const CustomQuellant&) = default;
};
