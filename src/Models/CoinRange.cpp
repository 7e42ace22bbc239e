/*
 * Parses, prints and draws coin ranges, falling back to the built-in one when the remote text is
 * refused.
 */
#include "Models/CoinRange.h"

#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsText.h"

std::string CoinRange::text() const {
  return std::to_string(min).append("-").append(std::to_string(max));
}

int CoinRange::draw() const {
  // Equal bounds need no draw: "1-1" gives 1.
  return min >= max ? min : Utils::getNextInt(min, max);
}

std::optional<CoinRange> parseCoinRange(std::string_view text) {
  const size_t cut = text.find('-');
  // A second dash is refused, so "5-9-12" and "-5-9" both give none.
  if (cut == std::string_view::npos || text.find('-', cut + 1) != std::string_view::npos) return std::nullopt;
  const CoinRange range{Utils::toInt(text.substr(0, cut)), Utils::toInt(text.substr(cut + 1))};
  if (range.min < 1 || range.min >= range.max || range.min > 99 || range.max > 100) return std::nullopt;
  return range;
}

CoinRange coinRangeOr(std::string_view remote, CoinRange builtIn) {
  return parseCoinRange(remote).value_or(builtIn);
}
