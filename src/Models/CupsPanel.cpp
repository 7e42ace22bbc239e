/*
 * Walks the periods from the first use to now in date order, looks up the podium of each and
 * appends its cup to the block of its year. The weekly walk skips past weeks without a podium,
 * while the monthly walk keeps every month. The current period is added last, which the selection
 * in Panel relies on.
 */
#include "Models/CupsPanel.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "QmPlayerPrefs.h"

namespace {

using P = QmPlayerPrefs;
using Podiums = std::vector<std::pair<int, int>>;

int rankOf(const Podiums& podiums, int period) {
  const auto podium =
      std::find_if(podiums.begin(), podiums.end(), [&](const auto& p) { return p.first == period; });
  // A period without a podium gives -1, the rank of the empty cup.
  return podium == podiums.end() ? -1 : podium->second;
}

// Appends a cup to the block of its year, opening a new block when the year changes.
void add(CupsPanel::Panel& panel, int year, CupsPanel::Cup cup) {
  // Only the last block is compared, so cups must arrive in date order or a year would appear
  // twice.
  if (panel.years.empty() || panel.years.back().year != year) panel.years.push_back({year, {}});
  panel.years.back().cups.push_back(cup);
}

QmDateTime nowFromFirstUse() {
  // Never earlier than the first use; otherwise the month count could be negative and leave the
  // panel without a year.
  return std::max(QmDateTime::Now(), P::getFirstAppUsageDate());
}

}  // namespace

CupsPanel::Panel CupsPanel::weekly() {
  const QmDateTime first = P::getFirstAppUsageDate();
  const int current = std::max(0, P::getWeekIndexSince(nowFromFirstUse()));
  const Podiums podiums = P::getWeeklyCupPodiums();
  Panel panel;
  for (int i = 0; i <= current; ++i) {
    const QmDateTime date = first.addDays(7 * int64_t{i});
    const int week = P::getWeekIndexSince(date);
    const int rank = rankOf(podiums, week);
    if (rank >= 0 || i == current) add(panel, date.year(), {week + 1, rank});
  }
  return panel;
}

CupsPanel::Panel CupsPanel::monthly() {
  const QmDateTime now = nowFromFirstUse();
  const int firstYear = P::getFirstAppUsageDate().year();
  const QmDateTime january = QmDateTime::fromCivil({firstYear, 1, 1, 0, 0, 0});
  // First use in May 2023 and now February 2024 give 12 + 2 - 1 = 13, so the loop covers January
  // 2023 to February 2024.
  const int months = (now.year() - firstYear) * 12 + now.month() - 1;
  const Podiums podiums = P::getMonthlyCupPodiums();
  Panel panel;
  for (int i = 0; i <= months; ++i) {
    const QmDateTime date = january.addMonths(i);
    add(panel, date.year(), {i % 12, rankOf(podiums, P::getMonthIndexSince(date))});
  }
  return panel;
}

const char* CupsPanel::monthKey(int month) {
  static constexpr std::array<const char*, 12> kKeys = {
      "achievements_cups_january", "achievements_cups_february", "achievements_cups_march",
      "achievements_cups_april",   "achievements_cups_may",      "achievements_cups_june",
      "achievements_cups_july",    "achievements_cups_agust",    "achievements_cups_september",
      "achievements_cups_october", "achievements_cups_november", "achievements_cups_december"};
  // Wraps in both directions: 12 gives January and -1 gives December.
  return kKeys[static_cast<size_t>(((month % 12) + 12) % 12)];
}
