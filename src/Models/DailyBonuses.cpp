/*
 * Decides what each bonus kind offers and stores a claim of it. The free flag comes first, then a
 * loaded advert, and the resulting state selects which configured amount is offered. A grant reads
 * the stock, stores the claim together with the reward and then reports it to analytics. It does
 * not check availability itself, so callers must do that beforehand, as BonusClaims does for its
 * buttons.
 */
#include "Models/DailyBonuses.h"

#include <algorithm>

#include "Models/DailyBonusReset.h"
#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"

namespace {

using Kind = DailyBonuses::Kind;

struct KindFacts {
  ParameterKey freeKey;
  ParameterKey advertKey;
  void (*sendFree)();
  void (*sendAdvert)();
};

// Rows are picked by the numeric value of the kind, so their order must follow the enum: coins,
// undos, hints.
const KindFacts& factsOf(Kind kind) {
  static const std::array<KindFacts, 3> facts = {{
      {ParameterKey::Coins_Free, ParameterKey::Coins_Reward, &QmChessGameAnalytics::bonus_coin_claim_free,
       &QmChessGameAnalytics::bonus_coin_claim_ad},
      {ParameterKey::Undos_Free, ParameterKey::Undos_Reward, &QmChessGameAnalytics::bonus_undo_claim_free,
       &QmChessGameAnalytics::bonus_undo_claim_ad},
      {ParameterKey::Hints_Free, ParameterKey::Hints_Reward, &QmChessGameAnalytics::bonus_hint_claim_free,
       &QmChessGameAnalytics::bonus_hint_claim_ad},
  }};
  return facts[static_cast<size_t>(kind)];
}

int remoteAmount(ParameterKey key) {
  // The fallback text is "1", and a negative amount becomes 0, so a claim cannot reduce the stock.
  return std::max(0, Utils::toInt(QmSingleton::GetConfigParam(key, "1")));
}

void clearFreeFlag(Kind kind) {
  switch (kind) {
    case Kind::coins:
      QmPlayerPrefs::setDailyClaimCoin(false);
      break;
    case Kind::undos:
      QmPlayerPrefs::setDailyClaimUndo(false);
      break;
    case Kind::hints:
      QmPlayerPrefs::setDailyClaimHint(false);
      break;
  }
}

}  // namespace

int DailyBonuses::freeAmount(Kind kind) {
  return remoteAmount(factsOf(kind).freeKey);
}

int DailyBonuses::advertAmount(Kind kind) {
  return remoteAmount(factsOf(kind).advertKey);
}

bool DailyBonuses::isFreeClaimAvailable(Kind kind) {
  switch (kind) {
    case Kind::coins:
      return QmPlayerPrefs::getDailyClaimCoin();
    case Kind::undos:
      return QmPlayerPrefs::getDailyClaimUndo();
    case Kind::hints:
      return QmPlayerPrefs::getDailyClaimHint();
  }
  return false;
}

DailyBonuses::State DailyBonuses::stateOf(Kind kind, bool advertLoaded) {
  // An unused free claim wins even when an advert is loaded, so the two are not offered together.
  if (isFreeClaimAvailable(kind)) return State::claim;
  return advertLoaded ? State::adclaim : State::claimed;
}

int DailyBonuses::offeredAmount(Kind kind, State state) {
  switch (state) {
    case State::claim:
      return freeAmount(kind);
    case State::adclaim:
      return advertAmount(kind);
    case State::claimed:
      return 0;
  }
  return 0;
}

int DailyBonuses::stock(Kind kind) {
  switch (kind) {
    case Kind::coins:
      // Leaves out coins still flying, so the number matches the balance on screen.
      return CoinFlights::shownBalance();
    case Kind::undos:
      return QmPlayerPrefs::getNumUndos();
    case Kind::hints:
      return QmPlayerPrefs::getNumHints();
  }
  return 0;
}

std::string DailyBonuses::placement(Kind kind, bool inShop) {
  switch (kind) {
    case Kind::coins:
      return inShop ? "shop_coin" : "popup_bonus";
    case Kind::undos:
      return "undo";
    case Kind::hints:
      return "hint";
  }
  return "";
}

DailyBonuses::Grant DailyBonuses::grant(Kind kind, bool free) {
  const int amount = free ? freeAmount(kind) : advertAmount(kind);
  Grant grant;
  grant.kind = kind;
  grant.free = free;
  // Has to be read before the reward is stored, since undos and hints rise at once.
  grant.before = stock(kind);
  const auto storeClaim = [&] {
    // Advert claims also move the reset time to the coming midnight, so one time governs all three
    // kinds.
    QmPlayerPrefs::setDailyClaimTime(DailyBonusReset::comingMidnight());
    clearFreeFlag(kind);
    if (!free) QmPlayerPrefs::addNumAdSeen(1);
  };
  if (kind == Kind::coins) {
    // Launch runs storeClaim itself, so it must not be called here as well; the other kinds have
    // no flight and call it directly.
    grant.coins = CoinFlights::launch(amount, storeClaim);
  } else {
    storeClaim();
    // The remove calls get a negated amount to add to the stock: a reward of 2 is passed as -2.
    if (kind == Kind::undos)
      QmPlayerPrefs::removeUndos(-amount);
    else
      QmPlayerPrefs::removeHint(-amount);
  }
  // Calculated rather than read back, because the shown coin balance still leaves out this flight.
  // With 40 coins and a reward of 5, before is 40 and after is 45.
  grant.after = grant.before + amount;
  if (free) {
    factsOf(kind).sendFree();
    // The push service hears once both free claims of the game's stocks are used.
    const bool otherStockClaimed = kind == Kind::undos   ? !QmPlayerPrefs::getDailyClaimHint()
                                   : kind == Kind::hints ? !QmPlayerPrefs::getDailyClaimUndo()
                                                         : false;
    // The flag of the claimed kind was cleared above, so checking the other one is enough. Coin
    // claims and advert claims do not send this.
    if (otherStockClaimed) QmChessGameAnalytics::NotifyViaURL("", true, false, false);
  } else {
    factsOf(kind).sendAdvert();
  }
  return grant;
}
