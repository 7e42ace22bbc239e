/*
 * Checks the price, purchase, ownership and selection rules of market items against the stored
 * player data. A price comes from the remote configuration or falls back to the item's own, a
 * purchase takes it from the balance and records the id, and putting an item in use is a separate
 * choice.
 */
#include <gtest/gtest.h>

#include "Models/MarketItems.h"
#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using K = ParameterKey;
using M = MarketItems;

class MarketItemsTest : public testsupport::PlayerDataTest {
 protected:
  // Index 2 goes with Price_Board_3, as the remote keys count from 1. The blanks around the id are
  // deliberate: a purchase must store it trimmed.
  const M::Item board{M::Kind::boards, " wood_2 ", 100, 2};
  const M::Item pieces{M::Kind::pieces, "neon", 80, -1};
};

TEST_F(MarketItemsTest, APositiveRemotePriceReplacesTheScenePrice) {
  struct Case {
    const char* remote;
    int price;
  };
  // Zero, negative, non-numeric and empty texts all leave the item's own price of 100. The 999 set
  // for the first board would show up if the index were off.
  for (const Case& c : {Case{"250", 250}, Case{"0", 100}, Case{"abc", 100}, Case{"-5", 100}, Case{"", 100}}) {
    setRemote({{K::Price_Board_3, c.remote}, {K::Price_Board_1, "999"}});
    EXPECT_EQ(M::price(board), c.price) << c.remote;
  }
  setRemote({{K::Price_Board_14, "777"}});
  EXPECT_EQ(M::price({M::Kind::boards, "marble_14", 10, 13}), 777);
  EXPECT_EQ(M::price({M::Kind::boards, "extra_15", 10, 14}), 10) << "no remote price beyond the fourteenth";
  EXPECT_EQ(M::price(pieces), 80);
}

TEST_F(MarketItemsTest, APriceEqualToTheBalanceBuysAndLeavesNothing) {
  struct Case {
    int balance;
    M::Purchase result;
    int after;
  };
  for (const Case& c : {Case{99, M::Purchase::notEnoughCoins, 99}, Case{100, M::Purchase::bought, 0},
                        Case{130, M::Purchase::bought, 30}}) {
    // Drops the purchase of the previous case, which would otherwise turn the 130 case into
    // alreadyOwned.
    P::deleteAll();
    P::setMarketCurrency(c.balance);
    EXPECT_EQ(M::isBuyable(board), c.balance >= 100) << c.balance;
    EXPECT_EQ(M::buy(board), c.result) << c.balance;
    EXPECT_EQ(P::getMarketCurrency(), c.after) << c.balance;
    EXPECT_EQ(M::isOwned(board), c.result == M::Purchase::bought) << c.balance;
  }
  EXPECT_TRUE(P::hasMarketItem("wood_2")) << "stored without the blanks around the scene id";
}

TEST_F(MarketItemsTest, AnOwnedItemCannotBeBoughtAgain) {
  P::setMarketCurrency(500);
  ASSERT_EQ(M::buy(pieces), M::Purchase::bought);
  EXPECT_FALSE(M::isBuyable(pieces));
  EXPECT_EQ(M::buy(pieces), M::Purchase::alreadyOwned);
  // 500 - 80 = 420, taken once although buy was called twice.
  EXPECT_EQ(P::getMarketCurrency(), 420);
  EXPECT_EQ(P::getString("MarketItems"), "neon");
  EXPECT_FALSE(M::isInUse(pieces, true)) << "buying does not put the set in use";
  P::setSelectedPiecesItemId("neon", true);
  EXPECT_TRUE(M::isInUse(pieces, true));
  EXPECT_FALSE(M::isInUse(pieces, false)) << "the relief style has its own choice";

  // These count as owned without a stored purchase, so buying them is refused and their price of
  // 50 is not charged.
  for (const M::Item& builtIn :
       {M::Item{M::Kind::pieces, "default", 50}, M::Item{M::Kind::pieces, "default3D", 50},
        M::Item{M::Kind::boards, "premium_4", 50, 3, true}}) {
    EXPECT_TRUE(M::isOwned(builtIn)) << builtIn.id;
    EXPECT_EQ(M::buy(builtIn), M::Purchase::alreadyOwned) << builtIn.id;
  }
  EXPECT_EQ(P::getMarketCurrency(), 420);
  EXPECT_TRUE(M::isInUse({M::Kind::boards, "default", 0}, true)) << "the built-in board is in use at first";
}

}  // namespace
