/*
 * Keeps the stars and the submit button in step with iStar, and reports it as a rating from 1 to
 * 5.
 */
#include "ChessGame/dialogs/RateUsPopup.h"

#include "QmPlayerPrefs.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Ravelstone/Ravelstone.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "scenes/theme/Theme.h"

void RateUsPopup::updateStars() {
  // With iStar = 2, stars 0 to 2 turn gold; with -1 none do.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i] != nullptr)
      stars[i]->color = static_cast<int32_t>(i) <= iStar ? theme::kGold : theme::kSurfaceRaised;
  if (submit != nullptr) submit->setActive(iStar >= 0);
}

void RateUsPopup::onStarClick(int32_t i) {
  AudioManager::playSound(*this, AudioManager::Sound::click);
  iStar = i;
  updateStars();
}

void RateUsPopup::onSubmit() {
  if (iStar < 0) return;
  Hide();
  QmChessGameAnalytics::rate_us(iStar + 1);
  QmPlayerPrefs::setRateUsDone(true);
  // iStar counts from 0, so 4 is the fifth star.
  if (iStar >= 4) Ravelstone::ShowNativeReview();
}
