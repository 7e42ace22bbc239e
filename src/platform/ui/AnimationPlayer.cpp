/*
 * Plays the keyed tracks and timed events of named timelines. Each step fires the events in the
 * interval just passed, then stores the new time and feeds the interpolated values to the track
 * setters. An event callback may change the player's state, so the stepping code checks after
 * firing whether it is still on the timeline it began with.
 */
#include "platform/ui/AnimationPlayer.h"

#include <algorithm>

#include "platform/scene/Runtime.h"

namespace platform::ui {

// Holds the first value before the first key and the last value after the last key. With keys at
// time 1 (value 10) and time 3 (value 20), time 2 gives 10 + 10 * 1 / 2 = 15.
float AnimationTimeline::Track::valueAt(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      const float span = b.time - a.time;
      return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
    }
  }
  return keys.back().value;
}

void AnimationPlayer::add(AnimationTimeline timeline) {
  // Stable, so events marked with the same time keep the order in which they were added.
  std::stable_sort(timeline.events.begin(), timeline.events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  for (auto& existing : timelines_) {
    if (existing.name == timeline.name) {
      // If the replaced timeline is the current one, playback goes on from the same time with the
      // new content.
      existing = std::move(timeline);
      return;
    }
  }
  timelines_.push_back(std::move(timeline));
}

bool AnimationPlayer::has(const std::string& name) const {
  return find(name) != nullptr;
}

const AnimationTimeline* AnimationPlayer::find(const std::string& name) const {
  for (const auto& timeline : timelines_) {
    if (timeline.name == name) return &timeline;
  }
  return nullptr;
}

bool AnimationPlayer::play(const std::string& name) {
  const AnimationTimeline* timeline = find(name);
  if (!timeline) return false;
  current_ = name;
  time_ = 0;
  playing_ = true;
  apply(*timeline, 0);
  // The usual interval test leaves out its start, so events at time 0 need this inclusive call.
  fire(*timeline, 0, 0, true);
  return true;
}

void AnimationPlayer::reset() {
  time_ = 0;
  if (const AnimationTimeline* timeline = find(current_)) apply(*timeline, 0);
}

void AnimationPlayer::onEnabled() {
  if (!playOnEnable.empty()) play(playOnEnable);
}

void AnimationPlayer::onUpdate() {
  if (Runtime* runtime = Runtime::currentOrNull()) advance(static_cast<float>(runtime->time().deltaTime()));
}

void AnimationPlayer::advance(float seconds) {
  if (!playing_ || seconds <= 0) return;
  // A copy: an event may add timelines, play another one or stop this one.
  const std::string name = current_;
  const AnimationTimeline* found = find(name);
  if (!found) return;
  const AnimationTimeline timeline = *found;
  // The lower bound lets the loop below end: with a duration of 0, subtracting it would never
  // bring the target time down.
  const float duration = std::max(timeline.duration, 0.0001f);
  float from = time_;
  float to = time_ + seconds;
  auto stillCurrent = [&] { return playing_ && current_ == name; };
  // One pass for each end crossed. With duration 1, time 0.8 and a step of 0.5, the target is 1.3:
  // events after 0.8 up to 1 fire, then those at 0, and the call after the loop covers the rest up
  // to 0.3.
  while (timeline.loop && to > duration && stillCurrent()) {
    fire(timeline, from, duration, false);
    to -= duration;
    from = 0;
    if (stillCurrent()) fire(timeline, 0, 0, true);
  }
  if (!stillCurrent()) return;
  if (!timeline.loop && to >= duration) {
    to = duration;
    playing_ = false;
  }
  fire(timeline, from, to, false);
  // Only a switch to another timeline ends the step here; if an event in this last interval
  // stopped the player, the time and tracks are still brought up to date.
  if (current_ != name) return;
  time_ = to;
  apply(timeline, time_);
}

void AnimationPlayer::fire(const AnimationTimeline& timeline, float from, float to, bool includeFrom) {
  for (const auto& mark : timeline.events) {
    const bool inside =
        includeFrom ? (mark.time >= from && mark.time <= to) : (mark.time > from && mark.time <= to);
    if (inside && mark.action) mark.action();
  }
}

void AnimationPlayer::apply(const AnimationTimeline& timeline, float time) {
  for (const auto& track : timeline.tracks) {
    if (track.apply) track.apply(track.valueAt(time));
  }
}

}  // namespace platform::ui
