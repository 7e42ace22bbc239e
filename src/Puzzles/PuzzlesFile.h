#pragma once

// The puzzle catalogue: one numbered list of puzzles over five difficulties, the player's progress
// through it, and the one-time conversion of the progress kept by earlier versions.

#include <memory>
#include <string>

#include "Puzzles/PuzzleProcessor.h"
#include "Records/PuzzleLayout.h"

class PuzzlesFile : public PuzzleLayout {
 public:
  // The catalogue, created on first use: the migration runs, then the progress policy is chosen, and the
  // catalogue links itself to the player data (QmPlayerPrefs::puzzleCatalogue).
  static PuzzlesFile& Instance();

  // Puzzles shown per difficulty (QmPlayerPrefs::getTotalVisiblePuzzles).
  static int TOTAL_VISIBLE_PUZZLES();
  static int REPEAT_OFFSET();
  static const Chess::Puzzles::Cache& Cache() { return Instance().processor_->cache(); }

  Chess::Puzzles::PuzzleRef getPuzzle(int index) { return processor_->getPuzzle(index); }
  int getNumPuzzles() const { return nDifficulties * TOTAL_VISIBLE_PUZZLES(); }
  int getNumPuzzleSolved() { return processor_->getNumPuzzleSolved(); }
  int getPuzzlesSolvedDifficultyCount(int difficultyIndex) {
    return processor_->getPuzzlesSolvedByDifficultyCount(difficultyIndex);
  }
  void addSolvedPuzzle(int index) { processor_->addSolvedPuzzle(index); }
  static int getDifficultyStartIndex(int difficultyIndex) {
    return Instance().processor_->getDifficultyStartIndex(difficultyIndex);
  }
  static int getDifficultyIndex(int puzzleIndex) {
    return Instance().processor_->getDifficultyIndex(puzzleIndex);
  }

  // Chooses the progress policy afresh and drops the loaded chunk.
  void SetUpProcessor();
  bool usesSolvedSetPolicy() const { return usesSolvedSet_; }
  // The solved-set policy is kept for versions before 1165 and while the old list exists.
  static bool chooseSolvedSetPolicy(const std::string& appVersion, bool hasOldSolvedList);
  // Converts the old list of absolute indices into per-difficulty lists, once per installation.
  static void MigrateOldSolvedPuzzles();

 private:
  PuzzlesFile();
  std::unique_ptr<Chess::Puzzles::PuzzleProcessor> processor_;
  bool usesSolvedSet_ = false;
};
