#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform::ui {

// A named animation written in code: property tracks (a setter and keys between which the value is
// interpolated linearly) and events at times. A looping timeline starts again at its end.
struct AnimationTimeline {
  struct Key {
    float time;
    float value;
  };
  struct Track {
    std::function<void(float)> apply;
    std::vector<Key> keys;  // in time order
    float valueAt(float time) const;
  };
  struct Mark {
    float time;
    std::function<void()> action;
  };
  std::string name;
  float duration = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Mark> events;

  AnimationTimeline& track(std::function<void(float)> apply, std::vector<Key> keys) {
    tracks.push_back({std::move(apply), std::move(keys)});
    return *this;
  }
  AnimationTimeline& event(float time, std::function<void()> action) {
    events.push_back({time, std::move(action)});
    return *this;
  }
};

// Plays timelines on game time while the component is enabled: play starts one from its beginning,
// stop halts it where it is, reset puts every track of the current one back to its start. The
// timeline named by playOnEnable starts whenever the component is enabled. Events whose time is passed
// in a frame run once, in time order. The setters capture what they animate: a cloned player still
// animates the template's widgets unless given timelines of its own.
class AnimationPlayer : public Clonable<AnimationPlayer> {
 public:
  std::string playOnEnable;

  void add(AnimationTimeline timeline);
  bool has(const std::string& name) const;
  // False for an unknown name.
  bool play(const std::string& name);
  void stop() { playing_ = false; }
  void reset();
  bool isPlaying() const { return playing_; }
  const std::string& current() const { return current_; }
  float time() const { return time_; }
  // Moves the current timeline by a time step (what each update does with the frame's delta).
  void advance(float seconds);

 protected:
  void onEnabled() override;
  void onUpdate() override;

 private:
  const AnimationTimeline* find(const std::string& name) const;
  void fire(const AnimationTimeline& timeline, float from, float to, bool includeFrom);
  void apply(const AnimationTimeline& timeline, float time);

  std::vector<AnimationTimeline> timelines_;
  std::string current_;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace platform::ui
