/*
 * Chooses, draws and pays out the chests, with one stored counter per series as the position in a
 * shared rarity cycle. A claim checks the series, draws the coins, then stores the flag and the
 * advanced counter inside CoinFlights::launch, which credits the coins right after.
 */
#include "Models/ChestRewards.h"

#include "Menu/MenuDailyPuzzles.h"
#include "QmPlayerPrefs.h"

namespace {

using P = QmPlayerPrefs;

int counterOf(ChestRewards::Series series) {
  return series == ChestRewards::Series::daily ? P::getChestDailyPuzzleRarity()
                                               : P::getChestWeeklyGameRarity();
}

}  // namespace

// The cycle repeats without end: with ten entries, counters 12 and -8 both read entry 2. Entries
// number the rarities from 1, hence the subtraction.
ChestRewards::Rarity ChestRewards::rarityAt(int counter) {
  constexpr auto cycle = MenuDailyPuzzles::GetRarityCycle();
  const int size = static_cast<int>(cycle.size());
  // A damaged negative counter still lands in the cycle.
  return static_cast<Rarity>(cycle[static_cast<size_t>((counter % size + size) % size)] - 1);
}

ChestRewards::Rarity ChestRewards::nextRarity(Series series) {
  return rarityAt(counterOf(series));
}

CoinRange ChestRewards::coinRange(Rarity rarity) {
  const auto k = static_cast<size_t>(rarity);
  // Dereferenced without a check, so every built-in range must satisfy parseCoinRange.
  const CoinRange builtIn = *parseCoinRange(MenuDailyPuzzles::builtInRewardsRange[k]);
  return coinRangeOr(MenuDailyPuzzles::GetRewardsRange()[k], builtIn);
}

bool ChestRewards::isClaimable(Series series) {
  if (series == Series::daily) {
    return P::getDailyPuzzleCurrentDone() && P::getDailyPuzzleNumDone() >= MenuDailyPuzzles::seriesDays - 1 &&
           !P::getDailyPuzzleCurrentClaimed();
  }
  return P::getWeeklyGamesDone() && P::getWeeklyPuzzleNumDone() >= MenuDailyPuzzles::challengeWins &&
         !P::getWeeklyGamesClaimed();
}

std::optional<ChestRewards::Claim> ChestRewards::claim(Series series) {
  if (!isClaimable(series)) return std::nullopt;
  const int counter = counterOf(series);
  const Rarity rarity = rarityAt(counter);
  const int coins = coinRange(rarity).draw();
  // The lambda may capture locals by reference because launch runs it before returning.
  CoinFlights::Flight flight = CoinFlights::launch(coins, [&] {
    if (series == Series::daily) {
      P::setChestDailyPuzzleRarity(counter + 1);
      P::setDailyPuzzleCurrentClaimed(true);
      return;
    }
    P::setChestWeeklyGameRarity(counter + 1);
    P::setWeeklyChallengeCurrentGameClaimed(true);
    // The claimed challenge is over: its day is moved a week back, so the rollover starts the next one.
    if (const auto day = playerprefs::unpackDate(P::getWeeklyChallengeLastGameDoneTime())) {
      P::setWeeklyChallengeLastGameDoneTime(
          playerprefs::packLocal(day->date().addDays(-MenuDailyPuzzles::challengeDays)));
    }
  });
  // Runs after the day was moved back, so the rollover reads the new date.
  if (series == Series::weekly) MenuDailyPuzzles::updateState(nullptr);
  return Claim{rarity, coins, std::move(flight)};
}
