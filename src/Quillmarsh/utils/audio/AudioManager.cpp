/*
 * Finds and plays sounds by name from a list shared by the managers of a run. The first manager
 * with a template fills that list from its copy, and SharedSoundsOwner empties it when the copy is
 * destroyed. A request passes the sound setting, then the listener, then findSound, and ends at
 * the audio source of the object found.
 */
#include "Quillmarsh/utils/audio/AudioManager.h"

#include <array>

#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/io/Log.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Runtime.h"

namespace {

AudioManager::Settings& settings() {
  static AudioManager::Settings wired;
  return wired;
}

std::function<void(std::string_view)>& listener() {
  static std::function<void(std::string_view)> heard;
  return heard;
}

}  // namespace

AudioManager::Listener::Listener(std::function<void(std::string_view name)> heard) {
  // There is one slot: a newer Listener replaces the callback, and the end of either one clears
  // it, so keep only one alive at a time.
  listener() = std::move(heard);
}

AudioManager::Listener::~Listener() {
  listener() = nullptr;
}

// Sits on the run's copy of the sound template: when the copy goes (the runtime ends), the shared list
// must not keep pointing at it.
class AudioManager::SharedSoundsOwner : public platform::Component {
 protected:
  void onDestroyed() override {
    // Resetting the flag along with the list lets the next manager created copy its template
    // again.
    AudioManager::initialized = false;
    AudioManager::sharedAudios.clear();
  }
};

// The names stand in the order of the enum's values, so a new sound needs its name at the same
// position; a value outside the table gives an empty name.
std::string_view AudioManager::nameOf(Sound sound) {
  static constexpr std::array<std::string_view, 11> kNames{
      "win",   "lose",  "draw",  "movePiece", "pieceCapture", "puzzleWin",
      "check", "click", "claim", "fail",      "collectCoin"};
  const auto index = static_cast<size_t>(sound);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

void AudioManager::setSettings(Settings wired) {
  settings() = std::move(wired);
}

void AudioManager::onCreated() {
  if (_instance != nullptr && _instance != this) {
    gameObject().scene()->runtime()->destroy(gameObject());
    return;
  }
  _instance = this;
  // A manager without a template leaves the flag unset, so a later one that has a template can
  // still fill the list. Once it is filled, later managers keep their own audios pointer as it was
  // and play from the list.
  if (initialized || audiosTemplate == nullptr) return;
  initialized = true;
  audios = &platform::instantiate(*audiosTemplate, nullptr);
  audios->setActive(true);  // the template usually rests inactive; the owner's hooks need a live copy
  audios->addComponent<SharedSoundsOwner>();
  gameObject().scene()->runtime()->keepAcrossSceneChanges(*audios);
  for (size_t i = 0; i < audios->childCount(); ++i) sharedAudios.push_back(&audios->child(i));
}

void AudioManager::onDestroyed() {
  // A duplicate that removes itself must not clear the pointer to the manager in charge.
  if (_instance == this) _instance = nullptr;
}

void AudioManager::remapAfterClone(const platform::CloneMap& map) {
  audiosTemplate = map.map(audiosTemplate);
  audios = map.map(audios);
}

platform::GameObject* AudioManager::findSound(std::string_view name) const {
  std::string wanted = Utils::toLower(name);
  // Only the plain click name consults the setting: 1 and 2 select the variants and other numbers
  // keep the plain click. Asking for a variant by its own name bypasses the setting.
  if (wanted == Utils::toLower(click)) {
    const int variant = settings().clickSoundIndex();
    wanted = Utils::toLower(variant == 2 ? click2 : variant == 1 ? click1 : click);
  }
  for (platform::GameObject* sound : sharedAudios) {
    if (Utils::toLower(sound->name()) == wanted) return sound;
  }
  return nullptr;
}

bool AudioManager::playSound(std::string_view name) const {
  if (!settings().soundsOn()) return false;
  if (listener()) listener()(name);
  platform::GameObject* sound = findSound(name);
  const auto* source = sound != nullptr ? sound->getComponent<platform::audio::AudioSource>() : nullptr;
  return source != nullptr && source->play();
}

AudioManager* AudioManager::findAudioManager(platform::GameObject* object) {
  return Utils::findComponentRecursively<AudioManager>(Utils::getTopLevelGameObject(object));
}

bool AudioManager::playSound(platform::GameObject* object, Sound sound) {
  AudioManager* manager = findAudioManager(object);
  if (manager == nullptr) {
    platform::logWarning("Unable to play audio, audioManager not found");
    return false;
  }
  manager->playSound(sound);
  // True means that a manager was found, even if sound is off and nothing started.
  return true;
}

bool AudioManager::playSound(const platform::Component& component, Sound sound) {
  return playSound(&component.gameObject(), sound);
}
