/*
 * Opens the mixer device, decodes sound resources on first use and plays them from a cache keyed
 * by resource path. The one shared player must be opened before load or play can succeed. Closing
 * it empties the cache, so sounds are read again after the next open.
 */
#include "platform/audio/SoundPlayer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace platform::audio {

SoundPlayer& SoundPlayer::shared() {
  static SoundPlayer player;
  return player;
}

bool SoundPlayer::open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning(std::string("No sound: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logWarning(std::string("No sound device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(16);
  open_ = true;
  return true;
}

void SoundPlayer::close() {
  if (!open_) return;
  // Channels stop first because they may still be reading the chunks freed below.
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

bool SoundPlayer::load(const std::string& resourcePath) {
  if (!open_) return false;
  // A null entry records an earlier failure, so a bad path is read and logged once only.
  if (auto it = chunks_.find(resourcePath); it != chunks_.end()) return it->second != nullptr;
  Mix_Chunk* chunk = nullptr;
  if (auto bytes = Resources::loadBytes(resourcePath)) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) logWarning("The sound " + resourcePath + " cannot be read: " + Mix_GetError());
  } else {
    logWarning("No sound resource " + resourcePath);
  }
  chunks_[resourcePath] = chunk;
  return chunk != nullptr;
}

bool SoundPlayer::play(const std::string& resourcePath, float volume) {
  if (!load(resourcePath)) return false;
  Mix_Chunk* chunk = chunks_[resourcePath];
  // The volume belongs to the cached chunk: 0.5 becomes 64 of 128, and a copy still sounding
  // changes too.
  Mix_VolumeChunk(chunk, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  return Mix_PlayChannel(-1, chunk, 0) >= 0;
}

}  // namespace platform::audio
