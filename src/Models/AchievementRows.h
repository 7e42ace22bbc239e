#pragma once

// The achievements as the achievements screen and the avatar screen's frames show them: the progress
// against the goal, the state (to do, ready to collect, collected, worn), and the steps that collect an
// achievement's frame, wear it and take it off. Collecting needs the goal reached.

#include <string>

#include "Achievements.h"

class AchievementRows {
 public:
  // The states of AchievementItemComponent::State.
  enum class State { todo = 1, collect = 2, done = 3, used = 4 };

  struct Row {
    std::string id;
    int frameIndex = -1;
    int progress = 0;
    int goal = 0;
    std::string progressText;  // "7 / 20", the progress not capped at the goal
    float ratio = 0;           // progress over goal, 0 when the goal is 0
    State state = State::todo;
  };

  // The row of an achievement of the table (an unknown type gives an empty row in the to-do state).
  static Row row(AchievementType type);
  // Collects the frame of a reached achievement ("done"); false, changing nothing, when the goal is not
  // reached or the frame is already collected.
  static bool collect(AchievementType type);
  // Wears a collected frame: every other worn frame goes back to collected. False when not collected.
  static bool wear(AchievementType type);
  // Takes a worn frame off. False when the frame is not worn.
  static bool takeOff(AchievementType type);
  // The frame can be chosen on the avatar screen: it is collected.
  static bool isFrameUnlocked(AchievementType type);
  // The avatar screen's choice of a collected frame (the stored states stay as they are). False when locked.
  static bool chooseFrame(AchievementType type);
};
