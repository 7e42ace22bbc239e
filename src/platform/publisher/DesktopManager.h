#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/publisher/Journal.h"
#include "platform/publisher/Manager.h"

namespace platform::publisher {

// Stands in for the publisher's SDK on the desktop: it answers the same method names and sends the same
// messages, so every feature that needs the SDK works. The desktop has no advert network: no interstitial
// is shown and no rewarded advert ever loads, so every flow that offers one takes its no-advert path. For
// tests and development, adverts can be a short local placeholder that completes after a few seconds or
// is closed early. Analytics go to the local journal; the remote configuration is a JSON file of the data
// folder. Time comes from tick(); main thread only.
class DesktopManager : public Manager {
 public:
  struct Options {
    std::filesystem::path remoteConfigFile;  // sent as the remote configuration when it exists
    std::filesystem::path journalFile;
    std::function<int32_t()> densityDpi = [] { return 160; };
    // Sends one message (method, text) to the app; the caller delivers it at a later frame boundary.
    std::function<void(std::string method, std::string text)> send;
    // Adverts as the placeholder; off, none loads and none shows.
    bool placeholderAdverts = false;
    double advertLoadSeconds = 2;
    double advertShowSeconds = 5;
  };

  // An advert being shown.
  struct Placeholder {
    bool rewarded;
    std::string placement;
    double endsAt;
  };

  explicit DesktopManager(Options options);

  // Starts at this time: the remote configuration goes out and the first adverts begin to load.
  void start(double nowSeconds);
  // Sends what has come due by this time.
  void tick(double nowSeconds);
  const std::optional<Placeholder>& placeholder() const { return placeholder_; }
  // Seconds until the advert being shown completes (0 with none).
  double placeholderSecondsLeft() const {
    return placeholder_ ? std::max(0.0, placeholder_->endsAt - now_) : 0;
  }
  // The player closes the advert before its end: a rewarded one then earns nothing.
  void closePlaceholder();

  void call(std::string_view method, const std::vector<Argument>& arguments) override;
  int32_t callInt(std::string_view method) override;
  std::string callString(std::string_view method) override;

 private:
  void show(bool rewarded, std::string placement);
  void finishPlaceholder(bool completed);

  Options options_;
  Journal journal_;
  double now_ = 0;
  std::optional<double> rewardedLoadsAt_;
  std::optional<double> interstitialLoadsAt_;
  bool rewardedLoaded_ = false;
  bool interstitialLoaded_ = false;
  std::optional<Placeholder> placeholder_;
};

}  // namespace platform::publisher
