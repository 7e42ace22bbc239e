/*
 * Turns the stored progress of each series into a row ready to draw. Both rows take the same path:
 * badges from the progress count, then chest and button from the completion and claimed flags,
 * then the coin range of the next chest, then a countdown if a day is stored. Nothing is written
 * here, so the rollover has to run first or the rows show the old period. The countdown is kept as
 * numbers and becomes text separately in countdownText.
 */
#include "Models/ChallengeRows.h"

#include <algorithm>
#include <cstdio>

#include "Menu/MenuDailyPuzzles.h"
#include "QmPlayerPrefs.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "platform/time/Clock.h"

namespace {

using P = QmPlayerPrefs;

// 1970-01-01 in ticks since 0001-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The chest and the play button of a row from whether its series is complete and its chest claimed.
void setChestAndButton(ChallengeRows::Row& row, bool complete, bool claimed, bool playDone) {
  row.chest = !complete ? ChallengeRows::ChestLook::locked
                        : (claimed ? ChallengeRows::ChestLook::claimed : ChallengeRows::ChestLook::unlocked);
  // An unlocked chest takes over the button, whatever playDone says; playDone matters only while
  // the chest is locked or already claimed.
  if (row.chest == ChallengeRows::ChestLook::unlocked) {
    row.button = ChallengeRows::PlayButton::claim;
  } else {
    row.button = playDone ? ChallengeRows::PlayButton::disabled : ChallengeRows::PlayButton::play;
  }
}

void setChestRange(ChallengeRows::Row& row, ChestRewards::Series series) {
  row.rarity = ChestRewards::nextRarity(series);
  row.coinRangeText = ChestRewards::coinRange(row.rarity).text();
}

std::optional<QmDateTime> storedDay(int64_t packed) {
  // Zero means that no day was stored, so it must not be unpacked as a date.
  if (packed == 0) return std::nullopt;
  return playerprefs::unpackDate(packed);
}

// Fills the first occurrence only and returns the text unchanged when the field is absent, so a
// translation may leave out a unit.
std::string replaced(const std::string& text, std::string_view field, int value) {
  const size_t at = text.find(field);
  if (at == std::string::npos) return text;
  return text.substr(0, at).append(std::to_string(value)).append(text.substr(at + field.size()));
}

}  // namespace

ChallengeRows::Row ChallengeRows::daily() {
  Row row;
  const int daysDone = P::getDailyPuzzleNumDone();
  const bool solved = P::getDailyPuzzleCurrentDone();
  for (int p = 0; p < MenuDailyPuzzles::seriesDays; ++p) {
    // The count leaves out the current day. With 2 days done, badges 0 and 1 are done, badge 2 is
    // undone until today's puzzle is solved, and the later ones are locked.
    row.badges.push_back(p > daysDone ? Badge::locked
                                      : (p < daysDone || solved ? Badge::done : Badge::undone));
  }
  // Today's solved puzzle is the last of the series, so the count needs to reach only seriesDays -
  // 1: 6 of 7 days plus today.
  setChestAndButton(row, solved && daysDone >= MenuDailyPuzzles::seriesDays - 1,
                    P::getDailyPuzzleCurrentClaimed(), solved);
  setChestRange(row, ChestRewards::Series::daily);
  if (const auto day = storedDay(P::getDailyPuzzleLastPuzzleDoneTime())) {
    const QmDateTime end = day->addDays(1);
    if (QmDateTime::Now() < end) {
      row.countdown = timeLeftUntil(end);
      row.countdownKey = solved ? "come_back_in" : "reset_reward_timeout";
    }
  }
  return row;
}

ChallengeRows::Row ChallengeRows::weekly() {
  Row row;
  const int won = P::getWeeklyPuzzleNumDone();
  for (int p = 0; p < MenuDailyPuzzles::challengeWins; ++p) {
    row.badges.push_back(p > won ? Badge::locked : (p < won ? Badge::done : Badge::undone));
  }
  // The win count alone does not unlock the chest; the stored done flag has to be set too.
  const bool complete = won >= MenuDailyPuzzles::challengeWins && P::getWeeklyGamesDone();
  setChestAndButton(row, complete, P::getWeeklyGamesClaimed(), complete);
  setChestRange(row, ChestRewards::Series::weekly);
  // Unlike the daily row, an expired challenge keeps its countdown, which then stands at zero.
  if (const auto day = storedDay(P::getWeeklyChallengeLastGameDoneTime())) {
    row.countdown = timeLeftUntil(day->addDays(MenuDailyPuzzles::challengeDays));
    row.countdownKey = "reset_reward_timeout";
  }
  return row;
}

ChallengeRows::Countdown ChallengeRows::timeLeftUntil(const QmDateTime& localTarget) {
  // The clock's own instant, not the local reading: a reading in the repeated autumn hour names two instants.
  const int64_t nowUtcTicks = platform::unixMillisNow() * QmDateTime::TicksPerMillisecond + kUnixEpochTicks;
  const int64_t ticks = std::max<int64_t>(0, localTarget.toUtcTicks() - nowUtcTicks);
  const int64_t seconds = ticks / QmDateTime::TicksPerSecond;
  // For example, 191,229 seconds give 2 days, 53 % 24 = 5 hours, 3187 % 60 = 7 minutes and 9
  // seconds.
  return Countdown{static_cast<int>(seconds / 86'400), static_cast<int>(seconds / 3600 % 24),
                   static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

std::string ChallengeRows::countdownText(std::string_view key, const Countdown& left) {
  if (LanguageDictionary::has(key)) {
    const std::string withDays = replaced(LanguageDictionary::get(key), "{d}", left.days);
    const std::string withHours = replaced(withDays, "{h}", left.hours);
    return replaced(replaced(withHours, "{m}", left.minutes), "{s}", left.seconds);
  }
  char clock[32];
  std::snprintf(clock, sizeof clock, "%dd %02d:%02d:%02d", left.days, left.hours, left.minutes, left.seconds);
  return std::string(key == "come_back_in" ? "Come in " : "Reset in ").append(clock);
}
