#include <cstdlib>
#include <fstream>

#include "../platform/TempFolder.h"
#include "BridgeTestSupport.h"
#include "QmSingleton.h"
#include "Quillmarsh/config/RemoteControlParser.h"
#include "platform/publisher/DesktopManager.h"

namespace {

// The bridge driven by the desktop stand-in, as the app runs it.
class StandInTest : public BridgeTest {
 protected:
  void SetUp() override {
    Ravelstone::setServicesFactory([this](platform::Runtime& r) {
      return platform::publisher::createDesktopServices(r, folder, "RVSManager");
    });
  }
  // The bridge ends first. Environment variables belong to the whole process, so leaving them set
  // would change the tests that run afterwards.
  void TearDown() override {
    BridgeTest::TearDown();
    unsetenv("CHESS_PUBLISHER_STANDIN");
    unsetenv("CHESS_ADVERT_PLACEHOLDER");
  }
  // The start-up's configuration callback.
  static void fillState(const std::string& json) {
    QmSingleton::Instance().setRemoteConfigs(RemoteControlParser::ParseDefautValues(json));
  }
  // Advances in steps of 0.25, which a double holds exactly: run(2.5) is ten frames.
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 0.25) frame(0.25);
  }
  // Needs an initialised bridge that has a manager, as the pointer is dereferenced; a manager of
  // another type makes the cast throw.
  platform::publisher::DesktopManager& standIn() {
    return dynamic_cast<platform::publisher::DesktopManager&>(*Ravelstone::manager());
  }

  // Must stay above folder, which is a reference to a path obtained from it.
  platform::testing::TempFolder testFolder;
  const std::filesystem::path& folder = testFolder.path();
};

TEST_F(StandInTest, RemoteConfigurationCallbackFillsTheStateObject) {
  // The temporary stream closes at the end of the statement, so the file is complete before
  // Initialize.
  std::ofstream(folder / "remote-config.json") << R"({"DRAW_TURNS":"80","Unknown":"1"})";
  Ravelstone::Initialize(fillState);
  EXPECT_EQ(QmSingleton::GetConfigParam(ParameterKey::DRAW_TURNS, "50"), "50")
      << "it arrives at a frame boundary";
  frame();
  EXPECT_EQ(QmSingleton::GetConfigParam(ParameterKey::DRAW_TURNS, "50"), "80");
}

TEST_F(StandInTest, TheDesktopShowsNoAdvertAndOffersNoRewardedOne) {
  Ravelstone::Initialize(fillState);
  run(10);
  EXPECT_FALSE(Ravelstone::RewardedAvailable());
  Ravelstone::ShowInterstitial();
  frame();
  EXPECT_FALSE(standIn().placeholder());
}

TEST_F(StandInTest, RewardedAdvertCompletesOrIsClosedEarlyWithTheDevelopersPlaceholder) {
  setenv("CHESS_ADVERT_PLACEHOLDER", "on", 1);
  Ravelstone::Initialize(fillState);
  EXPECT_FALSE(Ravelstone::RewardedAvailable());
  // The advert is not there at the start, but 2.5 seconds are enough for it to load.
  run(2.5);
  ASSERT_TRUE(Ravelstone::RewardedAvailable());
  std::vector<bool> results;
  Ravelstone::PlayRewarded([&](bool success) { results.push_back(success); }, "hint");
  // After 4 seconds the advert is still playing; by 5.5 it has ended by itself and reported true.
  run(4);
  EXPECT_TRUE(Ravelstone::RewardedPlaying());
  run(1.5);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(Ravelstone::RewardedPlaying());

  run(2.5);
  ASSERT_TRUE(Ravelstone::RewardedAvailable());
  Ravelstone::PlayRewarded([&](bool success) { results.push_back(success); }, "undo");
  run(1);
  // Closed after one second, well before its end, so the listener gets false. The frame that
  // follows lets the result arrive.
  standIn().closePlaceholder();
  frame();
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(StandInTest, EventsGoToTheJournalAndScreenQueriesAreAnswered) {
  Ravelstone::Initialize(fillState);
  Ravelstone::LogFirebaseEvent("first_stalemate");
  Ravelstone::GameAnalyticsDesign("loading_end", 2.5f);
  // Read while the bridge is still running, so events must reach the file when they are sent and
  // not at shutdown. Each line is one JSON object.
  std::ifstream journal(folder / "analytics-journal.jsonl");
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(journal, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "first_stalemate");
  EXPECT_EQ(lines[1]["design"], "loading_end");
  EXPECT_EQ(Ravelstone::GetHeightBannerPx(), 0);
  Ravelstone::setScreen([] { return Ravelstone::Screen{800, 600, {0, 0, 800, 600}}; });
  EXPECT_EQ(Ravelstone::GetSafeArea(), (Ravelstone::Rect{0, 0, 800, 600}));
}

TEST_F(StandInTest, TheSettingTurnsTheStandInOff) {
  setenv("CHESS_PUBLISHER_STANDIN", "off", 1);
  std::ofstream(folder / "remote-config.json") << R"({"DRAW_TURNS":"99"})";
  Ravelstone::Initialize(fillState);
  run(3);
  EXPECT_EQ(Ravelstone::manager(), nullptr);
  EXPECT_EQ(Ravelstone::GetDensityDPI(), -1);
  EXPECT_FALSE(Ravelstone::RewardedAvailable());
  // The state object is a singleton shared by the process and may hold a value from another test,
  // so this only rules out the 99 from the file.
  EXPECT_NE(QmSingleton::GetConfigParam(ParameterKey::DRAW_TURNS, "50"), "99");
}

}  // namespace
