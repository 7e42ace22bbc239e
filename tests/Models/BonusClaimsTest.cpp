#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "Models/BonusClaims.h"
#include "QmPlayerPrefs.h"
#include "platform/publisher/DesktopManager.h"
#include "platform/publisher/DesktopServices.h"
#include "platform/scene/Runtime.h"
#include "support/PlayerDataFixture.h"

namespace {

using Kind = DailyBonuses::Kind;
using State = DailyBonuses::State;
using Step = BonusClaims::Step;

// Claims on a real store, adverts through the publisher bridge and the desktop stand-in on a runtime
// whose clock the test moves.
class BonusClaimsTest : public testsupport::PlayerDataTest {
 protected:
  // The factory has to be set before Ravelstone::Initialize(), which builds the bridge with it.
  // The amounts are fixed here so that the sums below can be followed: 10 coins plus 2 free or 5
  // for an advert, and 0 hints plus 3 for an advert.
  void SetUp() override {
    PlayerDataTest::SetUp();
    setRemote({{ParameterKey::Coins_Start, "10"},
               {ParameterKey::Coins_Free, "2"},
               {ParameterKey::Coins_Reward, "5"},
               {ParameterKey::Hints_Start, "0"},
               {ParameterKey::Hints_Reward, "3"}});
    std::filesystem::create_directories(standInFolder());
    // The desktop shows no advert unless its developer switch turns the placeholder on.
    setenv("CHESS_ADVERT_PLACEHOLDER", "on", 1);
    Ravelstone::setServicesFactory([this](platform::Runtime& r) {
      return platform::publisher::createDesktopServices(r, standInFolder(), "RVSManager");
    });
    Ravelstone::Initialize();
  }
  // Shuts the bridge down first, while its folder and services still exist. The factory captures
  // this fixture, so it must not stay set, and the environment variable would otherwise last for
  // the rest of the process.
  void TearDown() override {
    Ravelstone::Shutdown();
    Ravelstone::setServicesFactory(nullptr);
    unsetenv("CHESS_ADVERT_PLACEHOLDER");
    PlayerDataTest::TearDown();
  }
  std::filesystem::path standInFolder() const { return dataFolder() / "stand-in"; }
  // The clock moves a quarter of a second before the frame runs. As 0.25 is exact in binary, the
  // number of frames is exact too: run(2.5) is ten frames.
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 0.25) {
      seconds_ += 0.25;
      runtime_.runFrame();
    }
  }
  void closeAdvertEarly() {
    // Casting to a reference throws if the manager is not the desktop one, so a wrong set-up fails
    // here and not later. The frame that follows lets the refusal reach its subscribers.
    dynamic_cast<platform::publisher::DesktopManager&>(*Ravelstone::manager()).closePlaceholder();
    run(0.25);
  }
  // Subscribed to a widget's claims: the kinds whose flights started and whose adverts were refused.
  void watch(BonusClaims& claims) {
    subscriptions_.push_back(claims.onFlightStart.subscribeScoped([this](Kind k) { flights.push_back(k); }));
    subscriptions_.push_back(
        claims.onAdvertRefused.subscribeScoped([this](Kind k) { refused.push_back(k); }));
  }

  std::vector<Kind> flights, refused;

 private:
  // Declared before runtime_, whose clock function reads it; members are built in this order, so
  // the time has a value by then.
  double seconds_ = 0;
  platform::Runtime runtime_{platform::Runtime::Options{[this] { return seconds_; }, false}};
  std::vector<platform::Subscription> subscriptions_;
};

TEST_F(BonusClaimsTest, AFreeClaimIsStoredAtTheTapAndCompletesOnceWhenItLands) {
  BonusClaims claims(false);
  watch(claims);
  ASSERT_TRUE(claims.claimFree(Kind::coins));
  EXPECT_EQ(flights, std::vector<Kind>{Kind::coins});
  EXPECT_EQ(claims.step(Kind::coins), Step::flying);
  EXPECT_FALSE(claims.claimFree(Kind::coins)) << "a second tap claims nothing";
  // The store already holds 10 + 2 = 12, while the balance on screen stays at 10 until the coins
  // land. Leaving the game in between loses nothing.
  EXPECT_EQ(QmPlayerPrefs::getMarketCurrency(), 12);
  EXPECT_EQ(CoinFlights::shownBalance(), 10);

  const std::optional<BonusClaims::Completion> landed = claims.land(Kind::coins);
  ASSERT_TRUE(landed);
  EXPECT_EQ(landed->before, 10);
  EXPECT_EQ(landed->after, 12);
  EXPECT_TRUE(landed->free);
  EXPECT_TRUE(landed->claimFreebie);
  EXPECT_EQ(CoinFlights::shownBalance(), 12);
  EXPECT_FALSE(claims.land(Kind::coins)) << "a claim completes exactly once";
  EXPECT_EQ(claims.step(Kind::coins), Step::idle);
  EXPECT_EQ(QmPlayerPrefs::getMarketCurrency(), 12);
}

TEST_F(BonusClaimsTest, HidingTheWidgetCompletesEveryFlightOnceAndLeavingItLosesNone) {
  auto claims = std::make_unique<BonusClaims>(false);
  claims->claimFree(Kind::hints);
  claims->claimFree(Kind::undos);
  const std::vector<BonusClaims::Completion> atHide = claims->landAll();
  ASSERT_EQ(atHide.size(), 2u);
  // Hints were claimed first but undos come first in the result, so the list does not follow the
  // order of the taps.
  EXPECT_EQ(atHide[0].kind, Kind::undos);
  EXPECT_EQ(atHide[1].kind, Kind::hints);
  EXPECT_FALSE(claims->land(Kind::hints)) << "the flight that lands later completes nothing";

  claims->claimFree(Kind::coins);
  // Destroying the widget has to land its open flight. The flights are counted outside the widget,
  // so the shown balance would otherwise stay at 10.
  claims.reset();
  EXPECT_EQ(CoinFlights::inFlight(), 0);
  EXPECT_EQ(CoinFlights::shownBalance(), 12);
}

TEST_F(BonusClaimsTest, AnAdvertWatchedToTheEndGrantsItsAmountAndOneClosedEarlyGivesTheButtonBack) {
  BonusClaims claims(false);
  watch(claims);
  claims.claimFree(Kind::hints);
  claims.land(Kind::hints);
  EXPECT_EQ(claims.state(Kind::hints), State::claimed) << "no advert loaded yet";
  EXPECT_FALSE(claims.claimWithAdvert(Kind::hints));
  run(2.5);
  ASSERT_EQ(claims.state(Kind::hints), State::adclaim);
  EXPECT_FALSE(claims.claimWithAdvert(Kind::coins)) << "the free coins come first";

  ASSERT_TRUE(claims.claimWithAdvert(Kind::hints));
  EXPECT_EQ(claims.step(Kind::hints), Step::waitingForAdvert);
  EXPECT_FALSE(claims.claimWithAdvert(Kind::hints));
  run(1);
  closeAdvertEarly();
  EXPECT_EQ(refused, std::vector<Kind>{Kind::hints});
  EXPECT_EQ(claims.step(Kind::hints), Step::idle) << "the advert button is back";
  // Just the hint of the free claim: the advert closed early paid nothing and was not counted as
  // seen.
  EXPECT_EQ(QmPlayerPrefs::getNumHints(), 1);
  EXPECT_EQ(QmPlayerPrefs::getNumAdSeen(), 0);

  run(2.5);
  ASSERT_TRUE(claims.claimWithAdvert(Kind::hints));
  // Long enough for the advert to play to its end, after which 1 + 3 = 4 hints are stored.
  run(5.5);
  // One entry is from the free claim and one from the finished advert; the refused one started no
  // flight.
  EXPECT_EQ(flights, (std::vector<Kind>{Kind::hints, Kind::hints}));
  EXPECT_EQ(QmPlayerPrefs::getNumHints(), 4);
  EXPECT_EQ(QmPlayerPrefs::getNumAdSeen(), 1);
  const std::optional<BonusClaims::Completion> landed = claims.land(Kind::hints);
  ASSERT_TRUE(landed);
  EXPECT_FALSE(landed->free);
  EXPECT_FALSE(landed->claimFreebie) << "only coins count an advert claim as a freebie";
}

TEST_F(BonusClaimsTest, AnAdvertThatEndsAfterItsWidgetIsGoneIsStillGrantedOnce) {
  // Marks the free coins as used up, since an advert claim for coins is refused while they are
  // still there.
  QmPlayerPrefs::setDailyClaimCoin(false);
  run(2.5);
  {
    BonusClaims shop(true);
    // The widget is destroyed at the end of this block, with its advert still playing.
    ASSERT_TRUE(shop.claimWithAdvert(Kind::coins));
  }
  run(5.5);
  // 10 + 5 = 15, paid once. No widget is left to call land(), so the shown balance has to reach 15
  // without it.
  EXPECT_EQ(QmPlayerPrefs::getMarketCurrency(), 15);
  EXPECT_EQ(CoinFlights::shownBalance(), 15) << "nothing is left flying";
  EXPECT_EQ(QmPlayerPrefs::getNumAdSeen(), 1);
}

}  // namespace
