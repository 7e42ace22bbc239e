#pragma once

// The coin range of a reward ("min-max" in decimal), shared by the puzzle chests and the league rewards:
// a remote range is taken only when it makes sense, otherwise the built-in one is.

#include <optional>
#include <string>
#include <string_view>

struct CoinRange {
  int min = 0;
  int max = 0;

  // The text of the range as the help texts show it: "5-9".
  std::string text() const;
  // A uniform draw from min to max, both included.
  int draw() const;
  friend bool operator==(const CoinRange&, const CoinRange&) = default;
};

// The range of a text of exactly two parts joined by "-" with 1 <= min < max, min <= 99 and max <= 100;
// none otherwise.
std::optional<CoinRange> parseCoinRange(std::string_view text);

// The remote range when it is valid, else the built-in one (used as it stands, valid or not: the league's
// one coin without a podium is "1-1").
CoinRange coinRangeOr(std::string_view remote, CoinRange builtIn);
