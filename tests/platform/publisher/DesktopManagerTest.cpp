#include <gtest/gtest.h>

#include <fstream>

#include "../TempFolder.h"
#include "platform/io/Log.h"
#include "platform/publisher/DesktopManager.h"

namespace platform::publisher {
namespace {

// A stand-in with its files in a fresh folder and its messages written down in order.
class DesktopManagerTest : public ::testing::Test {
 protected:
  // Replaces any manager made before, so a reference returned by an earlier call must not be used
  // afterwards. The files in the folder stay, which lets a second manager find what was written in
  // between.
  DesktopManager& make(bool placeholderAdverts = true) {
    DesktopManager::Options options;
    options.placeholderAdverts = placeholderAdverts;
    options.remoteConfigFile = folder_ / "remote-config.json";
    options.journalFile = folder_ / "journal.jsonl";
    options.densityDpi = [] { return 144; };
    options.send = [this](std::string method, std::string text) {
      sent_.push_back(method + "(" + text + ")");
    };
    manager_.emplace(std::move(options));
    return *manager_;
  }
  std::vector<std::string> take() { return std::exchange(sent_, {}); }
  // Expects one complete JSON value per line. A broken line makes parse throw, which fails the
  // test.
  std::vector<nlohmann::json> journal() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(folder_ / "journal.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  // Must stay above folder_, which is bound to its path: members are initialised in the order of
  // declaration.
  testing::TempFolder testFolder_;
  const std::filesystem::path& folder_ = testFolder_.path();
  std::optional<DesktopManager> manager_;
  std::vector<std::string> sent_;
};

using Lines = std::vector<std::string>;

TEST_F(DesktopManagerTest, SendsTheRemoteConfigurationFileWhenThereIsOne) {
  make().start(0);
  EXPECT_EQ(take(), Lines{});
  // The temporary stream is closed at the end of this statement, so the text is in the file before
  // the next manager reads it.
  std::ofstream(folder_ / "remote-config.json") << R"({"QM_LOG":"0"})";
  make().start(0);
  EXPECT_EQ(take(), Lines{R"(RemoteConfigCallback({"QM_LOG":"0"}))"});
}

TEST_F(DesktopManagerTest, AFolderWhereTheRemoteConfigurationBelongsIsPassedOver) {
  std::filesystem::create_directory(folder_ / "remote-config.json");
  // Has to exist before start(), which is where the warning is logged.
  ScopedLogCapture log;
  make().start(0);
  EXPECT_EQ(take(), Lines{});
  EXPECT_TRUE(log.contains(LogLevel::Warning, "not a regular file"));
}

TEST_F(DesktopManagerTest, RewardedAdvertLoadsCompletesThenClosesAndLoadsAgain) {
  DesktopManager& manager = make();
  manager.start(10);
  // Loading takes 2 seconds, so an advert requested at 10 is ready at 12 and not at 11.9. Shown at
  // 12, it runs 5 seconds to 17, and the next one is ready 2 seconds later, at 19.
  manager.tick(11.9);
  EXPECT_EQ(take(), Lines{});
  manager.tick(12);
  EXPECT_EQ(take(), Lines{"OnRewardedLoaded()"});
  manager.call("ShowRewarded", {std::string("hint")});
  ASSERT_TRUE(manager.placeholder());
  EXPECT_TRUE(manager.placeholder()->rewarded);
  EXPECT_EQ(manager.placeholder()->placement, "hint");
  manager.tick(16.9);
  EXPECT_EQ(take(), Lines{});
  manager.tick(17);
  // Completed comes before Closed, so the reward is known by the time the advert is reported
  // closed.
  EXPECT_EQ(take(), (Lines{"OnRewardedCompleted()", "OnRewardedClosed()"}));
  EXPECT_FALSE(manager.placeholder());
  manager.tick(19);
  EXPECT_EQ(take(), Lines{"OnRewardedLoaded()"});
}

TEST_F(DesktopManagerTest, AnAdvertClosedEarlyOrNotLoadedEarnsNothingButEnds) {
  DesktopManager& manager = make();
  manager.start(0);
  // The request is answered with Closed at once, so a caller waiting for the advert's end is not
  // left hanging.
  manager.call("ShowRewarded", {std::string("undo")});  // nothing loaded yet
  EXPECT_EQ(take(), Lines{"OnRewardedClosed()"});
  manager.tick(2);
  take();
  manager.call("ShowRewarded", {std::string("undo")});
  // One of the five seconds has passed, so closing now sends Closed without Completed. The late
  // tick at 30 then brings one Loaded and nothing from the advert that was cut short.
  manager.tick(3);
  manager.closePlaceholder();
  EXPECT_EQ(take(), Lines{"OnRewardedClosed()"});
  manager.tick(30);
  EXPECT_EQ(take(), Lines{"OnRewardedLoaded()"});
}

TEST_F(DesktopManagerTest, InterstitialShowsItsPlaceholderSilently) {
  DesktopManager& manager = make();
  manager.start(0);
  manager.tick(2);
  // Drops the rewarded advert's Loaded message, so that the empty list at the end speaks for the
  // interstitial alone.
  take();
  manager.call("ShowInterstitial", {});
  ASSERT_TRUE(manager.placeholder());
  EXPECT_FALSE(manager.placeholder()->rewarded);
  manager.tick(7);
  EXPECT_FALSE(manager.placeholder());
  EXPECT_EQ(take(), Lines{});
}

TEST_F(DesktopManagerTest, WithoutThePlaceholderNoAdvertLoadsOrShows) {
  DesktopManager& manager = make(false);
  manager.start(0);
  manager.tick(60);
  EXPECT_EQ(take(), Lines{}) << "no rewarded advert loads";
  manager.call("ShowInterstitial", {});
  EXPECT_FALSE(manager.placeholder());
  manager.call("ShowRewarded", {std::string("hint")});
  EXPECT_FALSE(manager.placeholder());
  EXPECT_EQ(take(), Lines{"OnRewardedClosed()"}) << "a request still ends, unrewarded";
}

TEST_F(DesktopManagerTest, AnswersTheScreenQueriesAndTheToken) {
  DesktopManager& manager = make();
  EXPECT_EQ(manager.callInt("GetDensityDPI"), 144);
  EXPECT_EQ(manager.callInt("GetHeightBannerPx"), 0);
  EXPECT_EQ(manager.callString("GetSafeArea"), "0/0/0/0");
  manager.call("GetFCMToken", {});
  EXPECT_EQ(take(), Lines{"FCMTokenCallback()"});
  ScopedLogCapture log;
  // An unknown query gives -1 and a warning that contains its name.
  EXPECT_EQ(manager.callInt("Nothing"), -1);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "Nothing"));
}

TEST_F(DesktopManagerTest, EventsAndPropertiesGoToTheJournal) {
  DesktopManager& manager = make();
  manager.call("LogFirebaseEvent", {std::string("first_stalemate")});
  // The quotes and the line break must be escaped in the file. A raw line break would split the
  // entry in two and journal() could not parse it.
  manager.call("SetFirebaseUserProperty", {std::string("level"), std::string("say \"hi\"\n")});
  const auto lines = journal();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "first_stalemate");
  EXPECT_EQ(lines[1]["property"], "level");
  EXPECT_EQ(lines[1]["value"], "say \"hi\"\n");
  EXPECT_TRUE(lines[1]["time"].is_number_integer());
}

}  // namespace
}  // namespace platform::publisher
