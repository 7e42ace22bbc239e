#pragma once

#include <map>
#include <string>

#include "platform/scene/Component.h"

struct Mix_Chunk;

namespace platform::audio {

// Plays short WAV resources through SDL2_mixer on the first free channel. Without a sound device
// (or with the dummy audio driver) it stays silent and every call still succeeds as far as callers
// can tell. Sounds are loaded once by resource path. Main-thread use.
class SoundPlayer {
 public:
  static SoundPlayer& shared();
  // Opens the device; false (and silence) when there is none.
  bool open();
  void close();
  bool isOpen() const { return open_; }
  // Loads (once) and plays a resource; false when it cannot be loaded or no device is open.
  bool play(const std::string& resourcePath, float volume = 1);
  // Whether the resource loaded as a sound (loads it when not yet tried).
  bool load(const std::string& resourcePath);

 private:
  SoundPlayer() = default;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
};

// A playable sound on a scene object: the resource path of its clip and a volume.
class AudioSource : public Clonable<AudioSource> {
 public:
  std::string clip;
  float volume = 1;
  AudioSource() = default;
  explicit AudioSource(std::string clipPath) : clip(std::move(clipPath)) {}
  bool play() const { return SoundPlayer::shared().play(clip, volume); }
};

}  // namespace platform::audio
