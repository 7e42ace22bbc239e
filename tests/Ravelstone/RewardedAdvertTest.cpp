/*
 * Follows rewarded adverts from loading to the listener's result. Messages report loaded,
 * completed and closed adverts, play asks for one, and results collects what the listeners were
 * told. The cases fix how many adverts can wait, which end notification counts, and what a
 * listener may do while it is being called.
 */
#include "BridgeTestSupport.h"

namespace {

// Results the rewarded listener received, in order.
class RewardedTest : public BridgeTest {
 protected:
  void SetUp() override {
    useFakes();
    Ravelstone::Initialize();
  }
  void play(const std::string& placement = "popup_bonus") {
    Ravelstone::PlayRewarded([this](bool success) { results.push_back(success); }, placement);
  }
  std::vector<bool> results;
};

// Three load messages fill two slots. Had the third counted, an advert would remain after the
// second play.
TEST_F(RewardedTest, TwoLoadedAdvertsLeaveOneAfterAPlay) {
  EXPECT_FALSE(Ravelstone::RewardedAvailable());
  message("OnRewardedLoaded");
  message("OnRewardedLoaded");
  message("OnRewardedLoaded");  // both slots full: nothing changes
  play();
  EXPECT_TRUE(Ravelstone::RewardedAvailable());
  EXPECT_TRUE(Ravelstone::RewardedPlaying());
  play();
  EXPECT_FALSE(Ravelstone::RewardedAvailable());
}

// Whichever notification comes first sets the result and ends the play. The second finds nothing
// playing, so results holds one entry, not two.
TEST_F(RewardedTest, TheFirstEndNotificationDecidesOnceInEitherOrder) {
  const struct {
    const char* first;
    const char* second;
    bool result;
  } cases[] = {{"OnRewardedCompleted", "OnRewardedClosed", true},
               {"OnRewardedClosed", "OnRewardedCompleted", false}};
  for (const auto& c : cases) {
    results.clear();
    message("OnRewardedLoaded");
    play();
    message(c.first);
    message(c.second);
    EXPECT_EQ(results, std::vector<bool>{c.result}) << c.first;
    EXPECT_FALSE(Ravelstone::RewardedPlaying());
  }
}

TEST_F(RewardedTest, AnEndWithNoAdvertPlayingCallsNothing) {
  message("OnRewardedCompleted");
  message("OnRewardedClosed");
  EXPECT_TRUE(results.empty());
}

// The finished play must be cleared before its listener runs. Clearing it afterwards would wipe
// out the play that the listener has just started, and the second completion would reach nobody.
TEST_F(RewardedTest, AListenerMayAskForTheNextAdvert) {
  message("OnRewardedLoaded");
  message("OnRewardedLoaded");
  Ravelstone::PlayRewarded(
      [this](bool success) {
        results.push_back(success);
        play("shop_coin");
      },
      "hint");
  message("OnRewardedCompleted");
  EXPECT_TRUE(Ravelstone::RewardedPlaying()) << "the next advert is playing";
  message("OnRewardedCompleted");
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"ShowRewarded hint", "ShowRewarded shop_coin"}));
}

}  // namespace
