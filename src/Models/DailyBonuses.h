#pragma once

// The three daily bonuses (coins, undos, hints) as stored values: the amounts on offer, the state of
// each kind and the grant of a claim. Each kind can be claimed once a day for free; after that, for a
// rewarded advert while one is loaded.

#include <array>
#include <string>

#include "Models/CoinFlights.h"

class DailyBonuses {
 public:
  enum class Kind { coins = 0, undos = 1, hints = 2 };
  // claim: the free claim is available; adclaim: it is used and an advert is loaded; claimed: neither.
  enum class State { claim = 0, adclaim = 1, claimed = 2 };
  static constexpr std::array<Kind, 3> kinds = {Kind::coins, Kind::undos, Kind::hints};

  // The amounts, read from the remote values each time: a missing value is 1, an unparsable or negative
  // one 0.
  static int freeAmount(Kind kind);
  static int advertAmount(Kind kind);
  static bool isFreeClaimAvailable(Kind kind);
  static State stateOf(Kind kind, bool advertLoaded);
  // The amount a row offers in a state (0 once claimed).
  static int offeredAmount(Kind kind, State state);
  // The stock a kind refills: the coin balance, the undo or the hint stock.
  static int stock(Kind kind);
  // The advert placement of a kind; coins have their own in the shop.
  static std::string placement(Kind kind, bool inShop);

  // A stored claim: the stock before and after, and for coins the flight they take to the header.
  struct Grant {
    Kind kind = Kind::coins;
    bool free = true;
    int before = 0;
    int after = 0;
    CoinFlights::Flight coins;
  };
  // Stores a claim in one step: the kind's free flag cleared, the claim time moved to the coming local
  // midnight, the stock raised, for an advert the adverts seen counted, and its analytics sent.
  static Grant grant(Kind kind, bool free);
};
