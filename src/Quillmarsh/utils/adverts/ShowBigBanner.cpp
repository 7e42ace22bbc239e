/*
 * Shows the advert when a screen activates and hides it when one deactivates, with the shared
 * showMREC flag linking the two.
 */
#include "Quillmarsh/utils/adverts/ShowBigBanner.h"

#include <algorithm>

#include "Ravelstone/Ravelstone.h"
#include "platform/io/Log.h"
#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"

void ShowBigBanner::Activate() {
  if (!Ravelstone::IsMRECLoaded()) return;
  // Checked only at this moment: a listed object that turns active later does not hide the advert.
  // Null entries are skipped.
  const bool covered =
      std::any_of(doNotShowMRECIfObjectsVisible.begin(), doNotShowMRECIfObjectsVisible.end(),
                  [](const platform::GameObject* object) { return object && object->activeSelf(); });
  if (covered) return;
  Ravelstone::ShowMREC();
  showMREC = true;
  platform::logInfo("ShowMREC");
}

void ShowBigBanner::Deactivate() {
  if (!showMREC) return;
  Ravelstone::HideMREC();
  showMREC = false;
  platform::logInfo("HideMREC");
}

void ShowBigBanner::remapAfterClone(const platform::CloneMap& map) {
  for (platform::GameObject*& object : doNotShowMRECIfObjectsVisible) object = map.map(object);
}
