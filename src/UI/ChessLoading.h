#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Clone.h"
#include "platform/scene/Component.h"

// The busy signal while the computer thinks: a row of dots over which a brightness wave runs back and
// forth. The dots are the objects "Dot_0", "Dot_1", ... below this one, each with an image.
class ChessLoading : public platform::Clonable<ChessLoading> {
 public:
  // One sweep of the wave; 0 or below holds the wave at its far end.
  int32_t _phaseTimeMs = 500;
  // How many dot steps before the wave a dot starts to brighten; 0 or below lights only the dot under it.
  float _spreadPhase = 1;
  // The share of the opacity the wave controls: a dot far from it keeps 1 - _contrasteDepth.
  float _contrasteDepth = 0.5f;
  int32_t _nDiamonds = 6;
  std::vector<platform::GameObject*> _dots;

  void startAnimation();
  // The dots disappear until the next start.
  void stopAnimation();
  bool isAnimating() const { return _animate; }
  // Draws the wave at a position from 0 (first dot) to 1 (one step past the last).
  void updateAnimation(float ratio);
  // UTC milliseconds since 0001-01-01.
  int64_t getCurrentTimeMillis() const;

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onStarted() override;
  void onUpdate() override;

 private:
  bool _animate = false;
  int64_t _startTime = 0;
};
