/*
 * Connects messages that arrive by name, and the runtime's focus and pause events, to the
 * Ravelstone functions. One instance survives scene changes and keeps the advert state: loads set
 * flags, RewardedStarted uses one up and marks an advert as playing, and the closing or completing
 * message reports the result once. It also hosts the routines for delayed analytics events and for
 * web requests whose answers are ignored.
 */
#include "Ravelstone/RVSManager.h"

#include <functional>
#include <string>

#include "Ravelstone/Ravelstone.h"
#include "platform/net/WebClient.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

void RVSManager::onCreated() {
  platform::Runtime& runtime = platform::Runtime::current();
  // A duplicate leaves before it subscribes, so banner calls come from one manager only.
  if (instance != nullptr && instance != this) {
    runtime.destroy(gameObject());
    return;
  }
  instance = this;
  gameObject().setName(std::string(kObjectName));
  mRecLoaded = false;
  // Only a root object is moved to the persistent scene; a child stays with its parent.
  if (gameObject().parent() == nullptr && gameObject().scene() != &runtime.persistentScene()) {
    runtime.keepAcrossSceneChanges(gameObject());
  }
  focusSubscription_ = runtime.onFocusChanged().subscribeScoped([this](bool focused) {
    if (focused) PutBannerOnTop();
  });
  pauseSubscription_ = runtime.onPauseChanged().subscribeScoped([this](bool paused) {
    if (!paused) PutBannerOnTop();
  });
}

void RVSManager::onDestroyed() {
  // The handlers capture this, so they must be gone before the object is.
  focusSubscription_.reset();
  pauseSubscription_.reset();
  if (instance == this) instance = nullptr;
}

// The names are matched exactly, including case, and an unknown one is ignored without a log
// entry.
void RVSManager::receiveMessage(std::string_view method, std::string_view text) {
  if (method == "OnMRECLoaded")
    OnMRECLoaded(text);
  else if (method == "OnRewardedLoaded")
    OnRewardedLoaded(text);
  else if (method == "OnRewardedClosed")
    OnRewardedClosed(text);
  else if (method == "OnRewardedCompleted")
    OnRewardedCompleted(text);
  else if (method == "RemoteConfigCallback")
    RemoteConfigCallback(text);
  else if (method == "OnCountryCode")
    OnCountryCode(text);
  else if (method == "FCMTokenCallback")
    FCMTokenCallback(text);
  else if (method == "OnAdRevenue")
    OnAdRevenue(text);
}

void RVSManager::OnMRECLoaded(std::string_view) {
  mRecLoaded = true;
}

// The two flags count up to two loaded adverts: the first message sets one, the second sets the
// other, and a third changes nothing until RewardedStarted frees a flag.
void RVSManager::OnRewardedLoaded(std::string_view) {
  if (!rewardedLoaded1) {
    rewardedLoaded1 = true;
  } else {
    rewardedLoaded2 = true;
  }
}

void RVSManager::rewardedEnded(bool success) {
  // The first ending decides: a close that follows a completion finds the flag cleared and is
  // ignored, so the listener hears true once and no false after it.
  if (!rewardedPlaying) return;
  // Cleared before the listener runs, so that a listener asking for the next advert keeps its flag.
  rewardedPlaying = false;
  Ravelstone::OnRewardedFinished(success);
}

void RVSManager::OnRewardedClosed(std::string_view) {
  rewardedEnded(false);
}
void RVSManager::OnRewardedCompleted(std::string_view) {
  rewardedEnded(true);
}

void RVSManager::RemoteConfigCallback(std::string_view json) {
  Ravelstone::SetRemoteConfigJson(std::string(json));
}
void RVSManager::OnCountryCode(std::string_view cc) {
  Ravelstone::countryCodeArrived(std::string(cc));
}
void RVSManager::FCMTokenCallback(std::string_view data) {
  Ravelstone::tokenArrived(std::string(data));
}
void RVSManager::OnAdRevenue(std::string_view addata) {
  Ravelstone::adRevenueArrived(addata);
}

void RVSManager::RewardedStarted() {
  rewardedPlaying = true;
  // With both adverts loaded, the first flag is cleared and the second stays set; the next load
  // then sets the first again.
  if (rewardedLoaded1) {
    rewardedLoaded1 = false;
  } else if (rewardedLoaded2) {
    rewardedLoaded2 = false;
  }
}

void RVSManager::PutBannerOnTop() {
  const uint64_t frame = platform::Runtime::current().time().frameCount();
  // Focus and resume can both arrive in one frame, and the banner is then raised once.
  if (frame == lastPutBannerOnTop) return;
  lastPutBannerOnTop = frame;
  Ravelstone::PutBannerOnTop();
}

namespace {

// The strings are taken by value because the routine reads them after its wait, when the caller's
// own are gone. The analytics object is looked up after the wait too, since it may be absent by
// then.
platform::Routine progressionLater(platform::publisher::Analytics::Progression status, std::string level1,
                                   std::string level2, std::string level3, int32_t score) {
  co_await platform::waitSeconds(2);
  if (platform::publisher::Analytics* analytics = Ravelstone::analytics()) {
    analytics->progression(status, level1, level2, level3, score);
  }
}

// Counts the request while it runs; a request whose routine ends first (its receiver is gone) is abandoned,
// so that its answer is never handed to a frame loop that may no longer exist.
struct RequestInFlight {
  std::shared_ptr<platform::PendingWebRequest> pending;
  std::shared_ptr<size_t> count;  // shared, as the routine may outlive its receiver by a moment
  RequestInFlight(std::shared_ptr<platform::PendingWebRequest> p, std::shared_ptr<size_t> c)
      : pending(std::move(p)), count(std::move(c)) {
    // The count rises here and falls in the destructor, so it stays right whether the routine
    // finishes or is destroyed while waiting. Copying is deleted because a copy would lower the
    // count twice.
    ++*count;
  }
  ~RequestInFlight() {
    if (!pending->isDone()) pending->abandon();
    --*count;
  }
  RequestInFlight(const RequestInFlight&) = delete;
  RequestInFlight& operator=(const RequestInFlight&) = delete;
};

platform::Routine fetchAndForget(std::string url, std::shared_ptr<size_t> inFlight) {
  platform::WebRequest request;
  request.url = std::move(url);
  // Lives in the routine's frame across the wait, which ties the request's lifetime to the
  // routine's.
  const RequestInFlight flight(
      platform::WebClient::shared().get(std::move(request), platform::Runtime::current().dispatcher()),
      inFlight);
  // Named, not a temporary of the co_await expression: GCC 12 destroys such a temporary twice, which
  // would release the pending request once too often.
  const std::function<bool()> answered = [pending = flight.pending] { return pending->isDone(); };
  co_await platform::waitUntil(answered);
}

}  // namespace

void RVSManager::GetRequest(std::string url) {
  // The routine receives the shared counter rather than this, so it never reads the manager after
  // its wait.
  startRoutine(fetchAndForget(std::move(url), requestsInFlight_));
}

void RVSManager::GameAnalyticsProgression(platform::publisher::Analytics::Progression status,
                                          std::string level1, std::string level2, std::string level3,
                                          int32_t score) {
  // Being hosted here, an event still in its two-second wait is lost if the manager is destroyed.
  startRoutine(progressionLater(status, std::move(level1), std::move(level2), std::move(level3), score));
}
