/*
 * Checks the daily gifts of coins, undos and hints: the amounts read from the remote
 * configuration, the stock they raise and the state each gift shows afterwards. grant() takes the
 * kind and whether the claim is the free one or paid for by an advert, updates the stored stock
 * and returns the values before and after. For coins the returned grant also holds their flight,
 * so it has to stay alive until they land.
 */
#include <gtest/gtest.h>

#include "Models/DailyBonusReset.h"
#include "Models/DailyBonuses.h"
#include "QmPlayerPrefs.h"
#include "support/PlayerDataFixture.h"

namespace {

using Kind = DailyBonuses::Kind;
using State = DailyBonuses::State;

class DailyBonusesTest : public testsupport::PlayerDataTest {};

TEST_F(DailyBonusesTest, RemoteAmountsReadMissingAsOneAndUnparsableOrNegativeAsZero) {
  const struct {
    const char* text;
    // A null text leaves the key out and gives 1, while an empty text is present but unparsable
    // and gives 0.
    int amount;
  } cases[] = {{nullptr, 1}, {"5", 5}, {"0", 0}, {"many", 0}, {"-3", 0}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text == nullptr ? "missing" : c.text);
    RemoteConfig remote;
    if (c.text != nullptr) {
      // One text goes to a key of each kind, two free amounts and one advert amount, so a single
      // pass covers both ways of reading.
      for (const ParameterKey key :
           {ParameterKey::Coins_Free, ParameterKey::Undos_Reward, ParameterKey::Hints_Free})
        remote[key] = c.text;
    }
    setRemote(remote);
    EXPECT_EQ(DailyBonuses::freeAmount(Kind::coins), c.amount);
    EXPECT_EQ(DailyBonuses::advertAmount(Kind::undos), c.amount);
    EXPECT_EQ(DailyBonuses::freeAmount(Kind::hints), c.amount);
  }
}

TEST_F(DailyBonusesTest, AFreeClaimRaisesItsStockAndLeavesTheAdvertOrTheClaimedLook) {
  setRemote({{ParameterKey::Undos_Start, "3"},
             {ParameterKey::Hints_Start, "2"},
             {ParameterKey::Undos_Free, "2"},
             {ParameterKey::Undos_Reward, "4"}});
  // The stock starts at 3 from Undos_Start and the free amount is 2, which gives 5.
  const DailyBonuses::Grant free = DailyBonuses::grant(Kind::undos, true);
  EXPECT_EQ(free.before, 3);
  EXPECT_EQ(free.after, 5);
  EXPECT_EQ(QmPlayerPrefs::getNumUndos(), 5);
  EXPECT_EQ(QmPlayerPrefs::getNumHints(), 2) << "the other stocks are untouched";
  EXPECT_EQ(QmPlayerPrefs::getDailyClaimTime(), DailyBonusReset::comingMidnight());
  // Once the free claim is used, the second argument decides between the advert offer and the
  // claimed look; the unused hints stay at claim even with false.
  EXPECT_EQ(DailyBonuses::stateOf(Kind::undos, true), State::adclaim);
  EXPECT_EQ(DailyBonuses::stateOf(Kind::undos, false), State::claimed);
  EXPECT_EQ(DailyBonuses::stateOf(Kind::hints, false), State::claim);
  EXPECT_EQ(DailyBonuses::offeredAmount(Kind::undos, State::adclaim), 4);
  EXPECT_EQ(DailyBonuses::offeredAmount(Kind::undos, State::claimed), 0);
  EXPECT_EQ(QmPlayerPrefs::getNumAdSeen(), 0);

  // The advert adds its own amount, 5 + 4 = 9, and is the only one of the two grants that raises
  // the count of adverts seen.
  const DailyBonuses::Grant advert = DailyBonuses::grant(Kind::undos, false);
  EXPECT_EQ(advert.after, 9);
  EXPECT_EQ(QmPlayerPrefs::getNumUndos(), 9);
  EXPECT_EQ(QmPlayerPrefs::getNumAdSeen(), 1);
}

TEST_F(DailyBonusesTest, CoinsFlyToTheHeaderOnceCredited) {
  setRemote({{ParameterKey::Coins_Start, "10"}, {ParameterKey::Coins_Reward, "5"}});
  // Takes the free coin claim away first, so the grant below is the advert's 5 coins.
  QmPlayerPrefs::setDailyClaimCoin(false);
  DailyBonuses::Grant grant = DailyBonuses::grant(Kind::coins, false);
  EXPECT_EQ(QmPlayerPrefs::getMarketCurrency(), 15);
  // For coins, stock() gives the shown balance: 15 stored minus 5 in flight.
  EXPECT_EQ(DailyBonuses::stock(Kind::coins), 10) << "the balance on screen waits for the landing";
  EXPECT_EQ(grant.before, 10);
  EXPECT_EQ(grant.after, 15);
  grant.coins.land();
  EXPECT_EQ(DailyBonuses::stock(Kind::coins), 15);
}

}  // namespace
