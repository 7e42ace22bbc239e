#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class QmGridLayout;
class QmGridLayoutPosition;

// A hint arrow laid between the centres of two squares of its parent grid, its picture turned along
// the move and stretched over the diagonal.
class ChessArrowLayout : public platform::Clonable<ChessArrowLayout> {
 public:
  // Share of a cell the shaft is wide, and the head's side.
  static constexpr float kShaftWidth = 0.2f, kHeadSize = 0.5f;

  std::string srcStr, destStr;
  bool redArrow = false;
  platform::ui::RectTransform* hintArrow = nullptr;
  platform::ui::Image* tail = nullptr;
  platform::ui::Image* head = nullptr;

  ChessArrowLayout() = default;
  ChessArrowLayout(const ChessArrowLayout& other);
  void remapAfterClone(const platform::CloneMap& map) override;

  void resized();
  void setShowingArrow(bool show);
  bool isShowingArrow() const;
  // The angle last applied, in degrees counter-clockwise (the picture points up at 0).
  float angle() const { return _angle; }

 protected:
  void onEnabled() override { resized(); }
  void onUpdate() override;

 private:
  void setChessArrowBounds(float x, float y, float w, float h);

  float wParent = -1, hParent = -1;
  platform::ui::Vec2 _ownSize{-1, -1};
  QmGridLayout* gridLayout = nullptr;
  QmGridLayoutPosition* gridLayoutPosition = nullptr;
  float _angle = 0;
};
