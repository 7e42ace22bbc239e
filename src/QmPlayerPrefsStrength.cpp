// The strength model: which engine plays, how strong each level is, how long the engine thinks, and the
// optional auto-adjustment of the first engine's Elo. Every tunable is a remote value with a built-in
// default.

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/Utils.h"
#include "Records/PlayerPrefsFormats.h"

namespace {

// Every table below has one entry per level, and the remote keys of an engine must cover the same
// count, because levelKey reaches them by index.
constexpr int kLevels = 18;
constexpr std::array<int, kLevels> kSablecrestElo{600,  600,  600,  600,  700,  800,  900,  1000, 1100,
                                                  1200, 1300, 1400, 1500, 1600, 1800, 2000, 2200, 2400};
constexpr std::array<int, kLevels> kCorvaneTemperature{2600, 2600, 2600, 2600, 2500, 2400, 2300, 2200, 2100,
                                                       2000, 1900, 1800, 1700, 1600, 1400, 1000, 900,  800};
// Only the first four levels are listed; the rest are zero-initialised, so from index 4 on the
// default is no random moves.
constexpr std::array<float, kLevels> kSablecrestRandom{1.0f, 0.75f, 0.5f, 0.1f};
constexpr std::array<float, kLevels> kCorvaneRandom{0.5f, 0.5f, 0.5f, 0.1f};
constexpr int kMinElo = 600;
constexpr int kMaxElo = 2400;
constexpr int kCorvaneBaseElo = 3200;
// A think time outside these bounds would make the computer answer at once or leave the player waiting.
constexpr int kMinThinkMillis = 100;
constexpr int kMaxThinkMillis = 30000;

// Relies on the level keys of an engine having consecutive values in ParameterKey: index 3 is the
// first key's value plus 3. Inserting a key between them would shift the levels after it.
ParameterKey levelKey(ParameterKey first, int index) {
  return static_cast<ParameterKey>(static_cast<int32_t>(first) + index);
}

// A level's remote text: "value-percent", "value" (no random moves), or, empty or malformed, the defaults.
std::pair<int, float> readLevel(ParameterKey key, int defaultValue, float defaultRandom) {
  const std::string text = QmSingleton::GetConfigParam(key, "");
  if (text.empty()) return {defaultValue, defaultRandom};
  const std::vector<std::string> parts = playerprefs::split(text, '-');
  // The second number is a percentage: "1200-25" gives 1200 and 0.25.
  if (parts.size() == 2) return {Utils::toInt(parts[0]), static_cast<float>(Utils::toInt(parts[1])) / 100.0f};
  if (parts.size() == 1) return {Utils::toInt(parts[0]), 0.0f};
  return {defaultValue, defaultRandom};
}

// A remote think time, kept within sane bounds; the default when it does not read as a number.
int remoteThinkMillis(ParameterKey key, int defaultMillis) {
  const std::optional<int64_t> millis = playerprefs::parseInt64(QmSingleton::GetConfigParam(key, ""));
  if (!millis) return defaultMillis;
  // Clamping happens in 64 bits, before the cast, so a huge value becomes 30000 instead of being
  // cut down to an arbitrary int. A value of 50 becomes 100.
  return static_cast<int>(std::clamp<int64_t>(*millis, kMinThinkMillis, kMaxThinkMillis));
}

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// The remote switch forces this engine for every level; without it, the engine takes over from
// level number 16.
bool QmPlayerPrefs::useCorvane() {
  if (lowered(QmSingleton::GetConfigParam(ParameterKey::USE_CORVANE, "False")) == "true") return true;
  return getLevelToPlay().number() > 15;
}

int QmPlayerPrefs::getCorvaneBaseElo() {
  const std::string text = QmSingleton::GetConfigParam(ParameterKey::CORVANE_BASE_ELO, "");
  int elo = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), elo);
  // The whole text must be a number that fits an int: "3000x" stops before the end, and an empty
  // text is an error, so both give the default.
  return error == std::errc() && end == text.data() + text.size() ? elo : kCorvaneBaseElo;
}

// The auto-adjust offset is added before clamping, so neither it nor a remote value can take the
// Elo outside 600 to 2400. An index out of range gives the weakest setting, with a random share of
// 1.
std::pair<int, float> QmPlayerPrefs::getSablecrestDifficulty(int index) {
  if (index < 0 || index >= kLevels) return {kMinElo, 1.0f};
  const auto index_ = static_cast<std::size_t>(index);
  auto [elo, random] = readLevel(levelKey(ParameterKey::SABLECREST_LVL_1, index), kSablecrestElo[index_],
                                 kSablecrestRandom[index_]);
  return {std::clamp(elo + getAutoAdjustEloOffset(), kMinElo, kMaxElo), random};
}

// The value here is a temperature, which falls as levels rise, so neither the Elo offset nor the
// Elo limits apply.
std::pair<int, float> QmPlayerPrefs::getCorvaneDifficulty(int index) {
  if (index < 0 || index >= kLevels) return {2600, 1.0f};
  const auto index_ = static_cast<std::size_t>(index);
  return readLevel(levelKey(ParameterKey::CORVANE_TEMPERATURE_1, index), kCorvaneTemperature[index_],
                   kCorvaneRandom[index_]);
}

int QmPlayerPrefs::getEngineMoveTime1() {
  return remoteThinkMillis(ParameterKey::QM_ENGINE_MOVE_1, 1600);
}
int QmPlayerPrefs::getEngineMoveTime2() {
  return remoteThinkMillis(ParameterKey::QM_ENGINE_MOVE_2, 2500);
}
int QmPlayerPrefs::getEngineMoveTime3() {
  return remoteThinkMillis(ParameterKey::QM_ENGINE_MOVE_3, 3000);
}

// The default "false-5-10" reads as disabled, 5 Elo per step and at most 10 steps either way. A
// text without three parts gives no settings at all, even when the debug override is on.
std::optional<QmPlayerPrefs::AutoAdjust> QmPlayerPrefs::getAutoAdjust() {
  const std::vector<std::string> parts =
      playerprefs::split(QmSingleton::GetConfigParam(ParameterKey::QM_ADJUST_ELO, "false-5-10"), '-');
  if (parts.size() != 3) return std::nullopt;
  AutoAdjust adjust;
  adjust.enabled = isUsingDebugsOverride() ? getAutoAdjustOverride() : lowered(parts[0]) == "true";
  adjust.eloPerStep = Utils::toInt(parts[1]);
  adjust.bound = Utils::toInt(parts[2]);
  return adjust;
}

// The store holds steps, not Elo: 3 steps at 5 each give 15. A new remote step size therefore
// rescales what a player has already gathered.
int QmPlayerPrefs::getAutoAdjustEloOffset() {
  const auto adjust = getAutoAdjust();
  if (!adjust || !adjust->enabled) return 0;
  return adjust->eloPerStep * getInt("AutoAdjustEloOffset", 0);
}

// While adjustment is disabled the stored steps stay as they are and count again once it is
// enabled.
void QmPlayerPrefs::addAutoAdjustEloOffset(int steps) {
  const auto adjust = getAutoAdjust();
  if (!adjust || !adjust->enabled) return;
  // A negative bound is treated as 0, so the range given to std::clamp cannot be reversed. With
  // bound 10, 9 steps plus 3 are stored as 10.
  const int bound = std::max(0, adjust->bound);
  setInt("AutoAdjustEloOffset", std::clamp(getInt("AutoAdjustEloOffset", 0) + steps, -bound, bound));
}

bool QmPlayerPrefs::getAutoAdjustOverride() {
  return getInt("AutoAdjustOverride", 0) != 0;
}
void QmPlayerPrefs::setAutoAdjustOverride(bool flag) {
  setInt("AutoAdjustOverride", flag ? 1 : 0);
}
