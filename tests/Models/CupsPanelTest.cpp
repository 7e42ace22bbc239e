/*
 * Checks which cups the weekly and monthly panels list, how they are grouped by year and which one
 * is selected. A test fixes the day of first use, adds podiums by their week or month counted from
 * that day, moves the clock and then builds the panel. The weekly panel leaves out past weeks
 * without a podium, whereas the monthly one fills its years from January on.
 */
#include <gtest/gtest.h>

#include "Models/CupsPanel.h"
#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;

class CupsPanelTest : public testsupport::PlayerDataTest {
 protected:
  void firstUse(const platform::CivilDateTime& when) {
    clock.set(when);
    // The result is dropped on purpose: the first read stores the clock's date as the first use,
    // so the clock must be set before it.
    P::getFirstAppUsageDate();
  }
  // (year, number, rank) of every cup in panel order.
  static std::vector<std::tuple<int, int, int>> cupsOf(const CupsPanel::Panel& panel) {
    std::vector<std::tuple<int, int, int>> cups;
    for (const CupsPanel::Year& year : panel.years) {
      for (const CupsPanel::Cup& cup : year.cups) cups.emplace_back(year.year, cup.number, cup.rank);
    }
    return cups;
  }
  using Cups = std::vector<std::tuple<int, int, int>>;
};

TEST_F(CupsPanelTest, TheFirstWeekShowsItsEmptyCupHighlighted) {
  firstUse({2024, 3, 27, 10});
  const CupsPanel::Panel panel = CupsPanel::weekly();
  // Rank -1 marks a cup that has not been won; the current week is listed even so.
  EXPECT_EQ(cupsOf(panel), (Cups{{2024, 1, -1}}));
  EXPECT_EQ(panel.selectedYear(), 0U);
  EXPECT_EQ(panel.selectedCup(), 0U);
}

TEST_F(CupsPanelTest, WeeksAreGroupedByYearAcrossTheYearEnd) {
  struct Case {
    std::vector<std::pair<int, int>> podiums;
    Cups cups;
  };
  // From 18 December 2024 to 8 January 2025 is three weeks, so the current week has index 3 and
  // cup number 4. Week 2 already counts towards 2025, and past weeks without a podium are skipped.
  const Case cases[] = {
      {{{0, 1}}, {{2024, 1, 1}, {2025, 4, -1}}},
      {{}, {{2025, 4, -1}}},  // no cup in the old year: only the new year's block
      {{{2, 0}, {3, 2}}, {{2025, 3, 0}, {2025, 4, 2}}},
  };
  for (const Case& c : cases) {
    // Clears the podiums and the stored first use, which would otherwise carry over into the next
    // case.
    P::deleteAll();
    firstUse({2024, 12, 18, 10});
    for (const auto& [week, rank] : c.podiums) P::addWeeklyCupPodiums(week, rank);
    clock.set({2025, 1, 8, 10});
    const CupsPanel::Panel panel = CupsPanel::weekly();
    EXPECT_EQ(cupsOf(panel), c.cups) << c.podiums.size();
    EXPECT_EQ(panel.selectedYear(), panel.years.size() - 1);
  }
}

TEST_F(CupsPanelTest, MonthsStartInJanuaryOfTheFirstYear) {
  firstUse({2024, 11, 5, 10});
  P::addMonthlyCupPodiums(0, 2);  // November 2024
  P::addMonthlyCupPodiums(3, 0);  // February 2025
  clock.set({2025, 2, 14, 10});
  const CupsPanel::Panel panel = CupsPanel::monthly();
  ASSERT_EQ(panel.years.size(), 2U);
  EXPECT_EQ(panel.years[0].year, 2024);
  ASSERT_EQ(panel.years[0].cups.size(), 12U);
  EXPECT_EQ(panel.years[0].cups[9].rank, -1) << "before the first use";
  // Podium month 0 is the month of first use, November, which is position 10 in a year that starts
  // at January.
  EXPECT_EQ(panel.years[0].cups[10].rank, 2);
  // Month numbers start at 0, so 1 is February; week numbers start at 1.
  EXPECT_EQ(cupsOf(panel).back(), std::make_tuple(2025, 1, 0));
  EXPECT_EQ(panel.selectedCup(), 1U);
  EXPECT_STREQ(CupsPanel::monthKey(7), "achievements_cups_agust");
  // Month numbers wrap after twelve: 13 % 12 = 1, February.
  EXPECT_STREQ(CupsPanel::monthKey(13), "achievements_cups_february");
}

TEST_F(CupsPanelTest, AClockSetBeforeTheFirstUseShowsTheFirstPeriodAsCurrent) {
  firstUse({2024, 4, 10, 10});
  // The clock now stands before the stored first use, which would give negative week and month
  // indexes; the panels stay at index 0 instead.
  clock.set({2023, 12, 1, 10});
  EXPECT_EQ(cupsOf(CupsPanel::weekly()), (Cups{{2024, 1, -1}}));
  const CupsPanel::Panel months = CupsPanel::monthly();
  ASSERT_EQ(months.years.size(), 1U);
  EXPECT_EQ(months.years[0].cups.size(), 4U) << "January to April, April current";
}

}  // namespace
