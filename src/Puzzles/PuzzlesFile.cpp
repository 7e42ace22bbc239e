/*
 * Creates the single puzzle catalogue, carries solved puzzles over from the older storage format
 * and chooses how progress is tracked. Construction migrates first and then builds the processor,
 * which reads progress as chunks load. It also registers two callbacks with the preferences, for
 * the solved count and for rebuilding the processor.
 */
#include "Puzzles/PuzzlesFile.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "platform/device/DeviceInfo.h"
#include "platform/io/Log.h"

namespace {

std::recursive_mutex instanceLock;
std::unique_ptr<PuzzlesFile> instance;

}  // namespace

PuzzlesFile& PuzzlesFile::Instance() {
  // The lock covers the creation, so threads arriving together share one instance. It is released
  // on return and does not protect later use of the reference.
  const std::lock_guard<std::recursive_mutex> guard(instanceLock);
  if (!instance) instance.reset(new PuzzlesFile());
  return *instance;
}

PuzzlesFile::PuzzlesFile() {
  MigrateOldSolvedPuzzles();
  SetUpProcessor();
  // Registered last, once a processor exists to answer. The callbacks capture this object, so it
  // has to outlive them.
  QmPlayerPrefs::puzzleCatalogue = {[this] { return getNumPuzzleSolved(); }, [this] { SetUpProcessor(); }};
}

int PuzzlesFile::TOTAL_VISIBLE_PUZZLES() {
  return QmPlayerPrefs::getTotalVisiblePuzzles();
}

int PuzzlesFile::REPEAT_OFFSET() {
  return Utils::toInt(QmSingleton::GetConfigParam(ParameterKey::PUZZLES_REPEAT_OFFSET, "1"));
}

bool PuzzlesFile::chooseSolvedSetPolicy(const std::string& appVersion, bool hasOldSolvedList) {
  // Either condition selects the solved set: a version that compares below "1165", or the presence
  // of an old list.
  return Utils::CompareVersions(appVersion, "1165") < 0 || hasOldSolvedList;
}

void PuzzlesFile::SetUpProcessor() {
  usesSolvedSet_ = chooseSolvedSetPolicy(platform::DeviceInfo::applicationVersion(),
                                         QmPlayerPrefs::HasSolvedPuzzlesOldSystem());
  // The settings are read afresh on each setup, as the visible count shapes all index arithmetic.
  // Replacing the processor also drops the chunk it held.
  const Chess::Puzzles::Cache cache(nDifficulties, nPuzzlesByCache, TOTAL_VISIBLE_PUZZLES(), REPEAT_OFFSET(),
                                    nPuzzlesByDifficulty, nCacheByDifficulty);
  if (usesSolvedSet_)
    processor_ = std::make_unique<Chess::Puzzles::PuzzleArrayProcessor>(cache);
  else
    processor_ = std::make_unique<Chess::Puzzles::PuzzleLastProcessor>(cache);
}

void PuzzlesFile::MigrateOldSolvedPuzzles() {
  for (int d = 0; d < nDifficulties; ++d) {
    // New-format progress in a single difficulty stops the whole migration, so it cannot overwrite
    // newer progress.
    if (QmPlayerPrefs::HasSolvedPuzzlesNewSystem(d)) return;
  }
  const std::vector<int> old = QmPlayerPrefs::getSolvedPuzzles();
  if (old.empty()) return;
  // The old catalogue had exactly 7000 puzzles per difficulty.
  std::vector<int> order;
  std::map<int, std::vector<int>> lists;
  for (const int o : old) {
    const int d = (o / nPuzzlesByCache) / nCacheByDifficulty;
    // The sign needs its own test because integer division rounds towards zero: -5 would land in
    // difficulty 0.
    if (o < 0 || d >= nDifficulties) continue;  // damaged entries belong to no difficulty
    if (lists.find(d) == lists.end()) order.push_back(d);
    // Old indexes ran through all difficulties: 7123 becomes 123 of difficulty 1.
    lists[d].push_back(o - nPuzzlesByDifficulty * d);
  }
  for (const int d : order) {
    QmPlayerPrefs::setSolvedPuzzlesNewSystem(d, lists[d]);
    // Unlocking goes by the highest solved puzzle, whatever order the old list was in. A
    // difficulty gets a list only along with its first entry, so max_element never sees an empty
    // range.
    QmPlayerPrefs::unlockNextPuzzles(*std::max_element(lists[d].begin(), lists[d].end()), d);
  }
  platform::logInfo("Migrated " + std::to_string(old.size()) + " solved puzzles to the new system.");
}
