/*
 * Carries a claim from idle, by way of waitingForAdvert when an advert pays for it, to flying and
 * back to idle on landing. The steps live in a block held by both the widget and its advert
 * callbacks, so a late callback still finds them, and the owner pointer tells it whether the
 * widget exists. DailyBonuses::grant stores the reward before the flight event is raised; landing
 * only releases the coins to the shown balance and returns the figures to display.
 */
#include "Models/BonusClaims.h"

#include <utility>

BonusClaims::BonusClaims(bool inShop, PlayRewarded play, AdvertLoaded advertLoaded)
    : inShop_(inShop), play_(std::move(play)), advertLoaded_(std::move(advertLoaded)) {
  shared_->owner = this;
}

BonusClaims::PlayRewarded BonusClaims::publisherAdverts() {
  return [](Ravelstone::OnRewardedCompleted callback, const std::string& placement) {
    Ravelstone::PlayRewarded(std::move(callback), placement);
  };
}

BonusClaims::~BonusClaims() {
  // Cleared first, so a later advert callback grants directly instead of calling into a destroyed
  // object.
  shared_->owner = nullptr;
  landAll();
}

BonusClaims::Step BonusClaims::step(Kind kind) const {
  return shared_->pending[static_cast<size_t>(kind)].step;
}

bool BonusClaims::claimFree(Kind kind) {
  if (step(kind) != Step::idle || !DailyBonuses::isFreeClaimAvailable(kind)) return false;
  startFlight(kind, true);
  return true;
}

bool BonusClaims::claimWithAdvert(Kind kind) {
  if (step(kind) != Step::idle || state(kind) != DailyBonuses::State::adclaim) return false;
  // Set before the play call, so a callback run inside it already finds the claim waiting.
  pending(kind).step = Step::waitingForAdvert;
  play_([shared = shared_, kind](bool success) { advertEnded(shared, kind, success); },
        DailyBonuses::placement(kind, inShop_));
  return true;
}

void BonusClaims::advertEnded(const std::shared_ptr<Shared>& shared, Kind kind, bool success) {
  Pending& pending = shared->pending[static_cast<size_t>(kind)];
  // An answer for a claim that is no longer waiting is dropped, so a repeat during the flight
  // grants nothing.
  if (pending.step != Step::waitingForAdvert) return;
  BonusClaims* owner = shared->owner;
  if (!success) {
    pending.step = Step::idle;
    if (owner != nullptr) owner->onAdvertRefused.raise(kind);
    return;
  }
  if (owner != nullptr) {
    owner->startFlight(kind, false);
    return;
  }
  // The widget is gone: the advert was watched, so its reward is stored with nothing left to fly.
  pending.step = Step::idle;
  DailyBonuses::grant(kind, false);
}

void BonusClaims::startFlight(Kind kind, bool free) {
  Pending& claim = pending(kind);
  claim.grant = DailyBonuses::grant(kind, free);
  // Flying before the event, so a listener may land the claim at once.
  claim.step = Step::flying;
  onFlightStart.raise(kind);
}

std::optional<BonusClaims::Completion> BonusClaims::land(Kind kind) {
  Pending& claim = pending(kind);
  if (claim.step != Step::flying || !claim.grant) return std::nullopt;
  DailyBonuses::Grant grant = std::move(*claim.grant);
  claim.grant.reset();
  claim.step = Step::idle;
  grant.coins.land();
  // An advert claim sets claimFreebie for coins but not for undos or hints.
  return Completion{kind, grant.free, grant.before, grant.after, kind == Kind::coins || grant.free};
}

std::vector<BonusClaims::Completion> BonusClaims::landAll() {
  std::vector<Completion> completions;
  for (const Kind kind : DailyBonuses::kinds) {
    if (std::optional<Completion> completion = land(kind)) completions.push_back(*completion);
  }
  return completions;
}
