#pragma once

// The cups of the weekly or the monthly league since the first use, grouped by calendar year: one cup per
// period (gold, silver, bronze or empty), the current period highlighted. The weekly panel lists the weeks
// with a cup and the current week; the monthly panel every month from January of the first year.

#include <cstddef>
#include <vector>

class CupsPanel {
 public:
  struct Cup {
    int number;  // week panel: the week's number from 1; month panel: the month, 0 for January
    int rank;    // 0, 1, 2: gold, silver, bronze; -1 the empty cup
  };
  struct Year {
    int year;
    std::vector<Cup> cups;
  };
  struct Panel {
    std::vector<Year> years;  // never empty: the current period is always listed
    // The current period: the last cup of the last year.
    std::size_t selectedYear() const { return years.size() - 1; }
    std::size_t selectedCup() const { return years.back().cups.size() - 1; }
  };

  // With a clock set before the first use, the first period is the current one.
  static Panel weekly();
  static Panel monthly();
  // "achievements_cups_january" ... "achievements_cups_december" (the August key is spelt "agust").
  static const char* monthKey(int month);
};
