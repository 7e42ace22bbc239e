#pragma once

#include "scenes/kit/LanguageFollower.h"

namespace scenes::kit {

// Mirrors its object while the language reads right to left: a row's order, alignment and padding, a
// text's alignment and the pivot; with `placement` also the anchors and offset (a badge in a corner
// moves to the other corner), and with `mirrorsGraphic` the picture itself (an arrow). Mirroring twice
// gives back the settings as built.
class RightToLeftMirror : public platform::Clonable<RightToLeftMirror, LanguageFollower> {
 public:
  bool placement = false;
  bool mirrorsGraphic = false;

  void apply() override;

 private:
  void flip();

  bool _mirrored = false;
};

}  // namespace scenes::kit
