/*
 * Computes a wave position from the time since startAnimation and sets each dot's opacity by its
 * distance from that position. The dots are looked up once at start, and the frame update draws
 * only while the animation is on.
 */
#include "UI/ChessLoading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Quillmarsh/utils/UtilsMath.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "Quillmarsh/utils/UtilsTime.h"
#include "platform/ui/Image.h"

namespace {

constexpr platform::ui::Color kHidden{1, 1, 1, 0};

platform::ui::Image* imageOf(platform::GameObject* dot) {
  return dot ? dot->getComponent<platform::ui::Image>() : nullptr;
}

}  // namespace

void ChessLoading::startAnimation() {
  _animate = true;
  _startTime = getCurrentTimeMillis();
}

void ChessLoading::stopAnimation() {
  _animate = false;
  for (platform::GameObject* dot : _dots) {
    if (platform::ui::Image* image = imageOf(dot)) image->color = kHidden;
  }
}

int64_t ChessLoading::getCurrentTimeMillis() const {
  return Utils::getCurrentTimeMillis();
}

void ChessLoading::onStarted() {
  _dots.clear();
  for (int32_t i = 0; i < _nDiamonds; ++i) {
    // Names that are not found are skipped, and the wave spreads evenly over the dots that were
    // found.
    if (platform::GameObject* dot = Utils::findRecursivelyByName(&gameObject(), "Dot_" + std::to_string(i)))
      _dots.push_back(dot);
  }
}

void ChessLoading::onUpdate() {
  if (!_animate) return;
  updateAnimation(
      Utils::triangleWave(static_cast<double>(getCurrentTimeMillis() - _startTime), _phaseTimeMs));
}

void ChessLoading::updateAnimation(float ratio) {
  // An empty row would make the step below a division by zero.
  if (_dots.empty()) return;
  const float step = 1.0f / static_cast<float>(_dots.size());
  for (size_t i = 0; i < _dots.size(); ++i) {
    platform::ui::Image* image = imageOf(_dots[i]);
    if (!image) continue;
    // Measured in dot steps. With six dots and a ratio of 0.25, dots 1 and 2 are both half a step
    // away, so the default spread and depth give them an opacity of 0.75 and the others 0.5.
    const float distance = std::abs(step * static_cast<float>(i) - ratio) / step;
    // Without a spread the wave lights only the dot it stands on, the limit of a shrinking spread.
    const float nearness = _spreadPhase > 0 ? 1 - std::min(distance, _spreadPhase) / _spreadPhase
                                            : (distance == 0 ? 1.0f : 0.0f);
    image->color = {1, 1, 1, nearness * _contrasteDepth + (1 - _contrasteDepth)};
  }
}

void ChessLoading::remapAfterClone(const platform::CloneMap& map) {
  // The list is copied with the template's pointers, so each entry is redirected to the copy's own
  // dot.
  for (platform::GameObject*& dot : _dots) dot = map.map(dot);
}
