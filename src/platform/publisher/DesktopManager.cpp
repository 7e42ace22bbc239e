/*
 * Answers publisher calls locally: adverts are simulated with timers, events go to a journal, and
 * replies go out as named messages through options_.send. Nothing advances by itself: start() sets
 * the clock and the first load times, and tick() must keep being called for adverts to load and
 * placeholders to end. Each kind of advert goes from loading to loaded to showing, and starts
 * loading again when its placeholder finishes.
 */
#include "platform/publisher/DesktopManager.h"

#include "platform/io/Files.h"
#include "platform/io/Log.h"

namespace platform::publisher {
namespace {

// A missing argument reads as empty text and an integer as its digits, so 7 gives "7".
std::string textArgument(const std::vector<Argument>& arguments, size_t index) {
  if (index >= arguments.size()) return "";
  if (const auto* text = std::get_if<std::string>(&arguments[index])) return *text;
  return std::to_string(std::get<int32_t>(arguments[index]));
}

}  // namespace

DesktopManager::DesktopManager(Options options)
    : options_(std::move(options)), journal_(options_.journalFile) {}

void DesktopManager::start(double nowSeconds) {
  now_ = nowSeconds;
  if (std::optional<std::string> config = readWholeFile(options_.remoteConfigFile))
    options_.send("RemoteConfigCallback", std::move(*config));
  // Without placeholders no load time is ever set, so no advert loads and show() ends rewarded
  // requests at once.
  if (!options_.placeholderAdverts) return;
  rewardedLoadsAt_ = now_ + options_.advertLoadSeconds;
  interstitialLoadsAt_ = now_ + options_.advertLoadSeconds;
}

void DesktopManager::tick(double nowSeconds) {
  now_ = nowSeconds;
  // Started at 10 with a load time of 2, the advert is loaded at the first tick at or after 12.
  if (rewardedLoadsAt_ && now_ >= *rewardedLoadsAt_) {
    // Cleared so that the message goes out once per load.
    rewardedLoadsAt_.reset();
    // Set before sending, so a handler that asks for the advert straight away gets it.
    rewardedLoaded_ = true;
    options_.send("OnRewardedLoaded", "");
  }
  if (interstitialLoadsAt_ && now_ >= *interstitialLoadsAt_) {
    interstitialLoadsAt_.reset();
    interstitialLoaded_ = true;
  }
  if (placeholder_ && now_ >= placeholder_->endsAt) finishPlaceholder(true);
}

void DesktopManager::closePlaceholder() {
  if (placeholder_) finishPlaceholder(false);
}

// Needs a placeholder to be showing; both callers check that. Only one that ran its full time
// counts as completed.
void DesktopManager::finishPlaceholder(bool completed) {
  const bool rewarded = placeholder_->rewarded;
  // Cleared before the messages go out, so a handler that calls back in finds no advert showing.
  // The kind is read first because this destroys it.
  placeholder_.reset();
  (rewarded ? rewardedLoadsAt_ : interstitialLoadsAt_) = now_ + options_.advertLoadSeconds;
  if (!rewarded) return;
  // As the real SDK does: a watched advert reports completion, then every advert reports its closing.
  if (completed) options_.send("OnRewardedCompleted", "");
  options_.send("OnRewardedClosed", "");
}

void DesktopManager::show(bool rewarded, std::string placement) {
  bool& loaded = rewarded ? rewardedLoaded_ : interstitialLoaded_;
  if (placeholder_ || !loaded) {
    // Nothing to show: a rewarded request still ends, unrewarded, so that its caller never waits for ever.
    if (rewarded) options_.send("OnRewardedClosed", "");
    return;
  }
  // One load serves one showing; the next load is scheduled when this placeholder finishes.
  loaded = false;
  placeholder_ = Placeholder{rewarded, std::move(placement), now_ + options_.advertShowSeconds};
}

void DesktopManager::call(std::string_view method, const std::vector<Argument>& arguments) {
  if (method == "ShowRewarded") {
    show(true, textArgument(arguments, 0));
  } else if (method == "ShowInterstitial") {
    show(false, "");
  } else if (method == "LogFirebaseEvent") {
    journal_.append({{"event", textArgument(arguments, 0)}});
  } else if (method == "SetFirebaseUserProperty") {
    journal_.append({{"property", textArgument(arguments, 0)}, {"value", textArgument(arguments, 1)}});
  } else if (method == "GetFCMToken") {
    // The reply is sent within this call, before it returns.
    options_.send("FCMTokenCallback", "");  // no push service on the desktop
  } else if (method == "ShowMREC" || method == "HideMREC" || method == "ShowBanner" ||
             method == "HideBanner" || method == "PutBannerOnTop" || method == "ShowNativeReview" ||
             method == "FBDeferredAppLink" || method == "Vibrate" || method == "ReachLevel") {
    // No banners, review prompt, deep links or vibration on the desktop.
  } else {
    // The names above are ignored quietly; an unknown one is logged so that it is noticed.
    logWarning("The publisher stand-in has no method " + std::string(method));
  }
}

int32_t DesktopManager::callInt(std::string_view method) {
  if (method == "GetDensityDPI") return options_.densityDpi();
  if (method == "GetHeightBannerPx") return 0;
  logWarning("The publisher stand-in has no integer method " + std::string(method));
  // Marks an unknown method, whereas the 0 above is a real answer.
  return -1;
}

std::string DesktopManager::callString(std::string_view method) {
  if (method == "GetSafeArea") return "0/0/0/0";
  logWarning("The publisher stand-in has no text method " + std::string(method));
  return "";
}

}  // namespace platform::publisher
