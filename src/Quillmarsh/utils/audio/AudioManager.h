#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

// Plays the game's named sounds unless the player turned sound off. The sounds are the direct children
// of a template object, each named after its sound and carrying an audio source; the first manager of
// the run copies the template once and keeps the copy across scene changes, and a manager brought by a
// later scene serves with that copy (a second live manager removes itself). Main-thread use.
class AudioManager : public platform::Clonable<AudioManager> {
 public:
  enum class Sound : int32_t {
    win = 0,
    lose = 1,
    draw = 2,
    movePiece = 3,
    pieceCapture = 4,
    puzzleWin = 5,
    check = 6,
    click = 7,
    claim = 8,
    fail = 9,
    collectCoin = 10,
  };
  static std::string_view nameOf(Sound sound);

  // The player's sound settings; until the start-up wires the stored ones, sound is on with the first
  // click sound.
  struct Settings {
    std::function<bool()> soundsOn = [] { return true; };
    std::function<int()> clickSoundIndex = [] { return 0; };
  };
  static void setSettings(Settings settings);

  // While one lives, it hears the name of every sound asked for while sound is on, whether or not a
  // device plays it: what a screen asks to play can be checked without a sound device.
  class Listener {
   public:
    explicit Listener(std::function<void(std::string_view name)> heard);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
  };

  platform::GameObject* audiosTemplate = nullptr;
  platform::GameObject* audios = nullptr;
  std::string click = "click";
  std::string click1 = "clicksound1";
  std::string click2 = "clicksound2";

  static AudioManager* Instance() { return _instance; }

  // True when a sound started: false with sound off, an unknown name or no sound device.
  bool playSound(Sound sound) const { return playSound(nameOf(sound)); }
  // Any letter case; the click plays the variant the player chose.
  bool playSound(std::string_view name) const;
  bool playClickSound() const { return playSound(click); }
  // The sound object a name plays (the click by its variant), or nullptr.
  platform::GameObject* findSound(std::string_view name) const;

  // From any object: the first manager of its tree, searched from the root; false (and a warning in
  // the log) when there is none.
  static bool playSound(platform::GameObject* object, Sound sound);
  static bool playSound(const platform::Component& component, Sound sound);
  static AudioManager* findAudioManager(platform::GameObject* object);

  void remapAfterClone(const platform::CloneMap& map) override;

  // The sound objects of the run, in the order of the template's children.
  static const std::vector<platform::GameObject*>& sharedSounds() { return sharedAudios; }

 protected:
  void onCreated() override;
  void onDestroyed() override;

 private:
  class SharedSoundsOwner;
  static inline AudioManager* _instance = nullptr;
  static inline bool initialized = false;
  static inline std::vector<platform::GameObject*> sharedAudios;
};
