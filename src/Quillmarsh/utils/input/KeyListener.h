#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiSystem.h"

// Raises onEscapeKey when it is handed the Escape key. Nothing calls it yet: the back command goes
// through the screen navigation.
class KeyListener : public platform::Clonable<KeyListener> {
 public:
  platform::Event<> onEscapeKey;

  void onKeyDown(int key) {
    if (key == platform::ui::UiSystem::kEscapeKey) onEscapeKey.raise();
  }

  KeyListener() = default;
  // The event's subscribers belong to the original, not to a copy.
  KeyListener(const KeyListener& other) : platform::Clonable<KeyListener>(other) {}
};

// The listeners of a scene and whether Escape is held; it has no behaviour of its own.
class KeyManager : public platform::Clonable<KeyManager> {
 public:
  std::vector<KeyListener*> listeners;
  bool isEscapedPressed = false;
};
