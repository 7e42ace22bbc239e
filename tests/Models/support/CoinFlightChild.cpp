// The program a model test kills while a bonus's coins fly to the header, then runs again as the
// restart. Arguments: the data folder, the role ("claim" or "restart") and the wall clock in UTC ms.
#include <unistd.h>

#include <iostream>
#include <string>

#include "Models/BonusClaims.h"
#include "Models/CoinFlights.h"
#include "QmPlayerPrefs.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Clock.h"

namespace {

using Kind = DailyBonuses::Kind;

BonusClaims withoutAdverts() {
  return BonusClaims(
      false, [](Ravelstone::OnRewardedCompleted, const std::string&) {}, [] { return false; });
}

// Claims the free coins in one frame, says so once the frame is stored, then lets the coins fly for
// ever: the flight never lands before the kill.
int claim(platform::Runtime& runtime) {
  BonusClaims claims = withoutAdverts();
  bool claimed = false;
  runtime.dispatcher().post([&] { claimed = claims.claimFree(Kind::coins); });
  runtime.runFrame();
  std::cout << "flying claimed " << claimed << " balance " << QmPlayerPrefs::getMarketCurrency() << " shown "
            << CoinFlights::shownBalance() << std::endl;
  for (;;) {
    runtime.runFrame();
    usleep(10'000);
  }
}

int restart(platform::Runtime& runtime) {
  BonusClaims claims = withoutAdverts();
  bool claimedAgain = false;
  runtime.dispatcher().post([&] { claimedAgain = claims.claimFree(Kind::coins); });
  runtime.runFrame();
  std::cout << "restarted balance " << QmPlayerPrefs::getMarketCurrency() << " shown "
            << CoinFlights::shownBalance() << " claimedAgain " << claimedAgain << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  platform::DataFolder::setPath(argv[1]);
  const platform::ScopedFakeClock clock(std::stoll(argv[3]));
  platform::Runtime runtime;
  const std::string role = argv[2];
  if (role == "claim") return claim(runtime);
  if (role == "restart") return restart(runtime);
  return 2;
}
