#pragma once

// Coins on their way to the header. Every reward that flies coins (chests, league rewards, the lesson
// coin, bonuses) credits them in the same step as it stores its claim, so a flight cut short, a screen
// left or a program killed mid-flight neither loses them nor grants them twice; while they fly, the
// balance on screen leaves them out and takes them in as each flight lands. The ledger lives in memory
// only: after a restart nothing is in flight. Main thread only.

#include <cstdint>
#include <functional>

class CoinFlights {
 public:
  // One flight's share of the ledger, landed once: by land(), or when the handle goes (a screen left or
  // destroyed mid-flight).
  class Flight {
   public:
    Flight() = default;
    Flight(Flight&& other) noexcept;
    Flight& operator=(Flight&& other) noexcept;
    Flight(const Flight&) = delete;
    Flight& operator=(const Flight&) = delete;
    ~Flight() { land(); }

    void land();
    bool inFlight() const { return id_ != 0; }

   private:
    friend class CoinFlights;
    explicit Flight(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
  };

  // Stores the claim (storeClaim, which may be empty) and credits the coins (below 0 counts as 0) in one
  // step, so that both reach the store in the same frame, and counts the coins in flight until the
  // returned flight lands.
  static Flight launch(int coins, const std::function<void()>& storeClaim = {});
  // Coins credited and still flying, over every flight.
  static int inFlight();
  // The stored balance less the coins still in flight: what the header and any balance on screen show.
  static int shownBalance();
};
