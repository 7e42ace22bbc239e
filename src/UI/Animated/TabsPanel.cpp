/*
 * Slides the selector by animating a fractional tab index, which placeSelector turns into anchors
 * at each update. The animator is built on the first selection and reused afterwards. Its start
 * and end callbacks add and remove the frame-rate request.
 */
#include "UI/Animated/TabsPanel.h"

#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Quillmarsh/utils/fps/FpsContext.h"
#include "UI/Animated/CellPlacement.h"
#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"

// The animator is not copied because its callbacks capture the original panel.
TabsPanel::TabsPanel(const TabsPanel& other)
    : Clonable(other),
      IFpsContext(other),
      bgSelectorRect(other.bgSelectorRect),
      nTabs(other.nTabs),
      animationDurationSecs(other.animationDurationSecs),
      fps(other.fps) {}

void TabsPanel::selectTabButton(int32_t index, bool animate, bool notify, bool playClickSound) {
  if (playClickSound) AudioManager::playSound(*this, AudioManager::Sound::click);
  gameObject().setActive(true);
  if (!bgSelectedAnimation) {
    bgSelectedAnimation = std::make_unique<QmAnimatedValue>(
        *this, static_cast<float>(index), [this] { placeSelector(); }, animationDurationSecs * 1000,
        static_cast<float>(fps));
    bgSelectedAnimation->onAnimateStart = [this] { FpsContext::addFpsContext(this); };
    bgSelectedAnimation->onAnimateEnd = [this] { FpsContext::removeFpsContext(this); };
  }
  // Passed again at each selection so that a changed duration applies to the next slide; the step
  // rate stays as given at creation.
  bgSelectedAnimation->setAnimationDuration(animationDurationSecs * 1000);
  bgSelectedAnimation->setValue(static_cast<float>(index), animate, true);
  if (notify) onButtonClick.raise(index);
}

void TabsPanel::remapAfterClone(const platform::CloneMap& map) {
  bgSelectorRect = map.map(bgSelectorRect);
}

void TabsPanel::onStarted() {
  // A tab selected before the start is kept; otherwise the first tab is taken. Neither case
  // notifies or plays a sound.
  const int32_t tab = bgSelectedAnimation ? static_cast<int32_t>(bgSelectedAnimation->getTargetValue()) : 0;
  selectTabButton(tab, false, false, false);
}

void TabsPanel::onDisabled() {
  FpsContext::removeFpsContext(this);
}

void TabsPanel::placeSelector() {
  // With three tabs, an index of 0.5 spans one sixth to one half of the row.
  if (bgSelectorRect) placeOverColumn(*bgSelectorRect, bgSelectedAnimation->getCurrentValue(), nTabs);
}
