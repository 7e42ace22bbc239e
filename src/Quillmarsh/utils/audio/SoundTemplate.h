#pragma once

namespace platform {
class GameObject;
}

// The sound template of a scene: an inactive child "Audios" of `parent` with one child per sound of
// AudioManager::Sound and the two click variants, each playing its synthesised resource
// "sounds/<name>". Returns the template, for AudioManager::audiosTemplate.
platform::GameObject& addSoundTemplate(platform::GameObject& parent);
