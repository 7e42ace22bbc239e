#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// Older path: kept only because the design keeps it; the running game never calls it. Wire no screen to it.
// The per-level move-choice table of the older strength model, read from the text resource "IA_Stats":
// for each level the share of random moves, of the engine's best move, and of moves drawn from evaluation
// bands. The remote values AI_COEFF_LVL_1 to AI_COEFF_LVL_18 may replace a level's shares.
class IaStatsFile {
 public:
  struct Stats {
    int32_t level = 0;  // 1 to n
    float pRandom = 0;  // percent
    float pEngine = 0;  // percent
    // Per band: its evaluation threshold in pawns, its percent.
    std::vector<std::pair<float, float>> pProbasRanges;

    // For a roll r in [0, 100): the classes random, engine, band 0, band 1, ... take consecutive
    // half-open intervals of their sizes, so every roll falls in exactly one and a class of 0 % in none.
    bool isRandomMove(float r) const;
    bool isEngineMove(float r) const;
    bool isProbaRangeMove(int32_t i, float r) const;
  };

  static constexpr const char* IA_STATS_FILE_PATH = "IA_Stats";
  // The overrides carry the random share, the engine share and six bands.
  static constexpr int kOverrideParts = 8;
  static constexpr int kOverrideLevels = 18;

  // Created and loaded on first use, under a lock; a failed load (see below) reaches the caller, and the
  // next use tries again.
  static IaStatsFile& Instance();

  // Loads the resource and applies the remote overrides. Throws std::runtime_error "Ia Stats not found"
  // when the resource is missing, and an error beginning "Ia Stats malformed" when it is not a table of
  // the expected shape.
  IaStatsFile();

  int32_t getNumLevels() const { return static_cast<int32_t>(_stats.size()); }
  // The row of a 0-based level, clamped to the table: below 0 the first row, past the end the last.
  const Stats& getLevelStats(int32_t level) const;

 private:
  void applyRemoteOverrides();

  std::vector<Stats> _stats;

  static std::unique_ptr<IaStatsFile> _instance;
  static std::mutex _padlock;
};
