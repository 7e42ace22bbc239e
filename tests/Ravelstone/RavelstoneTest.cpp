/*
 * Tests the static Ravelstone functions in both directions: calls going out to the manager and
 * analytics, and messages coming back through the RVSManager receiver to listeners. Tests that
 * need services install a factory first and then call Initialize; incoming messages are posted and
 * take effect in the frame that follows. The remaining cases cover absent services, malformed
 * answers and the rules that depend on frames or game time.
 */
#include "BridgeTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

TEST_F(BridgeTest, EveryCallReachesTheManagerByItsMethodName) {
  useFakes();
  Ravelstone::Initialize();
  const struct {
    std::function<void()> operation;
    const char* expected;
  } cases[] = {
      {[] { Ravelstone::ShowInterstitial(); }, "ShowInterstitial"},
      {[] { Ravelstone::ShowMREC(); }, "ShowMREC"},
      {[] { Ravelstone::HideMREC(); }, "HideMREC"},
      {[] { Ravelstone::PlayRewarded([](bool) {}, "stalemate_undo"); }, "ShowRewarded stalemate_undo"},
      {[] { Ravelstone::PlayRewarded([](bool) {}); }, "ShowRewarded"},
      {[] { Ravelstone::LogFirebaseEvent("first_puzzle_completed"); },
       "LogFirebaseEvent first_puzzle_completed"},
      {[] { Ravelstone::SetFirebaseUserProperty("elo", "1200"); }, "SetFirebaseUserProperty elo 1200"},
      {[] { Ravelstone::ShowNativeReview(); }, "ShowNativeReview"},
      {[] { Ravelstone::GetNotificationToken([](const std::string&) {}); }, "GetFCMToken"},
      {[] { Ravelstone::FBDeepLinkCallback("data"); }, "FBDeferredAppLink data"},
      {[] { Ravelstone::Vibrate(30); }, "Vibrate 30"},
      {[] { Ravelstone::ShowBanner(); }, "ShowBanner"},
      {[] { Ravelstone::HideBanner(); }, "HideBanner"},
      {[] { Ravelstone::PutBannerOnTop(); }, "PutBannerOnTop"},
      {[] { Ravelstone::ReachLevel(15); }, "ReachLevel 15"},
      {[] { Ravelstone::GetDensityDPI(); }, "GetDensityDPI"},
      {[] { Ravelstone::GetHeightBannerPx(); }, "GetHeightBannerPx"},
      {[] { Ravelstone::GameAnalyticsDesign("loading_end", 3); }, "design loading_end 3"},
      {[] { Ravelstone::GameAnalyticsWarning("unknown os"); }, "warning unknown os"},
  };
  // Each operation must leave exactly one line, and the first comparison also shows that
  // Initialize itself recorded nothing. Both PlayRewarded rows run with no advert loaded, the
  // second while the first is still playing, and the request goes out all the same. Without a
  // placement no argument is sent.
  for (const auto& c : cases) {
    c.operation();
    EXPECT_EQ(takeCalls(), Lines{c.expected});
  }
  EXPECT_EQ(Ravelstone::GetDensityDPI(), 42);
}

TEST_F(BridgeTest, WithoutTheManagerCallsDoNothingAndQueriesAnswerMinusOne) {
  // Run in two states that must behave alike: before Initialize, and after it with services that
  // hold no manager.
  const auto exercise = [] {
    Ravelstone::ShowInterstitial();
    Ravelstone::ReachLevel(5);
    Ravelstone::LogFirebaseEvent("x");
    Ravelstone::GameAnalyticsDesign("x", 1);
    EXPECT_EQ(Ravelstone::GetDensityDPI(), -1);
    EXPECT_EQ(Ravelstone::GetHeightBannerPx(), -1);
    EXPECT_EQ(Ravelstone::GetSafeArea(), (Ravelstone::Rect{1, 2, 3, 4}));
  };
  // The last four numbers are the platform's own safe area, which is the answer when no manager
  // can be asked.
  Ravelstone::setScreen([] { return Ravelstone::Screen{1080, 2400, {1, 2, 3, 4}}; });
  exercise();  // before initialisation: no receiver either
  EXPECT_FALSE(Ravelstone::RewardedAvailable());
  EXPECT_FALSE(Ravelstone::IsMRECLoaded());

  useNoManager();
  Ravelstone::Initialize();
  exercise();
  // The receiver exists even without a manager, so an advert can be reported as loaded here.
  message("OnRewardedLoaded");
  bool called = false;
  Ravelstone::PlayRewarded([&](bool) { called = true; }, "hint");
  frame();
  EXPECT_TRUE(Ravelstone::RewardedPlaying()) << "an advert asked for without the SDK never ends";
  EXPECT_FALSE(called);
  EXPECT_EQ(takeCalls(), Lines{});
}

// Of the four insets, the second becomes y and the third x. On a 1080 by 2400 screen "100/50/0/0"
// leaves a height of 2400 - 100 - 50 = 2250, and "0/0/30/40" a width of 1080 - 30 - 40 = 1010. An
// answer counts only with exactly four plain non-negative numbers that leave some of the screen;
// otherwise the platform's rectangle, all sevens here, is returned.
TEST_F(BridgeTest, SafeAreaFromTheInsetsTheManagerGives) {
  useFakes();
  Ravelstone::setScreen([] { return Ravelstone::Screen{1080, 2400, {7, 7, 7, 7}}; });
  Ravelstone::Initialize();
  const struct {
    const char* answer;
    Ravelstone::Rect expected;
  } cases[] = {
      {"100/50/0/0", {0, 50, 1080, 2250}},
      {"0/0/30/40", {30, 0, 1010, 2400}},
      {"", {7, 7, 7, 7}},          // no answer: the platform's
      {"100/50/0", {7, 7, 7, 7}},  // malformed answers: the platform's too
      {"100/50/0/0/0", {7, 7, 7, 7}},
      {"a/50/0/0", {7, 7, 7, 7}},
      {"100/ 50/0/0", {7, 7, 7, 7}},
      {"-1/0/0/0", {7, 7, 7, 7}},
      {"2400/1/0/0", {7, 7, 7, 7}},  // nothing left of the screen
      {"99999999999/0/0/0", {7, 7, 7, 7}},
  };
  for (const auto& c : cases) {
    // The manager is asked at every query and nothing is cached, so a new answer works without
    // another Initialize.
    fakeManager->safeArea = c.answer;
    EXPECT_EQ(Ravelstone::GetSafeArea(), c.expected) << c.answer;
  }
}

// The height follows the screen's height in proportion: 200 at 1920 gives 200 * 2400 / 1920 = 250.
// The bridge need not be initialised for this.
TEST_F(BridgeTest, BannerHeightScalesWithTheScreen) {
  Ravelstone::setScreen([] { return Ravelstone::Screen{1080, 1920, {}}; });
  EXPECT_FLOAT_EQ(Ravelstone::GetBannerHeight(), 200.0f);
  Ravelstone::setScreen([] { return Ravelstone::Screen{1080, 2400, {}}; });
  EXPECT_FLOAT_EQ(Ravelstone::GetBannerHeight(), 250.0f);
}

TEST_F(BridgeTest, ASecondInitializeChangesNothing) {
  useFakes();
  std::vector<std::string> seen;
  Ravelstone::Initialize([&](const std::string& json) { seen.push_back("first " + json); });
  // This callback is dropped, not added: the message below reaches the first one alone, and once.
  Ravelstone::Initialize([&](const std::string& json) { seen.push_back("second " + json); });
  message("RemoteConfigCallback", "{}");
  EXPECT_EQ(seen, Lines{"first {}"});
}

TEST_F(BridgeTest, ASecondReceiverDestroysItself) {
  useFakes();
  Ravelstone::Initialize();
  RVSManager* first = RVSManager::instance;
  platform::GameObject& other = runtime.createScene("Later").createRoot("Another");
  other.addComponent<RVSManager>();
  // Gives the second receiver a frame in which to remove itself.
  frame();
  EXPECT_EQ(RVSManager::instance, first);
  EXPECT_TRUE(runtime.createScene("Probe").rootObjects().empty());
  EXPECT_EQ(first->gameObject().name(), "RVSManager");
  // The receiver lives in the persistent scene, so creating other scenes does not take it away.
  EXPECT_EQ(first->gameObject().scene(), &runtime.persistentScene());
}

// The text must be a format, one slash and a whole positive number that fits 32 bits. "a/b/3"
// fails on its second slash and "rewarded/15.5" on the fraction. For a valid text the listeners
// run in the order they were added.
TEST_F(BridgeTest, RevenueReachesTheListenersOnlyWhenWellFormedAndPositive) {
  useFakes();
  Ravelstone::Initialize();
  message("OnAdRevenue", "banner/15");  // no listener yet: ignored
  std::vector<std::string> seen;
  Ravelstone::addOnAdRevenue([&](const std::string& format, int32_t revenue) {
    seen.push_back(format + "=" + std::to_string(revenue));
  });
  Ravelstone::addOnAdRevenue([&](const std::string& format, int32_t) { seen.push_back("second " + format); });
  for (const char* text : {"rewarded/15", "rewarded/0", "rewarded/-3", "rewarded/abc", "a/b/3", "rewarded/",
                           "rewarded/15.5", "rewarded/99999999999", "noslash", "interstitial/7"}) {
    message("OnAdRevenue", text);
  }
  EXPECT_EQ(seen, (Lines{"rewarded=15", "second rewarded", "interstitial=7", "second interstitial"}));
}

TEST_F(BridgeTest, MediumRectangleIsLoadedUntilHidden) {
  useFakes();
  Ravelstone::Initialize();
  EXPECT_FALSE(Ravelstone::IsMRECLoaded());
  message("OnMRECLoaded");
  EXPECT_TRUE(Ravelstone::IsMRECLoaded());
  // Hiding clears the loaded state at once, without waiting for a message; only the next
  // OnMRECLoaded sets it again.
  Ravelstone::HideMREC();
  EXPECT_FALSE(Ravelstone::IsMRECLoaded());
  message("OnMRECLoaded");
  EXPECT_TRUE(Ravelstone::IsMRECLoaded());
}

TEST_F(BridgeTest, TokenAndCountryArriveAtTheirListeners) {
  useFakes();
  Ravelstone::Initialize();
  message("FCMTokenCallback", "ignored");  // nobody asked yet
  std::vector<std::string> seen;
  Ravelstone::GetNotificationToken([&](const std::string& token) { seen.push_back("token " + token); });
  Ravelstone::GetCountryCode([&](const std::string& code) { seen.push_back("country " + code); });
  // An empty token is still an arrival and is passed on as it is.
  message("FCMTokenCallback", "");
  message("OnCountryCode", "FR");
  // A method name the receiver does not know is ignored and must not disturb later messages.
  message("NoSuchCallback", "x");
  // The listener is answered inside the call itself, as no message or frame follows before the
  // check.
  Ravelstone::GetFirestoreData("c", "d", [&](const std::string& json) { seen.push_back(json); });
  EXPECT_EQ(seen, (Lines{"token ", "country FR", R"({"id":"12"})"}));
}

TEST_F(BridgeTest, ProgressionGoesOutTwoSecondsOfGameTimeLater) {
  useFakes();
  Ravelstone::Initialize();
  frame();
  Ravelstone::GameAnalyticsProgression(Ravelstone::ProgressionStatus::Complete, "a", "b", "c", 9);
  // Seven steps of 0.25 make 1.75 seconds, still short of the delay. The next step brings the
  // total to 2.01, and the event goes out in that frame.
  for (int i = 0; i < 7; ++i) frame(0.25);
  EXPECT_EQ(takeCalls(), Lines{});
  frame(0.26);
  EXPECT_EQ(takeCalls(), Lines{"progression abc 9"});
}

// The second request in the same frame is swallowed. After a frame has run the next one passes,
// which makes two lines for three requests.
TEST_F(BridgeTest, BannerOnTopAtMostOnceAFrame) {
  useFakes();
  Ravelstone::Initialize();
  frame();
  RVSManager::instance->PutBannerOnTop();
  RVSManager::instance->PutBannerOnTop();
  frame();
  RVSManager::instance->PutBannerOnTop();
  EXPECT_EQ(takeCalls(), (Lines{"PutBannerOnTop", "PutBannerOnTop"}));
}

TEST_F(BridgeTest, BannerGoesOnTopWhenTheAppRegainsFocusOrResumes) {
  struct Case {
    const char* name;
    std::vector<bool> focus;   // focus events raised in one frame
    std::vector<bool> paused;  // pause events raised in the same frame
    size_t requests;
  };
  const std::vector<Case> cases{
      {"focus regained", {true}, {}, 1},
      {"resumed", {}, {false}, 1},
      {"focus lost", {false}, {}, 0},
      {"paused", {}, {true}, 0},
      {"focus regained and resumed in one frame", {true}, {false}, 1},
  };
  useFakes();
  Ravelstone::Initialize();
  frame();
  // Drops whatever the start and its first frame recorded, so the cases count their own requests
  // only.
  takeCalls();
  for (const Case& c : cases) {
    for (bool focused : c.focus) runtime.onFocusChanged().raise(focused);
    // The pause event carries true when the app pauses and false when it resumes, so here false is
    // the value that asks for the banner.
    for (bool paused : c.paused) runtime.onPauseChanged().raise(paused);
    // Builds as many copies of the line as the case expects, none for zero. Focus and resume
    // together give one because of the limit per frame.
    EXPECT_EQ(takeCalls(), Lines(c.requests, "PutBannerOnTop")) << c.name;
    // Opens a new frame, or the limit reached in this case would swallow the request of the next.
    frame();
  }
  Ravelstone::Shutdown();
  runtime.onFocusChanged().raise(true);
  EXPECT_EQ(takeCalls(), Lines{}) << "an ended bridge no longer listens";
}

}  // namespace
