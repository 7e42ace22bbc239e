#pragma once

// The claims of one bonus widget (the bonuses popup, the shop's coin bonus), one per kind at a time:
// a tap stores the claim at once (an advert claim once its advert was watched to the end) and starts the
// reward's flight; the flight's landing completes the claim exactly once; an advert that fails or is
// closed early gives the advert button back. Main thread only.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Models/DailyBonuses.h"
#include "Ravelstone/Ravelstone.h"
#include "platform/core/Event.h"

class BonusClaims {
 public:
  using Kind = DailyBonuses::Kind;
  using PlayRewarded = std::function<void(Ravelstone::OnRewardedCompleted, const std::string& placement)>;
  using AdvertLoaded = std::function<bool()>;

  // idle: the row shows its state; waitingForAdvert and flying: its busy look.
  enum class Step { idle, waitingForAdvert, flying };

  // What the widget does when a claim completes: roll the stock from before to after, and raise its
  // events (onWatchAd for an advert claim, onClaimFreebie when claimFreebie).
  struct Completion {
    Kind kind = Kind::coins;
    bool free = true;
    int before = 0;
    int after = 0;
    bool claimFreebie = false;
  };

  // inShop: the shop's coin bonus, whose adverts have their own placement. The advert calls go to the
  // publisher bridge unless a test hands others.
  explicit BonusClaims(bool inShop, PlayRewarded play = publisherAdverts(),
                       AdvertLoaded advertLoaded = &Ravelstone::RewardedAvailable);
  // Completes whatever still flies: nothing claimed is lost with the widget.
  ~BonusClaims();
  BonusClaims(const BonusClaims&) = delete;
  BonusClaims& operator=(const BonusClaims&) = delete;

  // A claim was stored and its flight should start.
  platform::Event<Kind> onFlightStart;
  // An advert claim ended without a reward: the row shows its advert button again.
  platform::Event<Kind> onAdvertRefused;

  static PlayRewarded publisherAdverts();

  Step step(Kind kind) const;
  DailyBonuses::State state(Kind kind) const { return DailyBonuses::stateOf(kind, advertLoaded_()); }

  // The free claim button; false when the free claim is used or a claim of the kind is under way.
  bool claimFree(Kind kind);
  // The advert button; false unless the free claim is used, an advert is loaded and no claim of the kind
  // is under way. An advert watched to the end after the widget is gone is still granted.
  bool claimWithAdvert(Kind kind);
  // The flight of a kind landed: its completion the first time, none after.
  std::optional<Completion> land(Kind kind);
  // Hiding the widget: every claim still flying completes at once.
  std::vector<Completion> landAll();

 private:
  struct Pending {
    Step step = Step::idle;
    std::optional<DailyBonuses::Grant> grant;
  };
  // Shared with the advert callbacks, which may outlive the widget.
  struct Shared {
    std::array<Pending, 3> pending;
    BonusClaims* owner = nullptr;
  };
  Pending& pending(Kind kind) { return shared_->pending[static_cast<size_t>(kind)]; }
  void startFlight(Kind kind, bool free);
  static void advertEnded(const std::shared_ptr<Shared>& shared, Kind kind, bool success);

  bool inShop_;
  PlayRewarded play_;
  AdvertLoaded advertLoaded_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};
