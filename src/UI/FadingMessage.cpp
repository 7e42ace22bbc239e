/*
 * Stamps the time when a message is shown and derives the opacity from the clock at each update,
 * so no fade state needs resetting. Once the opacity reaches 0 the object deactivates itself.
 */
#include "UI/FadingMessage.h"

#include <algorithm>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/LocalDigits.h"
#include "Quillmarsh/language/QmLanguage.h"
#include "Quillmarsh/utils/QmTimer.h"
#include "platform/scene/GameObject.h"
#include "platform/text/ArabicShaping.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

void FadingMessage::show(const std::string& message) {
  if (text != nullptr) {
    const QmLanguage::Lang language = LanguageDictionary::getOrCreateInstance()->getLanguage();
    const bool rightToLeft = QmLanguage::isRightToLeft(language);
    text->setText(rightToLeft ? platform::shapeArabic(message, false, LocalDigits::arabicIndic(language))
                              : message);
    text->setRightToLeft(rightToLeft);
  }
  _shownMs = QmTimer::now();
  // Restores the opacity that a previous fade left at 0, before the object becomes visible again.
  if (group != nullptr) group->alpha = 1;
  gameObject().setActive(true);
}

void FadingMessage::hide() {
  gameObject().setActive(false);
}

float FadingMessage::opacityAt(std::int64_t nowMs) const {
  // Negative or zero while the message is held. With the defaults, 5400 ms after showing gives
  // 400, half the fade, and an opacity of 0.5.
  const std::int64_t fading = nowMs - _shownMs - holdMillis;
  if (fading <= 0) return 1;
  // A fade time of 0 or below hides the message right after the hold and keeps the division below
  // from seeing zero.
  if (fadeMillis <= 0 || fading >= fadeMillis) return 0;
  return 1 - static_cast<float>(fading) / static_cast<float>(fadeMillis);
}

void FadingMessage::onUpdate() {
  const float opacity = std::clamp(opacityAt(QmTimer::now()), 0.0f, 1.0f);
  if (group != nullptr) group->alpha = opacity;
  if (opacity <= 0) hide();
}

void FadingMessage::remapAfterClone(const platform::CloneMap& map) {
  text = map.map(text);
  group = map.map(group);
}
