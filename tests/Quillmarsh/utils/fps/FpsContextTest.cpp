/*
 * Checks a shared list of frame-rate requests in which the latest entry that asks for a rate
 * decides the runtime's target. Adding and removing both set the rate anew, and with no request
 * left it returns to 30. The list holds plain pointers and belongs to the whole process, so the
 * fixture empties it before and after a test. Besides bare requests, the tests use the component
 * form, which registers when enabled and when its screen is shown, and a runtime that quits while
 * a request is still listed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Quillmarsh/utils/fps/FpsContext.h"
#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Runtime.h"

namespace {

struct Request : IFpsContext {
  explicit Request(int asked) : fps(asked) {}
  int GetFps() override {
    // Runs in the middle of a query, which lets a test change the list while it is being asked.
    if (whileAsked) whileAsked();
    return fps;
  }
  int fps;
  std::function<void()> whileAsked;
};

class Screen : public platform::Clonable<Screen, Chess::UI::Abstractions::SceneCanvasUI> {};

class FpsContextTest : public ::testing::Test {
 protected:
  void SetUp() override { FpsContext::Instance().clear(); }
  void TearDown() override { FpsContext::Instance().clear(); }
  int rate() { return runtime_.time().targetFrameRate(); }

  // Declared before the runtime, whose time source reads it through the captured this.
  double clock_ = 0;
  platform::Runtime runtime_{platform::Runtime::Options{[this] { return clock_; }, false}};
  platform::Scene& scene_ = runtime_.createScene("Frames");
};

// Each step: add (+) or remove (-) a request, then the frame rate expected.
TEST_F(FpsContextTest, TheRequestRegisteredLastThatIsStillRegisteredWins) {
  Request r60(60), r120(120), r30(30), r0(0), r200(200);
  struct Step {
    char op;
    Request* request;
    int expected;
  };
  // The steps build on each other, so the order matters. With r120 and then r30 listed, 30 wins as
  // the later one; removing r30 brings 120 back. A request for 0 is passed over in favour of the
  // one before it, and 200 comes out as 120.
  const std::vector<Step> steps{
      {'+', &r60, 60},   {'+', &r120, 120}, {'-', &r120, 60}, {'-', &r60, 30},   // higher then back down
      {'+', &r120, 120}, {'+', &r30, 30},   {'-', &r30, 120}, {'-', &r120, 30},  // a lower one also wins
      {'+', &r60, 60},   {'+', &r0, 60},    {'-', &r0, 60},   {'-', &r60, 30},   // 0 leaves the rate
      {'+', &r200, 120}, {'-', &r200, 30},                                       // capped by the platform
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    if (step.op == '+') {
      FpsContext::addFpsContext(step.request);
    } else {
      FpsContext::removeFpsContext(step.request);
    }
    EXPECT_EQ(rate(), step.expected) << "step " << i;
  }
  EXPECT_TRUE(FpsContext::Instance().empty());
}

TEST_F(FpsContextTest, RegisteringTwiceAndRemovingOnceRemovesBothEntries) {
  Request r60(60), r90(90);
  FpsContext::addFpsContext(&r60);
  FpsContext::addFpsContext(&r90);
  FpsContext::addFpsContext(&r90);
  FpsContext::removeFpsContext(&r90);
  // r90 was listed twice, and the single removal took both entries, leaving r60 to decide.
  EXPECT_EQ(FpsContext::Instance(), std::vector<IFpsContext*>{&r60});
  EXPECT_EQ(rate(), 60);
}

TEST_F(FpsContextTest, ARequestMayLeaveOrRegisterWhileTheListIsAsked) {
  Request leaving(90), stays(45), late(50);
  Request asker(60);
  FpsContext::addFpsContext(&stays);
  FpsContext::addFpsContext(&asker);
  FpsContext::addFpsContext(&leaving);
  bool asked = false;
  asker.whileAsked = [&] {
    // Adding and removing inside the callback query the list again and come back here. The
    // exchange lets the body run once and ends that recursion.
    if (std::exchange(asked, true)) return;
    FpsContext::removeFpsContext(&leaving);
    FpsContext::addFpsContext(&late);
  };
  FpsContext::updateMaxFpsContext();
  // The removed request is gone and the late one stands last, so its 50 decides although it joined
  // during the query.
  EXPECT_EQ(FpsContext::Instance(), (std::vector<IFpsContext*>{&stays, &asker, &late}));
  EXPECT_EQ(rate(), 50);
}

TEST_F(FpsContextTest, TheComponentRequestsWhileEnabledAndWhileItsScreenIsShown) {
  platform::GameObject& object = scene_.createRoot("Screen");
  Screen& screen = object.addComponent<Screen>();
  screen.OnValidate();
  FpsContext& context = object.addChild("Animator").addComponent<FpsContext>();
  context.fps = 90;
  // The component registered when it was added, before its fps was set, so the list has to be
  // asked again to see the 90.
  FpsContext::updateMaxFpsContext();
  EXPECT_EQ(rate(), 90);  // enabled
  screen.Show();
  // One entry comes from being enabled and a second from the screen being shown.
  EXPECT_EQ(FpsContext::Instance().size(), 2u);
  screen.Hide();  // one removal takes out both entries
  EXPECT_TRUE(FpsContext::Instance().empty());
  EXPECT_EQ(rate(), 30);  // nothing asks any more: the default
  screen.Show();
  // Destroying the object while its screen is shown must take its entry out, or the list would
  // keep a dangling pointer.
  runtime_.destroyImmediate(object);
  EXPECT_TRUE(FpsContext::Instance().empty());
}

TEST_F(FpsContextTest, ACopyOfATemplateRequestsForItself) {
  platform::GameObject& original = scene_.createRoot("Template");
  FpsContext& context = original.addComponent<FpsContext>();
  context.fps = 75;
  // Switching the template off withdraws its own request. The copy is made inactive as well and
  // registers once it is switched on, with the copied fps of 75.
  original.setActive(false);
  platform::GameObject& copy = platform::instantiate(original, nullptr);
  copy.setActive(true);
  EXPECT_EQ(FpsContext::Instance(), std::vector<IFpsContext*>{copy.getComponent<FpsContext>()});
  EXPECT_EQ(rate(), 75);
}

TEST_F(FpsContextTest, RequestsLeavingDuringShutdownChangeNothing) {
  Request r60(60);
  {
    platform::Runtime app(platform::Runtime::Options{[] { return 0.0; }, false});
    // Ties the list to this runtime, so that requests set its rate and its quitting is noticed.
    FpsContext::hookApplication(app);
    app.registerScene("Empty", [](platform::Scene&) {});
    ASSERT_TRUE(app.loadScene("Empty"));
    FpsContext::addFpsContext(&r60);
    EXPECT_EQ(app.time().targetFrameRate(), 60);
  }  // quits
  Request r90(90);
  FpsContext::addFpsContext(&r90);
  // After the quit a new request is not passed on to the fixture's runtime, which keeps its 30.
  EXPECT_EQ(rate(), 30);
  FpsContext::Instance().clear();
  platform::Runtime next(platform::Runtime::Options{[] { return 0.0; }, false});
  // Hooking a fresh runtime puts the list back to work, and the same request now takes effect.
  FpsContext::hookApplication(next);
  next.registerScene("Empty", [](platform::Scene&) {});
  ASSERT_TRUE(next.loadScene("Empty"));
  FpsContext::addFpsContext(&r90);
  EXPECT_EQ(next.time().targetFrameRate(), 90);
}

}  // namespace
