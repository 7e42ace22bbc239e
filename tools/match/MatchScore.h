#pragma once
// The running score of a match from the first engine's view, and the Elo difference it implies.

#include <optional>
#include <string>

namespace match {

struct EloEstimate {
  double difference = 0;
  // Bounds of the 95 % interval; nullopt where the score's interval reaches 0 % or 100 %.
  std::optional<double> lower, upper;
};

struct MatchScore {
  int wins = 0;
  int losses = 0;
  int draws = 0;

  int games() const { return wins + losses + draws; }
  double points() const { return wins + 0.5 * draws; }
  // Share of the points, 0..1.
  double fraction() const { return games() == 0 ? 0.5 : points() / games(); }
  // Nothing when every game was won or every game lost: the difference is then unbounded.
  std::optional<EloEstimate> elo() const;
};

// Elo difference that makes `fraction` the expected score.
double eloFromFraction(double fraction);

// "+35.2 [+12.0, +58.9]" style text of an estimate, or "unbounded" when there is none.
std::string describeElo(const std::optional<EloEstimate>& estimate);

}  // namespace match
