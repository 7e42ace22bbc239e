/*
 * Builds the inactive tree of sound objects whose names AudioManager::findSound later matches.
 */
#include "Quillmarsh/utils/audio/SoundTemplate.h"

#include <string>

#include "Quillmarsh/utils/audio/AudioManager.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/scene/GameObject.h"

platform::GameObject& addSoundTemplate(platform::GameObject& parent) {
  platform::GameObject& audios = parent.addChild("Audios");
  audios.setActive(false);
  auto add = [&audios](std::string_view name) {
    audios.addChild(std::string(name))
        .addComponent<platform::audio::AudioSource>("sounds/" + std::string(name));
  };
  // Relies on the enum running without gaps from 0 to collectCoin as its last value.
  for (int sound = 0; sound <= static_cast<int>(AudioManager::Sound::collectCoin); ++sound) {
    add(AudioManager::nameOf(static_cast<AudioManager::Sound>(sound)));
  }
  // These names equal the defaults of AudioManager's click1 and click2.
  add("clicksound1");
  add("clicksound2");
  return audios;
}
