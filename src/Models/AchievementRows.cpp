/*
 * Derives an achievement's row from the table and the stored progress and state, and moves that
 * state in steps: collect stores "done", wear "used", and takeOff "done" again. These three start
 * from a freshly built row, so they judge by the same state that row reports. The selected frame
 * is stored apart from the states, and chooseFrame changes only that.
 */
#include "Models/AchievementRows.h"

#include "QmPlayerPrefs.h"
#include "Quillmarsh/utils/UtilsText.h"

namespace {

using P = QmPlayerPrefs;

// Any other text, including an empty one, counts as to do.
AchievementRows::State storedState(const std::string& id) {
  const std::string state = P::getCollectedAchievementItem(id);
  if (state == "collect") return AchievementRows::State::collect;
  if (state == "done") return AchievementRows::State::done;
  if (state == "used") return AchievementRows::State::used;
  return AchievementRows::State::todo;
}

void selectFrame(const std::string& id, int frameIndex) {
  P::setSelectedFrameItemId(id);
  P::setFrameIndex(frameIndex);
}

}  // namespace

AchievementRows::Row AchievementRows::row(AchievementType type) {
  Row row;
  const Achievement* achievement = Achievements::Instance().findAchievement(type);
  // The default row is in the to-do state, which makes collect, wear and takeOff refuse an unknown
  // type.
  if (!achievement) return row;
  row.id = achievement->id;
  row.frameIndex = achievement->frameIndex;
  const std::string progress = P::getAchievementItem(row.id);
  row.progress = Utils::toInt(progress);
  row.goal = P::getAchievementItemMaxValue(row.id);
  row.progressText =
      std::string(progress.empty() ? "0" : progress).append(" / ").append(std::to_string(row.goal));
  row.ratio = row.goal > 0 ? static_cast<float>(row.progress) / static_cast<float>(row.goal) : 0.0F;
  row.state = storedState(row.id);
  // A reached goal is shown as ready to collect without storing it.
  if (row.state == State::todo && row.goal > 0 && row.progress >= row.goal) row.state = State::collect;
  return row;
}

bool AchievementRows::collect(AchievementType type) {
  const Row current = row(type);
  // A stored "collect" isn't enough: at 7 of 20 this still refuses, as the progress is checked
  // again.
  if (current.state != State::collect || current.goal <= 0 || current.progress < current.goal) return false;
  P::setCollectedAchievementItem(current.id, "done");
  return true;
}

bool AchievementRows::wear(AchievementType type) {
  const Row current = row(type);
  // A worn frame passes too, which selects it again after chooseFrame has picked another.
  if (current.state != State::done && current.state != State::used) return false;
  // Turning the others back to "done" first leaves this frame as the only worn one in the table.
  for (const Achievement& other : Achievements::Instance().all()) {
    if (other.id != current.id && storedState(other.id) == State::used) {
      P::setCollectedAchievementItem(other.id, "done");
    }
  }
  P::setCollectedAchievementItem(current.id, "used");
  selectFrame(current.id, current.frameIndex);
  return true;
}

bool AchievementRows::takeOff(AchievementType type) {
  const Row current = row(type);
  if (current.state != State::used) return false;
  P::setCollectedAchievementItem(current.id, "done");
  selectFrame("", -1);
  return true;
}

bool AchievementRows::isFrameUnlocked(AchievementType type) {
  const Achievement* achievement = Achievements::Instance().findAchievement(type);
  if (!achievement) return false;
  // Reads the stored state, not the row, so a reached goal whose frame is not yet collected stays
  // locked.
  const State state = storedState(achievement->id);
  return state == State::done || state == State::used;
}

bool AchievementRows::chooseFrame(AchievementType type) {
  // This check also rules out an unknown type, so the lookup below finds an entry.
  if (!isFrameUnlocked(type)) return false;
  const Achievement* achievement = Achievements::Instance().findAchievement(type);
  selectFrame(achievement->id, achievement->frameIndex);
  return true;
}
