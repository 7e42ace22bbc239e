#pragma once

// The chests of the daily puzzle series and of the weekly challenge: the rarity of the next chest, the
// coin range it draws from, and its claim, whose coins are credited with the claimed flag through the
// coins in flight.

#include <optional>

#include "Models/CoinFlights.h"
#include "Models/CoinRange.h"

class ChestRewards {
 public:
  enum class Series { daily, weekly };
  // The rarities of ChestRewardComponent::Type.
  enum class Rarity { rare = 0, ultra_rare = 1, epic = 2, legendary = 3 };

  struct Claim {
    Rarity rarity;
    int coins;
    CoinFlights::Flight flight;
  };

  // The rarity of the chest whose counter (chests claimed so far) is given: the rarity cycle from its start.
  static Rarity rarityAt(int counter);
  static Rarity nextRarity(Series series);
  // The range a chest of this rarity draws from: the remote one when valid, else the built-in one. The
  // help text under a chest shows this.
  static CoinRange coinRange(Rarity rarity);
  // The series is complete (seven days solved, or ten games won) and its chest not yet claimed.
  static bool isClaimable(Series series);
  // Draws the coins of the next chest and credits them together with the claimed flag and the next
  // counter; a claimed weekly challenge then ends, so the next rollover starts a new one. None when the
  // chest is not claimable, so a second tap grants nothing.
  static std::optional<Claim> claim(Series series);
};
