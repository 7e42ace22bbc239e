#pragma once

// What the challenges screen shows of the daily series and the weekly challenge, read from the stored
// state after the rollover (MenuDailyPuzzles::updateState): the badges, the chest's look, the buttons,
// the coin range under the chest and the countdown. The screen only draws it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Models/ChestRewards.h"
#include "Quillmarsh/utils/QmDateTime.h"

class ChallengeRows {
 public:
  // The looks of DailyPuzzleComponent::Type.
  enum class Badge { done = 0, undone = 1, locked = 2 };
  enum class ChestLook { locked, unlocked, claimed };
  enum class PlayButton { play, disabled, claim };

  struct Countdown {
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    friend bool operator==(const Countdown&, const Countdown&) = default;
  };

  struct Row {
    std::vector<Badge> badges;  // 7 days or 10 games
    ChestLook chest = ChestLook::locked;
    PlayButton button = PlayButton::play;
    ChestRewards::Rarity rarity = ChestRewards::Rarity::rare;  // of the next chest
    std::string coinRangeText;                                 // the range that chest draws from
    std::optional<Countdown> countdown;                        // none once the day is over
    std::string countdownKey;                                  // "come_back_in" or "reset_reward_timeout"
  };

  static Row daily();
  static Row weekly();

  // The time left until a local time, in real time: across a daylight-saving change it counts down the
  // hour that the wall clock skips or repeats, and reaches 0 at the moment the rollover happens.
  static Countdown timeLeftUntil(const QmDateTime& localTarget);
  // The countdown in the language's text of the key, or the built-in "Reset in 2d 05:07:09" form (with
  // "Come in " for "come_back_in") when the language lacks the key.
  static std::string countdownText(std::string_view key, const Countdown& left);
};
