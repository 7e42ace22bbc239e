/*
 * Turns a match score into an Elo difference with an interval, by passing the score fraction and
 * both ends of its error margin through the logistic Elo formula, and formats the result as text.
 */
#include "MatchScore.h"

#include <cmath>
#include <cstdio>

namespace match {

double eloFromFraction(double fraction) {
  // A fraction of 0.5 gives 0 and 0.75 gives about +190.8. It must lie strictly between 0 and 1,
  // as either end has no finite result.
  return -400.0 * std::log10(1.0 / fraction - 1.0);
}

std::optional<EloEstimate> MatchScore::elo() const {
  const double s = fraction();
  if (games() == 0 || s <= 0.0 || s >= 1.0) return std::nullopt;
  // Standard error of the mean game score, from the spread of the games' own scores.
  const double n = games();
  // With 6 wins, 2 draws and 2 losses s is 0.7, the variance (0.54 + 0.08 + 0.98) / 10 = 0.16 and
  // the margin about 0.248.
  const double variance =
      (wins * std::pow(1.0 - s, 2) + draws * std::pow(0.5 - s, 2) + losses * std::pow(s, 2)) / n;
  const double margin = 1.96 * std::sqrt(variance / n);
  EloEstimate estimate;
  estimate.difference = eloFromFraction(s);
  if (s - margin > 0.0) estimate.lower = eloFromFraction(s - margin);
  if (s + margin < 1.0) estimate.upper = eloFromFraction(s + margin);
  return estimate;
}

std::string describeElo(const std::optional<EloEstimate>& estimate) {
  if (!estimate) return "unbounded";
  const auto bound = [](const std::optional<double>& b, const char* none) {
    if (!b) return std::string(none);
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", *b);
    return std::string(text);
  };
  char text[96];
  std::snprintf(text, sizeof text, "%+.1f [%s, %s]", estimate->difference,
                bound(estimate->lower, "-inf").c_str(), bound(estimate->upper, "+inf").c_str());
  return text;
}

}  // namespace match
