#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float along(int axis) const { return axis == 0 ? left + right : top + bottom; }
  float start(int axis) const { return axis == 0 ? left : top; }
};

// Where a block of content sits in a larger area.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
// 0 = left / top, 0.5 = centre, 1 = right / bottom.
float alignmentOnAxis(Alignment alignment, int axis);

// The base of the groups that place their children. Its own step of the horizontal input gathers the
// children it lays out: active, with a rectangle, not marked to be ignored. Derived groups (the game's
// own layouts among them) override the four passes and place children with setChildAlongAxis, which
// anchors a child to the group's top-left corner.
class LayoutGroup : public Component, public LayoutSource, public LayoutController {
 public:
  Padding padding;
  Alignment childAlignment = Alignment::UpperLeft;

  void calculateLayoutInputHorizontal() override;
  float minWidth() const override { return total_[0].min; }
  float preferredWidth() const override { return total_[0].preferred; }
  float flexibleWidth() const override { return total_[0].flexible; }
  float minHeight() const override { return total_[1].min; }
  float preferredHeight() const override { return total_[1].preferred; }
  float flexibleHeight() const override { return total_[1].flexible; }

  RectTransform& rectTransform() const;
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& other)
      : Component(other), padding(other.padding), childAlignment(other.childAlignment) {}
  void setLayoutInput(float min, float preferred, float flexible, int axis) {
    total_[axis] = {min, preferred, flexible};
  }
  // Start of a block of the given size along an axis, after the padding and the alignment.
  float startOffset(int axis, float requiredSpaceWithoutPadding) const;
  void setChildAlongAxis(RectTransform& child, int axis, float position) const;
  void setChildAlongAxis(RectTransform& child, int axis, float position, float size) const;
  void onEnabled() override;
  void onDisabled() override;

 private:
  struct Totals {
    float min = 0, preferred = 0, flexible = 0;
  };
  Totals total_[2];
  std::vector<RectTransform*> rectChildren_;
};

// Children in a row (horizontal) or a column (vertical), with spacing; sizes from the children's layout
// sources when the group controls them, flexible space shared by their flexible sizes.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = true, childForceExpandHeight = true;
  bool reverseArrangement = false;

  void calculateLayoutInputHorizontal() override;
  void calculateLayoutInputVertical() override;
  void setLayoutHorizontal() override { setChildrenAlongAxis(0); }
  void setLayoutVertical() override { setChildrenAlongAxis(1); }

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
  LinearLayoutGroup(const LinearLayoutGroup&) = default;

 private:
  void calculateAlongAxis(int axis);
  void setChildrenAlongAxis(int axis);
  void childSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public Clonable<HorizontalLayoutGroup, LinearLayoutGroup> {
 public:
  HorizontalLayoutGroup() : Clonable(false) {}
};

class VerticalLayoutGroup : public Clonable<VerticalLayoutGroup, LinearLayoutGroup> {
 public:
  VerticalLayoutGroup() : Clonable(true) {}
};

// Children in cells of a fixed size, filled along rows or columns from a corner, optionally with a
// fixed number of columns or rows.
class GridLayoutGroup : public Clonable<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void calculateLayoutInputHorizontal() override;
  void calculateLayoutInputVertical() override;
  void setLayoutHorizontal() override { setCellsAlongAxis(0); }
  void setLayoutVertical() override { setCellsAlongAxis(1); }

 private:
  void setCellsAlongAxis(int axis);
};

}  // namespace platform::ui
