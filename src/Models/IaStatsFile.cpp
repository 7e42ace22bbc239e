/*
 * Parses a tab-separated table into one Stats per level, lets remote values replace a level's
 * shares, and answers which class of move a roll selects. The constructor runs these steps in
 * order, because the overrides are checked against the bands that parse found. A malformed table
 * stops the load with an exception, whereas an unusable override is only logged and leaves that
 * level as the table had it.
 */
#include "Models/IaStatsFile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "QmSingleton.h"
#include "Quillmarsh/utils/Utils.h"
#include "Records/PlayerPrefsFormats.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

// applyRemoteOverrides computes keys by adding to the first one, so the eighteen values must stay
// consecutive.
static_assert(static_cast<int>(ParameterKey::AI_COEFF_LVL_1) == 28 &&
              static_cast<int>(ParameterKey::AI_COEFF_LVL_18) == 45);

std::unique_ptr<IaStatsFile> IaStatsFile::_instance;
std::mutex IaStatsFile::_padlock;

namespace {

[[noreturn]] void malformed(const std::string& what) {
  throw std::runtime_error("Ia Stats malformed: " + what);
}

bool isBlank(std::string_view line) {
  // Tabs count as blank, so a row of empty cells is dropped instead of becoming a row without a
  // label.
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// The table's rows as cells: the first line is a heading, empty lines are skipped.
std::vector<std::vector<std::string>> tableRows(std::string_view text) {
  std::vector<std::string> lines = playerprefs::split(text, '\n');
  if (!lines.empty()) lines.erase(lines.begin());
  std::vector<std::vector<std::string>> rows;
  for (std::string& line : lines) {
    // With CRLF line ends the carriage return would otherwise stay in the last cell.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!isBlank(line)) rows.push_back(playerprefs::split(line, '\t'));
  }
  return rows;
}

// A band's threshold stands two characters after the first ">" of its label ("Loss >= 1.50 pawns").
float bandThreshold(const std::string& label, std::size_t row) {
  const std::size_t mark = label.find('>');
  // The second test makes sure at least one character is left to read. For "Loss >= 1.50 pawns"
  // the text handed on is " 1.50 pawns", with the blank and the unit.
  if (mark == std::string::npos || mark + 2 >= label.size()) {
    malformed("band row " + std::to_string(row) + " has no threshold after '>' in its label");
  }
  return Utils::toFloat(std::string_view(label).substr(mark + 2));
}

std::vector<IaStatsFile::Stats> parse(std::string_view text) {
  const std::vector<std::vector<std::string>> rows = tableRows(text);
  if (rows.size() < 2) malformed("the random-move and engine-move rows are missing");
  // The first cell of each row is its label, so the random-move row with 19 cells means 18 levels.
  // That row sets the width for the whole table.
  const std::size_t levels = rows[0].size() - 1;
  if (levels == 0) malformed("the random-move row names no level");
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Checked for every row before any cell is read, since the loops below index the columns
    // unchecked. Cells beyond the width are ignored.
    if (rows[r].size() < levels + 1) {
      malformed("row " + std::to_string(r) + " has fewer cells than the " + std::to_string(levels) +
                " levels");
    }
  }
  std::vector<IaStatsFile::Stats> stats(levels);
  for (std::size_t column = 1; column <= levels; ++column) {
    IaStatsFile::Stats& level = stats[column - 1];
    level.level = static_cast<int32_t>(column);
    level.pRandom = Utils::toFloat(rows[0][column]);
    level.pEngine = Utils::toFloat(rows[1][column]);
  }
  // Bands are appended in row order, and isProbaRangeMove relies on that order for its intervals.
  for (std::size_t r = 2; r < rows.size(); ++r) {
    const float threshold = bandThreshold(rows[r][0], r);
    for (std::size_t column = 1; column <= levels; ++column) {
      stats[column - 1].pProbasRanges.emplace_back(threshold, Utils::toFloat(rows[r][column]));
    }
  }
  return stats;
}

}  // namespace

IaStatsFile& IaStatsFile::Instance() {
  // The lock covers creation only; the table is read through const methods afterwards.
  std::lock_guard lock(_padlock);
  if (!_instance) _instance = std::make_unique<IaStatsFile>();
  return *_instance;
}

IaStatsFile::IaStatsFile() {
  const std::optional<std::string> text = platform::Resources::loadText(IA_STATS_FILE_PATH);
  if (!text) throw std::runtime_error("Ia Stats not found");
  _stats = parse(*text);
  applyRemoteOverrides();
}

const IaStatsFile::Stats& IaStatsFile::getLevelStats(int32_t level) const {
  // parse rejects a table without levels, so last is at least 0 and the clamp range is valid.
  // Index 0 returns the row whose level field is 1.
  const int32_t last = getNumLevels() - 1;
  return _stats[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

void IaStatsFile::applyRemoteOverrides() {
  for (int level = 1; level <= kOverrideLevels; ++level) {
    // Level 3 gives 28 + 3 - 1 = 30. All checks below come before the first write, so an override
    // applies whole or not at all.
    const auto key = static_cast<ParameterKey>(static_cast<int>(ParameterKey::AI_COEFF_LVL_1) + level - 1);
    const std::string value = QmSingleton::GetConfigParam(key, "");
    if (value.empty()) continue;
    const std::string name(parameter_key::nameOf(key));
    const std::vector<std::string> parts = playerprefs::split(value, '-');
    if (parts.size() != kOverrideParts) {
      platform::logWarning(name + " ignored: " + std::to_string(parts.size()) + " parts instead of 8");
      continue;
    }
    std::vector<float> shares;
    double sum = 0;
    for (const std::string& part : parts) {
      shares.push_back(Utils::toFloat(part));
      sum += shares.back();
    }
    // The tolerance absorbs the rounding of decimal shares converted to float.
    if (std::fabs(sum - 100.0) > 0.01) {
      platform::logWarning(name + " ignored: its parts sum to " + std::to_string(sum) + ", not 100");
      continue;
    }
    if (level > getNumLevels()) {
      platform::logWarning(name + " ignored: the table has no such level");
      continue;
    }
    Stats& stats = _stats[static_cast<std::size_t>(level - 1)];
    const std::size_t bands = stats.pProbasRanges.size();
    // A share for a band the table lacks would leave the level's shares short of 100.
    bool fits = true;
    // With 4 bands in the table, the parts at index 6 and 7 have no band and must be 0.
    for (std::size_t band = bands; band + 2 < shares.size(); ++band) fits = fits && shares[band + 2] == 0;
    // More than six bands are refused too, as the extra ones would keep their old shares on top of
    // a full 100.
    if (!fits || bands > kOverrideParts - 2) {
      platform::logWarning(name + " ignored: the table's bands do not match its parts");
      continue;
    }
    stats.pRandom = shares[0];
    stats.pEngine = shares[1];
    // Only the percentages change; the thresholds stay those of the table.
    for (std::size_t band = 0; band < bands; ++band) stats.pProbasRanges[band].second = shares[band + 2];
  }
}

bool IaStatsFile::Stats::isRandomMove(float r) const {
  return r < pRandom;
}

bool IaStatsFile::Stats::isEngineMove(float r) const {
  return pRandom <= r && r < pRandom + pEngine;
}

bool IaStatsFile::Stats::isProbaRangeMove(int32_t i, float r) const {
  if (i < 0 || static_cast<std::size_t>(i) >= pProbasRanges.size()) return false;
  // With random 10, engine 50 and bands of 20 and 20, band 1 starts at 10 + 50 + 20 = 80 and ends
  // before 100. A roll of 80 belongs to it and not to band 0.
  float low = pRandom + pEngine;
  for (int32_t band = 0; band < i; ++band) low += pProbasRanges[static_cast<std::size_t>(band)].second;
  return low <= r && r < low + pProbasRanges[static_cast<std::size_t>(i)].second;
}
