#pragma once

// The experience model behind the avatar badge: the tables of AvatarLevels and the player level of the
// stored XP.

#include "Records/AvatarLevels.h"

class Avatar : public AvatarLevels {
 public:
  // The player level from the stored XP, 1.0 to 12.0; the fraction is the fill of the level bar.
  static float getLevel();
  // XP earned within the current level.
  static int getCurrentLevelXp();
};
