#pragma once

#include "Quillmarsh/utils/audio/AudioManager.h"
#include "platform/scene/GameObject.h"

// Counts the click sounds asked of a sound manager on the root of a tree, with no sound device: the
// manager reads the click variant setting for a click only.
struct ClickCounter {
  explicit ClickCounter(platform::GameObject& root) {
    root.addComponent<AudioManager>();
    AudioManager::setSettings({[] { return true; },
                               [this] {
                                 ++clicks;
                                 return 0;
                               }});
  }
  ~ClickCounter() { AudioManager::setSettings({}); }
  ClickCounter(const ClickCounter&) = delete;
  ClickCounter& operator=(const ClickCounter&) = delete;

  int clicks = 0;
};
