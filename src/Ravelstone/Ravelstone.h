#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/publisher/DesktopServices.h"

namespace platform {
class Runtime;
}

// The one door to the publisher's SDK (adverts, analytics, push token, remote configuration, screen
// insets) and to the game-analytics service. Without the SDK's manager every call does nothing, integer
// queries answer -1 and the app runs without adverts. Main thread only.
class Ravelstone {
 public:
  using OnRewardedCompleted = std::function<void(bool success)>;
  using OnRewardedReady = std::function<void()>;
  using OnNotificationToken = std::function<void(const std::string& token)>;
  using OnRemoteConfigInitiated = std::function<void(const std::string& json)>;
  using OnCountryCodeReady = std::function<void(const std::string& countryCode)>;
  using OnAdRevenue = std::function<void(const std::string& format, int32_t revenue)>;
  using OnFirestoreCallback = std::function<void(const std::string& json)>;
  using ProgressionStatus = platform::publisher::Analytics::Progression;

  // A rectangle in pixels with its origin at the bottom left.
  struct Rect {
    float x, y, width, height;
    bool operator==(const Rect&) const = default;
  };
  struct Screen {
    int32_t width = 0, height = 0;
    Rect safeArea{0, 0, 0, 0};
    float densityDpi = 160;  // what the desktop stand-in reports as the screen density
  };

  // Where the SDKs and the screen facts come from: the desktop stand-ins of the data folder by default (none
  // given: the default again), fakes in tests.
  using ServicesFactory = std::function<platform::publisher::Services(platform::Runtime&)>;
  static void setServicesFactory(ServicesFactory factory);
  static void setScreen(std::function<Screen()> screen);

  static void Initialize(OnRemoteConfigInitiated callback);
  static void Initialize();
  // Ends the bridge: the receiver is destroyed, the SDKs released and the listeners cleared.
  static void Shutdown();

  static int32_t GetDensityDPI();
  static int32_t GetHeightBannerPx();
  static Rect GetSafeArea();
  static float GetBannerHeight();
  static void ShowInterstitial();
  static void ShowMREC();
  static void HideMREC();
  static bool IsMRECLoaded();
  static void PlayRewarded(OnRewardedCompleted callback, const std::string& placement);
  static void PlayRewarded(OnRewardedCompleted callback);
  static bool RewardedAvailable();
  static bool RewardedPlaying();
  static void LogFirebaseEvent(const std::string& eventName);
  static void SetFirebaseUserProperty(const std::string& property, const std::string& value);
  static void ShowNativeReview();
  static void GetNotificationToken(OnNotificationToken callback);
  static void FBDeepLinkCallback(const std::string& data);
  static void Vibrate(int32_t ms);
  static void ShowBanner();
  static void HideBanner();
  static void PutBannerOnTop();
  static void ReachLevel(int32_t level);
  // Fire and forget: the receiver sends the GET and ignores the answer. Nothing without the receiver.
  static void GetRequest(const std::string& url);
  static void GetCountryCode(OnCountryCodeReady callback);
  static void GetFirestoreData(const std::string& collectionName, const std::string& documentName,
                               OnFirestoreCallback callback);
  static void GameAnalyticsDesign(const std::string& eventName, float eventValue);
  static void GameAnalyticsWarning(const std::string& msg);
  static void GameAnalyticsProgression(ProgressionStatus status, const std::string& progression01,
                                       const std::string& progression02, const std::string& progression03,
                                       int32_t score);
  static void GameAnalyticsBusiness(const std::string& currency, int32_t cents, const std::string& productId,
                                    const std::string& cartType, const std::string& receipt);
  static void RegisterFCM();

  static void SetRemoteConfigJson(const std::string& json);
  static void OnRewardedFinished(bool status);
  static void OnRewardedLoaded();
  static void addOnAdRevenue(OnAdRevenue listener);

  // Used by the receiver.
  static void countryCodeArrived(const std::string& countryCode);
  static void tokenArrived(const std::string& token);
  static void adRevenueArrived(std::string_view addata);
  static platform::publisher::Manager* manager();
  static platform::publisher::Analytics* analytics();

  // The safe area from the SDK's answer "top/bottom/left/right": none unless it is four decimal integers
  // that leave a rectangle on the screen.
  static std::optional<Rect> safeAreaFromInsets(std::string_view answer, int32_t screenWidth,
                                                int32_t screenHeight);
  // The format and revenue of "format/revenue": none unless two parts with a decimal 32-bit integer.
  static std::optional<std::pair<std::string, int32_t>> parseAdRevenue(std::string_view addata);
};
