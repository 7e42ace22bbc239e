#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/publisher/Manager.h"
#include "platform/publisher/Messages.h"
#include "platform/scene/Component.h"

namespace platform {
class Runtime;
}

// The persistent receiver of the publisher's callbacks; the SDK addresses it by its object's name. It also
// keeps the advert state and runs the bridge's routines.
class RVSManager : public platform::Component, public platform::publisher::MessageReceiver {
 public:
  static constexpr std::string_view kObjectName = "RVSManager";
  static inline RVSManager* instance = nullptr;

  bool rewardedLoaded1 = false;
  bool rewardedLoaded2 = false;
  bool rewardedPlaying = false;
  bool mRecLoaded = false;
  uint64_t lastPutBannerOnTop = std::numeric_limits<uint64_t>::max();

  void receiveMessage(std::string_view method, std::string_view text) override;

  void OnMRECLoaded(std::string_view data);
  void OnRewardedLoaded(std::string_view data);
  void OnRewardedClosed(std::string_view data);
  void OnRewardedCompleted(std::string_view data);
  void RemoteConfigCallback(std::string_view json);
  void OnCountryCode(std::string_view cc);
  void FCMTokenCallback(std::string_view data);
  void OnAdRevenue(std::string_view addata);

  // Takes a slot for an advert being asked for.
  void RewardedStarted();
  bool RewardedAvailable() const { return rewardedLoaded1 || rewardedLoaded2; }
  bool RewardedIsPlaying() const { return rewardedPlaying; }
  // Asks the SDK to keep the banner above the app, at most once a frame. Also done whenever the app
  // regains the focus or resumes from a pause, as the window may have covered the banner meanwhile.
  void PutBannerOnTop();
  // Sends a GET of the address and waits for it to end, ignoring the answer. The web client's time limit
  // applies, so no request stays open for ever.
  void GetRequest(std::string url);
  size_t requestsInFlight() const { return *requestsInFlight_; }
  // The progression event, two seconds of game time from now.
  void GameAnalyticsProgression(platform::publisher::Analytics::Progression status, std::string level1,
                                std::string level2, std::string level3, int32_t score);

 protected:
  void onCreated() override;
  void onDestroyed() override;

 private:
  void rewardedEnded(bool success);

  platform::Subscription focusSubscription_;
  platform::Subscription pauseSubscription_;

  std::shared_ptr<size_t> requestsInFlight_ = std::make_shared<size_t>(0);
};
