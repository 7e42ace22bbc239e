#pragma once

#include <functional>
#include <vector>

#include "UI/Abstractions/BaseCanvasUIElement.h"
#include "platform/core/Event.h"
#include "platform/ui/ScrollRect.h"

namespace scenes::kit {

// A row of a scroll list: a copy of the list's template row, bound to one data index at a time.
class ListRow : public platform::Clonable<ListRow, Chess::UI::Abstractions::BaseCanvasUIElement> {};

// A scroll view that never moves its content: each drag, wheel turn and inertia step is reported as a
// vertical distance in the view's units (positive: towards later rows), and the list moves its rows.
class VirtualizedScrollRect : public platform::Clonable<VirtualizedScrollRect, platform::ui::ScrollRect> {
 public:
  // The speed of the last drag, in units per second, which carries on after release (inertia).
  float velocityDelta = 0;

  platform::Event<float>& scrollDelta() { return scrollDelta_; }
  bool isDraggingRows() const { return dragging_; }
  // Ends a fling at once (a new list is shown).
  void stopScrolling() { velocityDelta = 0; }

  void onInitializePotentialDrag(platform::ui::PointerEventData& event) override;
  void onBeginDrag(platform::ui::PointerEventData& event) override;
  void onDrag(platform::ui::PointerEventData& event) override;
  void onEndDrag(platform::ui::PointerEventData& event) override;
  void onScroll(platform::ui::PointerEventData& event) override;

 protected:
  void onLateUpdate() override;
  void onDisabled() override;

 private:
  bool dragging_ = false;
  platform::Event<float> scrollDelta_;
};

// The rows of a scroll list as a small pool of widgets: at most visibleCount + 2 x bufferCount rows
// exist however long the data is. The content moves only within a band of bufferCount rows; when a
// scroll crosses a row's height the row at one end moves to the other and is filled afresh for its
// new data index, so rows share widgets and always show the model as it is when they are bound.
// A pinned row (the player's own) is a further copy kept at the bottom of the view.
class RecyclingList : public platform::Clonable<RecyclingList> {
 public:
  using Fill = std::function<void(ListRow& row, int dataIndex)>;

  VirtualizedScrollRect* scroll = nullptr;
  platform::ui::RectTransform* container = nullptr;
  ListRow* rowTemplate = nullptr;
  float entrySpacing = 0;
  int maxRecycleStepsPerUpdate = 1;
  float maxDeltaPerUpdateMultiplier = 0.7f;
  // Blank rows the pool may run past the last one, so the last rows can scroll above the pinned row.
  int extraBufferEntries = 4;

  // Takes the view, the container of the rows and the template; listens to the view's scroll steps.
  void initialize(VirtualizedScrollRect& view, platform::ui::RectTransform& rows, ListRow& templateRow,
                  int visibleCount, int bufferCount);
  // Binds `count` rows to `fill` and shows the top of the list, reusing the rows it has.
  void setData(int count, Fill fill);
  // Fills every row in use again from the model, keeping the scroll position (an edited name).
  void rebind();
  // Keeps a further row at the bottom of the view, filled by `fill` at every setData and rebind.
  ListRow& pin(std::function<void(ListRow& row)> fill);
  // A scroll step: the distance the content moves, positive towards later rows.
  void onScrollDelta(float delta);

  int count() const { return count_; }
  int firstDataIndex() const { return firstDataIndex_; }
  int activePoolCount() const { return activePoolCount_; }
  float accumulatedOffset() const { return accumulatedOffset_; }
  float bufferHeight() const { return bufferHeight_; }
  float entryFullHeight() const { return entryFullHeight_; }
  // The pool in display order: entry i shows data index firstDataIndex() + i.
  const std::vector<ListRow*>& rows() const { return pooledEntries_; }
  ListRow* pinnedRow() const { return pinned_; }

  void remapAfterClone(const platform::CloneMap& map) override;

 private:
  void ensurePoolSize();
  void ensureEntryMetrics();
  void resetToStart();
  int recycleDown(int steps);
  int recycleUp(int steps);
  void resetToBufferCenter(float offsetRemainder);
  void bindEntry(ListRow& row, int dataIndex);
  void positionEntries();
  void updateAllEntries();
  void fillPinned();

  int visibleCount_ = 1;
  int bufferCount_ = 0;
  int count_ = 0;
  Fill fill_;
  std::vector<ListRow*> pooledEntries_;
  float entryFullHeight_ = 0;
  int activePoolCount_ = 0;
  int firstDataIndex_ = 0;
  float bufferHeight_ = 0;
  bool initialized_ = false;
  float accumulatedOffset_ = 0;
  float maxDeltaPerUpdate_ = 0;
  ListRow* pinned_ = nullptr;
  std::function<void(ListRow& row)> fillPinned_;
  platform::Subscription scrollSubscription_;
};

}  // namespace scenes::kit
