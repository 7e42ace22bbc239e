#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// Sizes its own rectangle to what its layout sources ask for (a text's wrapped height, a group's
// content).
class ContentSizeFitter : public Clonable<ContentSizeFitter>, public LayoutController {
 public:
  enum class Fit { Unconstrained, MinSize, PreferredSize };
  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Unconstrained;

  void setLayoutHorizontal() override { fit(0); }
  void setLayoutVertical() override { fit(1); }
  bool controlsOwnRect() const override { return true; }

 private:
  void fit(int axis);
};

// Keeps its rectangle at a width / height ratio: one side follows the other, or the rectangle fits
// inside or covers its parent.
class AspectRatioFitter : public Clonable<AspectRatioFitter>, public LayoutController {
 public:
  enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
  Mode aspectMode = Mode::None;

  float aspectRatio() const { return aspectRatio_; }
  void setAspectRatio(float ratio);
  void setLayoutHorizontal() override { apply(); }
  void setLayoutVertical() override { apply(); }
  bool controlsOwnRect() const override { return true; }

 private:
  void apply();
  float aspectRatio_ = 1;
};

}  // namespace platform::ui
