/*
 * Puts a message card on a canvas of its own and polls two data sources to decide when it speaks.
 * The factory must store the sources and the card before the first update, which uses the card
 * without a null check.
 */
#include "scenes/game/PlayerNotices.h"

#include "QmPlayerPrefs.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "UI/FadingMessage.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/game/GameScreenMessage.h"
#include "scenes/theme/Theme.h"

namespace scenes {

namespace {

constexpr float kBottomMargin = 160;

}  // namespace

PlayerNotices::Sources PlayerNotices::playerData() {
  return {&QmPlayerPrefs::keepsProgress, &QmPlayerPrefs::takeDroppedGameState};
}

PlayerNotices& PlayerNotices::create(platform::Scene& scene, Sources sources) {
  platform::GameObject& root = scene.createRoot("PlayerNotices");
  root.addComponent<platform::ui::Canvas>().sortingOrder = kSortingOrder;
  auto& scaler = root.addComponent<platform::ui::CanvasScaler>();
  scaler.referenceResolution = theme::kReferenceResolution;
  scaler.matchWidthOrHeight = theme::kMatchWidthOrHeight;
  platform::ui::rectOf(root);
  auto& notices = root.addComponent<PlayerNotices>();
  notices.sources_ = std::move(sources);
  notices.message_ = &messageCard(root, kBottomMargin);
  notices.message_->gameObject().setName("PlayerNotice");
  return notices;
}

void PlayerNotices::onUpdate() {
  // A dropped game comes first and replaces whatever the card shows. The store notice waits until
  // the card is inactive, so it cannot cut that message short. An empty source is skipped.
  if (sources_.takeDroppedGame && sources_.takeDroppedGame()) {
    message_->show(LanguageDictionary::get(kDroppedGameKey));
  } else if (!toldStore_ && !message_->gameObject().activeSelf() && sources_.keepsProgress &&
             !sources_.keepsProgress()) {
    // Set once the notice is really shown; while the card is busy the flag stays false and the
    // check repeats.
    toldStore_ = true;
    message_->show(LanguageDictionary::get(kStoreKey));
  }
}

}  // namespace scenes
