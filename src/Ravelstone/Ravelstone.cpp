/*
 * Forwards the game's calls to the publisher's SDK by method name and passes the SDK's results
 * back to the callbacks the game registered. One BridgeState, reached through bridge(), holds
 * those callbacks, the SDK manager, the analytics object and two replaceable sources: the services
 * factory and the screen function. Initialize creates the receiver object and then the services;
 * after that, requests leave through the manager, and results come back through functions such as
 * OnRewardedFinished and tokenArrived. Shutdown undoes this but keeps the two sources, so
 * Initialize can run again.
 */
#include "Ravelstone/Ravelstone.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "Ravelstone/RVSManager.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Log.h"
#include "platform/scene/Runtime.h"

namespace {

using platform::publisher::Argument;

// Declared ahead because BridgeState uses it as the initial factory, while its body needs
// bridge(), which can only follow BridgeState.
platform::publisher::Services defaultServices(platform::Runtime& runtime);

// Each single callback is one slot, so registering again replaces the earlier one. The default
// values describe the bridge before Initialize, and Shutdown returns to them by assigning a fresh
// BridgeState.
struct BridgeState {
  Ravelstone::OnRewardedCompleted onRewardedCompleted;
  Ravelstone::OnRewardedReady onRewardedReady;
  Ravelstone::OnNotificationToken onNotificationToken;
  Ravelstone::OnRemoteConfigInitiated onRemoteConfigInitiated;
  Ravelstone::OnCountryCodeReady onCountryCodeReady;
  // Unlike the slots above, this list grows with each addOnAdRevenue, duplicates included, until
  // Shutdown empties it.
  std::vector<Ravelstone::OnAdRevenue> onAdRevenue;
  bool isInitialized = false;
  std::unique_ptr<platform::publisher::Manager> manager;
  std::unique_ptr<platform::publisher::Analytics> analytics;
  Ravelstone::ServicesFactory factory = defaultServices;
  std::function<Ravelstone::Screen()> screen = [] { return Ravelstone::Screen{}; };
};

// The state is built on first use, so setServicesFactory and setScreen work before Initialize.
BridgeState& bridge() {
  static BridgeState state;
  return state;
}

// The density lambda reads the screen function when it is called, so a later setScreen is picked
// up. Rounding is to the nearest integer: 159.6 gives 160.
platform::publisher::Services defaultServices(platform::Runtime& runtime) {
  return platform::publisher::createDesktopServices(
      runtime, platform::DataFolder::path(), std::string(RVSManager::kObjectName),
      [] { return static_cast<int32_t>(std::lround(bridge().screen().densityDpi)); });
}

// A call made without a manager is dropped, not queued for a later Initialize.
void callManager(std::string_view method, const std::vector<Argument>& arguments = {}) {
  if (bridge().manager) bridge().manager->call(method, arguments);
}

// Accepts text only if all of it is one decimal int32_t. "12" and "-3" pass; "12a" stops before
// its end, "+3" and " 3" do not start a number, and "2147483648" is out of range, so all four give
// none.
std::optional<int32_t> strictInt(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Empty parts are kept, so the part count is always one more than the separator count: "a//b"
// gives three parts and an empty text gives one. The views point into the given text, which must
// outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t slash = text.find(separator); slash != std::string_view::npos;
       slash = text.find(separator, start)) {
    parts.push_back(text.substr(start, slash - start));
    start = slash + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

// The factory is read only in Initialize, so a change made while the bridge runs waits for the
// Initialize after a Shutdown.
void Ravelstone::setServicesFactory(ServicesFactory factory) {
  bridge().factory = factory ? std::move(factory) : defaultServices;
}
// The function must be callable, as it is invoked without a test. It is asked again at each use,
// so it can follow a resized screen.
void Ravelstone::setScreen(std::function<Screen()> screen) {
  bridge().screen = std::move(screen);
}

// A second call before Shutdown returns before its callback is stored, so the first callback stays
// in force.
void Ravelstone::Initialize(OnRemoteConfigInitiated callback) {
  BridgeState& state = bridge();
  if (state.isInitialized) return;
  state.onRemoteConfigInitiated = std::move(callback);
  state.isInitialized = true;

  platform::Runtime& runtime = platform::Runtime::current();
  // The receiver is created before the services, so their messages have a target from the start.
  platform::GameObject& receiverObject =
      runtime.persistentScene().createRoot(std::string(RVSManager::kObjectName));
  receiverObject.addComponent<RVSManager>();

  if (state.factory) {
    platform::publisher::Services services = state.factory(runtime);
    state.manager = std::move(services.manager);
    state.analytics = std::move(services.analytics);
  }
}

void Ravelstone::Initialize() {
  Initialize(nullptr);
}

// The receiver goes first, while the manager and analytics it may use still exist; only then are
// those released.
void Ravelstone::Shutdown() {
  BridgeState& state = bridge();
  if (RVSManager::instance != nullptr) {
    platform::GameObject& object = RVSManager::instance->gameObject();
    if (platform::Runtime* runtime = platform::Runtime::currentOrNull()) runtime->destroyImmediate(object);
    // The other functions test this pointer, so once it is null they treat the receiver as absent.
    RVSManager::instance = nullptr;
  }
  state.manager.reset();
  state.analytics.reset();
  // Both sources are set aside because the assignment below would put the defaults in their place.
  ServicesFactory factory = std::move(state.factory);
  std::function<Screen()> screen = std::move(state.screen);
  state = BridgeState{};
  state.factory = std::move(factory);
  state.screen = std::move(screen);
}

platform::publisher::Manager* Ravelstone::manager() {
  return bridge().manager.get();
}
platform::publisher::Analytics* Ravelstone::analytics() {
  return bridge().analytics.get();
}

int32_t Ravelstone::GetDensityDPI() {
  return manager() ? manager()->callInt("GetDensityDPI") : -1;
}
int32_t Ravelstone::GetHeightBannerPx() {
  return manager() ? manager()->callInt("GetHeightBannerPx") : -1;
}

// For "80/40/0/0" on a 1080 by 1920 screen the result is x 0, y 40, width 1080 and height 1800.
std::optional<Ravelstone::Rect> Ravelstone::safeAreaFromInsets(std::string_view answer, int32_t screenWidth,
                                                               int32_t screenHeight) {
  const std::vector<std::string_view> parts = split(answer, '/');
  if (parts.size() != 4) return std::nullopt;
  int32_t insets[4];  // top, bottom, left, right
  for (size_t i = 0; i < 4; ++i) {
    const std::optional<int32_t> inset = strictInt(parts[i]);
    if (!inset || *inset < 0) return std::nullopt;
    insets[i] = *inset;
  }
  // The subtraction is done in 64 bits because two insets near the int32_t maximum would overflow
  // 32 bits before the test below could reject them.
  const int64_t width = int64_t{screenWidth} - insets[2] - insets[3];
  const int64_t height = int64_t{screenHeight} - insets[0] - insets[1];
  if (width <= 0 || height <= 0) return std::nullopt;
  // The origin is at the bottom left, so y is the bottom inset; the top inset only reduces the
  // height.
  return Rect{static_cast<float>(insets[2]), static_cast<float>(insets[1]), static_cast<float>(width),
              static_cast<float>(height)};
}

// The screen's own area is the fallback in three cases: no manager, an empty answer and a
// malformed one. Only the last is logged.
Ravelstone::Rect Ravelstone::GetSafeArea() {
  const Screen screen = bridge().screen();
  if (!manager()) return screen.safeArea;
  const std::string answer = manager()->callString("GetSafeArea");
  if (answer.empty()) return screen.safeArea;
  if (const std::optional<Rect> area = safeAreaFromInsets(answer, screen.width, screen.height)) return *area;
  platform::logWarning("The safe area \"" + answer + "\" is not four insets that fit the screen");
  return screen.safeArea;
}

// Computed from the screen alone, without asking the SDK, as 200 pixels for each 1920 of height: a
// height of 2400 gives 250.
float Ravelstone::GetBannerHeight() {
  return static_cast<float>(bridge().screen().height) * 200.0f / 1920.0f;
}

void Ravelstone::ShowInterstitial() {
  callManager("ShowInterstitial");
}
void Ravelstone::ShowMREC() {
  callManager("ShowMREC");
}

// The flag is cleared here at once, so IsMRECLoaded answers false without waiting for the SDK.
void Ravelstone::HideMREC() {
  if (RVSManager::instance) RVSManager::instance->mRecLoaded = false;
  callManager("HideMREC");
}

bool Ravelstone::IsMRECLoaded() {
  return RVSManager::instance && RVSManager::instance->mRecLoaded;
}

// The callback and the receiver's state are set before the SDK is called, so a result that comes
// back during the call finds both ready. A callback from an earlier PlayRewarded is replaced.
void Ravelstone::PlayRewarded(OnRewardedCompleted callback, const std::string& placement) {
  bridge().onRewardedCompleted = std::move(callback);
  if (RVSManager::instance) RVSManager::instance->RewardedStarted();
  callManager("ShowRewarded", {placement});
}

void Ravelstone::PlayRewarded(OnRewardedCompleted callback) {
  bridge().onRewardedCompleted = std::move(callback);
  if (RVSManager::instance) RVSManager::instance->RewardedStarted();
  callManager("ShowRewarded");
}

bool Ravelstone::RewardedAvailable() {
  return RVSManager::instance && RVSManager::instance->RewardedAvailable();
}
bool Ravelstone::RewardedPlaying() {
  return RVSManager::instance && RVSManager::instance->RewardedIsPlaying();
}

void Ravelstone::LogFirebaseEvent(const std::string& eventName) {
  callManager("LogFirebaseEvent", {eventName});
}
void Ravelstone::SetFirebaseUserProperty(const std::string& property, const std::string& value) {
  callManager("SetFirebaseUserProperty", {property, value});
}
void Ravelstone::ShowNativeReview() {
  callManager("ShowNativeReview");
}

// The listener is stored before the request for the same reason as in PlayRewarded.
void Ravelstone::GetNotificationToken(OnNotificationToken callback) {
  bridge().onNotificationToken = std::move(callback);
  callManager("GetFCMToken");
}

void Ravelstone::FBDeepLinkCallback(const std::string& data) {
  callManager("FBDeferredAppLink", {data});
}
void Ravelstone::Vibrate(int32_t ms) {
  callManager("Vibrate", {ms});
}
void Ravelstone::ShowBanner() {
  callManager("ShowBanner");
}
void Ravelstone::HideBanner() {
  callManager("HideBanner");
}
void Ravelstone::PutBannerOnTop() {
  callManager("PutBannerOnTop");
}
void Ravelstone::ReachLevel(int32_t level) {
  callManager("ReachLevel", {level});
}

void Ravelstone::GetRequest(const std::string& url) {
  if (RVSManager::instance) RVSManager::instance->GetRequest(url);
}

// Only registers the listener and sends no request; countryCodeArrived calls it when a code comes
// in.
void Ravelstone::GetCountryCode(OnCountryCodeReady callback) {
  bridge().onCountryCodeReady = std::move(callback);
}

void Ravelstone::GetFirestoreData(const std::string&, const std::string&, OnFirestoreCallback callback) {
  if (callback) callback(R"({"id":"12"})");
}

// Needs both the receiver and the analytics object, so events sent before Initialize or after
// Shutdown are dropped.
void Ravelstone::GameAnalyticsDesign(const std::string& eventName, float eventValue) {
  if (RVSManager::instance && analytics()) analytics()->design(eventName, eventValue);
}

void Ravelstone::GameAnalyticsWarning(const std::string& msg) {
  if (RVSManager::instance && analytics()) analytics()->warning(msg);
}

// Goes through the receiver, which sends the event after a delay, instead of to the analytics
// object directly.
void Ravelstone::GameAnalyticsProgression(ProgressionStatus status, const std::string& progression01,
                                          const std::string& progression02, const std::string& progression03,
                                          int32_t score) {
  if (RVSManager::instance) {
    RVSManager::instance->GameAnalyticsProgression(status, progression01, progression02, progression03,
                                                   score);
  }
}

void Ravelstone::GameAnalyticsBusiness(const std::string&, int32_t, const std::string&, const std::string&,
                                       const std::string&) {}
void Ravelstone::RegisterFCM() {}

// The callback stays stored, so it runs for each configuration that arrives, not just the first.
void Ravelstone::SetRemoteConfigJson(const std::string& json) {
  if (bridge().onRemoteConfigInitiated) bridge().onRemoteConfigInitiated(json);
}

void Ravelstone::OnRewardedFinished(bool status) {
  if (bridge().onRewardedCompleted) bridge().onRewardedCompleted(status);
}

void Ravelstone::OnRewardedLoaded() {
  if (bridge().onRewardedReady) bridge().onRewardedReady();
}

void Ravelstone::addOnAdRevenue(OnAdRevenue listener) {
  bridge().onAdRevenue.push_back(std::move(listener));
}

void Ravelstone::countryCodeArrived(const std::string& countryCode) {
  if (bridge().onCountryCodeReady) bridge().onCountryCodeReady(countryCode);
}

void Ravelstone::tokenArrived(const std::string& token) {
  if (bridge().onNotificationToken) bridge().onNotificationToken(token);
}

// "banner/12" gives "banner" and 12, while "banner/1.5" and "banner/12/3" give none. An empty
// format and a negative revenue pass here; adRevenueArrived filters the revenue.
std::optional<std::pair<std::string, int32_t>> Ravelstone::parseAdRevenue(std::string_view addata) {
  const std::vector<std::string_view> parts = split(addata, '/');
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int32_t> revenue = strictInt(parts[1]);
  if (!revenue) return std::nullopt;
  return std::pair{std::string(parts[0]), *revenue};
}

void Ravelstone::adRevenueArrived(std::string_view addata) {
  if (bridge().onAdRevenue.empty()) return;
  const auto revenue = parseAdRevenue(addata);
  if (!revenue || revenue->second <= 0) return;
  // The loop runs over a copy because a listener may call addOnAdRevenue, and growing the original
  // list would invalidate the iteration. A listener added this way hears the next event first.
  const std::vector<OnAdRevenue> listeners = bridge().onAdRevenue;
  for (const OnAdRevenue& listener : listeners) {
    if (listener) listener(revenue->first, revenue->second);
  }
}
