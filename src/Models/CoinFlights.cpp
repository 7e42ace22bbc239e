/*
 * Backs each flight handle with a ledger entry of its credited coins, whose sum is held back from
 * the shown balance. Id 0 marks a handle without a flight, so real ids start at 1.
 */
#include "Models/CoinFlights.h"

#include <algorithm>
#include <map>
#include <utility>

#include "QmPlayerPrefs.h"

namespace {

struct Ledger {
  std::map<uint64_t, int> flights;
  uint64_t nextId = 1;
};

Ledger& ledger() {
  static Ledger instance;
  return instance;
}

}  // namespace

CoinFlights::Flight::Flight(Flight&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

CoinFlights::Flight& CoinFlights::Flight::operator=(Flight&& other) noexcept {
  if (this != &other) {
    // Lands the flight held so far; otherwise its entry would stay and lower the shown balance
    // until restart.
    land();
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void CoinFlights::Flight::land() {
  // The id is cleared here, so landing again does nothing.
  if (id_ != 0) ledger().flights.erase(std::exchange(id_, 0));
}

CoinFlights::Flight CoinFlights::launch(int coins, const std::function<void()>& storeClaim) {
  const int credited = std::max(0, coins);
  if (storeClaim) storeClaim();
  QmPlayerPrefs::addMarketCurrency(credited);
  const uint64_t id = ledger().nextId++;
  ledger().flights.emplace(id, credited);
  return Flight(id);
}

int CoinFlights::inFlight() {
  int sum = 0;
  for (const auto& [id, coins] : ledger().flights) sum += coins;
  return sum;
}

int CoinFlights::shownBalance() {
  return QmPlayerPrefs::getMarketCurrency() - inFlight();
}
