/*
 * Checks that coins are credited the moment a flight is launched, while the balance on screen
 * rises only when the flight lands. The shown balance is the stored one minus what is in flight,
 * and a Flight handle lands its coins once, through land(), replacement or destruction. The last
 * case runs a child program twice on one data folder to show that a kill in mid-flight neither
 * loses nor repeats a claim.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Models/CoinFlights.h"
#include "QmPlayerPrefs.h"
#include "support/ChildReport.h"
#include "support/PlayerDataFixture.h"

namespace {

class CoinFlightsTest : public testsupport::PlayerDataTest {
 protected:
  // The base set-up runs first because it prepares the player data that the starting balance of
  // 100 is written to.
  void SetUp() override {
    PlayerDataTest::SetUp();
    QmPlayerPrefs::setMarketCurrency(100);
  }
};

TEST_F(CoinFlightsTest, CoinsAreCreditedAtOnceAndShownAsEachFlightLands) {
  CoinFlights::Flight chest = CoinFlights::launch(30);
  CoinFlights::Flight league = CoinFlights::launch(5);
  EXPECT_EQ(QmPlayerPrefs::getMarketCurrency(), 135) << "credited when claimed";
  EXPECT_EQ(CoinFlights::inFlight(), 35);
  EXPECT_EQ(CoinFlights::shownBalance(), 100);
  // Landing the chest leaves only the league's 5 in flight: 135 - 5 = 130.
  chest.land();
  EXPECT_EQ(CoinFlights::shownBalance(), 130);
  chest.land();
  EXPECT_EQ(CoinFlights::shownBalance(), 130) << "a flight lands once";
  league.land();
  EXPECT_EQ(CoinFlights::shownBalance(), 135);
  EXPECT_EQ(QmPlayerPrefs::getMarketCurrency(), 135) << "landing credits nothing more";
}

TEST_F(CoinFlightsTest, AFlightWhoseScreenGoesLandsWithIt) {
  std::optional<CoinFlights::Flight> flight = CoinFlights::launch(20);
  CoinFlights::Flight moved = std::move(*flight);
  // Destroys the moved-from handle, which no longer owns the 20 coins and so must not land them.
  flight.reset();
  EXPECT_EQ(CoinFlights::inFlight(), 20) << "the moved handle still flies";
  // The new flight is launched before the assignment lands the old one, so 27 coins fly for a
  // moment and 7 remain.
  moved = CoinFlights::launch(7);
  EXPECT_EQ(CoinFlights::inFlight(), 7) << "replacing a handle lands its flight";
  { const CoinFlights::Flight gone = std::move(moved); }
  // The handle in the inner block took over the last 7 coins and landed them at its closing brace.
  EXPECT_EQ(CoinFlights::inFlight(), 0);
  EXPECT_EQ(CoinFlights::shownBalance(), 127);
}

TEST_F(CoinFlightsTest, TheClaimIsStoredInTheSameStepAndNegativeAmountsCreditNothing) {
  bool claimStored = false;
  // The callback runs inside launch() even though -5 coins count as none, so a claim is recorded
  // whatever its amount.
  CoinFlights::Flight flight = CoinFlights::launch(-5, [&] {
    claimStored = true;
    QmPlayerPrefs::setDailyClaimCoin(false);
  });
  EXPECT_TRUE(claimStored);
  EXPECT_FALSE(QmPlayerPrefs::getDailyClaimCoin());
  EXPECT_EQ(QmPlayerPrefs::getMarketCurrency(), 100);
  EXPECT_EQ(CoinFlights::shownBalance(), 100);
}

// One run of the child program; its one report line.
std::string runChild(const std::filesystem::path& folder, const std::string& role, int64_t clockMillis,
                     bool killAfterReport) {
  return testsupport::childReport(
      {COIN_FLIGHT_CHILD_PATH, folder.string(), role, std::to_string(clockMillis)}, killAfterReport);
}

TEST_F(CoinFlightsTest, AProgramKilledDuringAFlightLosesNothingAndGrantsNothingTwice) {
  // A folder left by an earlier run would already hold the claim, and the first child could not
  // claim its coin.
  const std::filesystem::path folder = dataFolder() / "killed-mid-flight";
  std::filesystem::remove_all(folder);
  const int64_t noon = platform::unixMillisFromLocal({2024, 3, 27, 12});
  EXPECT_EQ(runChild(folder, "claim", noon, true), "flying claimed 1 balance 1 shown 0")
      << "the free coin is credited while it flies";
  // One minute later it is still the same day, so the free claim has not come back and claiming
  // again must fail.
  EXPECT_EQ(runChild(folder, "restart", noon + 60'000, false), "restarted balance 1 shown 1 claimedAgain 0")
      << "after the restart the coin is there once and nothing is in flight";
  std::filesystem::remove_all(folder);
}

}  // namespace
