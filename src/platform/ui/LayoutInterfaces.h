#pragma once

namespace platform::ui {

// A component that tells the layout what size its object would like. The layout pass asks every source
// for its horizontal input (children before parents), places along x, then asks for the vertical input
// and places along y, so heights may depend on widths (wrapped text). A negative value means "no
// opinion"; among the sources of one object the highest priority with an opinion wins.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual void calculateLayoutInputHorizontal() {}
  virtual void calculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

// A component that places rectangles during the layout pass: its own (a fitter, which runs first) or
// its children's (a group).
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void setLayoutHorizontal() = 0;
  virtual void setLayoutVertical() = 0;
  // Fitters size their own rectangle and run before the groups of the same object.
  virtual bool controlsOwnRect() const { return false; }
};

// A component told when its rectangle's size changed (after the layout pass that changed it).
class DimensionsListener {
 public:
  virtual ~DimensionsListener() = default;
  virtual void onRectDimensionsChanged() = 0;
};

}  // namespace platform::ui
