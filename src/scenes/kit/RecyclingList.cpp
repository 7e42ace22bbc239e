/*
 * Turns drags, wheel turns and flings into vertical distances, and moves a small pool of rows by
 * them. The scroll view raises each distance, and the list adds it to accumulatedOffset_, recycles
 * a row once the offset passes one row height, and places the container at bufferHeight_ +
 * accumulatedOffset_. The pool's first activePoolCount_ entries are in display order, and hidden
 * spares follow them. initialize must come before setData, which sizes the pool, measures a row
 * and returns to the top.
 */
#include "scenes/kit/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Runtime.h"

namespace scenes::kit {

using platform::ui::PointerEventData;
using platform::ui::RectTransform;
using platform::ui::Vec2;

namespace {

// Unscaled time keeps flings independent of the game's time scale; without a runtime the 0 makes
// callers skip their speed and inertia steps.
float unscaledDelta() {
  platform::Runtime* runtime = platform::Runtime::currentOrNull();
  return runtime ? static_cast<float>(runtime->time().unscaledDeltaTime()) : 0.0f;
}

// Below this speed (units per second) a fling has ended.
constexpr float kRestingSpeed = 1;

}  // namespace

void VirtualizedScrollRect::onInitializePotentialDrag(PointerEventData& event) {
  if (event.button == 0) velocityDelta = 0;  // a finger on the list stops a fling
}

void VirtualizedScrollRect::onBeginDrag(PointerEventData& event) {
  if (event.button != 0) return;
  velocityDelta = 0;
  dragging_ = true;
}

void VirtualizedScrollRect::onDrag(PointerEventData& event) {
  if (!dragging_ || event.button != 0) return;
  // The rows follow the finger, measured in the view's own units.
  const RectTransform& view = viewRect();
  // Converting both points and subtracting cancels the view's position and leaves only its scale.
  // A finger moving up gives a positive distance, towards later rows.
  const float d = view.worldToLocal(event.position).y - view.worldToLocal(event.position - event.delta).y;
  const float dt = unscaledDelta();
  // A step with no elapsed time keeps the last speed rather than dividing by zero.
  if (dt > 0) velocityDelta = d / dt;
  scrollDelta_.raise(d);
}

void VirtualizedScrollRect::onEndDrag(PointerEventData& event) {
  if (event.button == 0) dragging_ = false;
}

void VirtualizedScrollRect::onScroll(PointerEventData& event) {
  // A wheel turned up shows what is above.
  scrollDelta_.raise(-event.scrollDelta.y * scrollSensitivity);
}

void VirtualizedScrollRect::onLateUpdate() {
  if (!inertia || dragging_) return;
  const float dt = unscaledDelta();
  if (dt <= 0) return;
  if (std::fabs(velocityDelta) < kRestingSpeed) {
    velocityDelta = 0;
    return;
  }
  scrollDelta_.raise(velocityDelta * dt);
  // Raising the rate to dt makes the slowdown independent of the frame rate: a rate of 0.25 leaves
  // a quarter of the speed after one second, at 30 or at 60 frames.
  velocityDelta *= std::pow(decelerationRate, dt);
}

void VirtualizedScrollRect::onDisabled() {
  ScrollRect::onDisabled();
  // If the end of the drag never arrived, a flag left set would block inertia after the view is
  // enabled again.
  dragging_ = false;
  velocityDelta = 0;
}

void RecyclingList::initialize(VirtualizedScrollRect& view, RectTransform& rows, ListRow& templateRow,
                               int visibleCount, int bufferCount) {
  scroll = &view;
  container = &rows;
  rowTemplate = &templateRow;
  visibleCount_ = std::max(1, visibleCount);
  bufferCount_ = std::max(0, bufferCount);
  scrollSubscription_ = view.scrollDelta().subscribeScoped([this](float delta) { onScrollDelta(delta); });
}

void RecyclingList::remapAfterClone(const platform::CloneMap& map) {
  scroll = map.map(scroll);
  container = map.map(container);
  rowTemplate = map.map(rowTemplate);
  for (ListRow*& row : pooledEntries_) row = map.map(row);
  pinned_ = map.map(pinned_);
  // The handler captures this, so a clone needs a subscription of its own, to its own view.
  if (scroll)
    scrollSubscription_ =
        scroll->scrollDelta().subscribeScoped([this](float delta) { onScrollDelta(delta); });
}

void RecyclingList::setData(int count, Fill fill) {
  count_ = std::max(0, count);
  fill_ = std::move(fill);
  // The order matters: measuring needs a pooled row, and the reset needs both the pool size and
  // the row height.
  ensurePoolSize();
  ensureEntryMetrics();
  initialized_ = true;
  resetToStart();
  fillPinned();
}

void RecyclingList::rebind() {
  if (!initialized_) return;
  updateAllEntries();
  fillPinned();
}

ListRow& RecyclingList::pin(std::function<void(ListRow& row)> fill) {
  // The copy is made once; later calls only replace its fill. It is a child of the view and not of
  // the container, so scrolling does not move it.
  if (pinned_ == nullptr) {
    platform::GameObject& copy = platform::instantiate(rowTemplate->gameObject(), &scroll->gameObject());
    copy.setName("PinnedRow");
    copy.setActive(true);
    pinned_ = copy.getComponent<ListRow>();
    RectTransform& rect = *copy.getComponent<RectTransform>();
    const float height = rowTemplate->gameObject().getComponent<RectTransform>()->sizeDelta().y;
    rect.setAnchors({0, 0}, {1, 0});
    rect.setPivot({0.5f, 0});
    rect.setAnchoredPosition({0, 0});
    rect.setSizeDelta({0, height});
    pinned_->Show();
  }
  fillPinned_ = std::move(fill);
  fillPinned();
  return *pinned_;
}

void RecyclingList::fillPinned() {
  if (pinned_ != nullptr && fillPinned_) fillPinned_(*pinned_);
}

void RecyclingList::ensurePoolSize() {
  if (rowTemplate == nullptr || container == nullptr) return;
  // With 8 visible and 2 buffer rows, 100 entries use 12 widgets and 5 entries use 5. The pool
  // never shrinks: spare rows are hidden below and used again for longer data.
  activePoolCount_ = std::min(count_, visibleCount_ + 2 * bufferCount_);
  while (static_cast<int>(pooledEntries_.size()) < activePoolCount_) {
    platform::GameObject& copy = platform::instantiate(rowTemplate->gameObject(), &container->gameObject());
    copy.setName(std::string("Row_").append(std::to_string(pooledEntries_.size())));
    copy.setActive(true);
    RectTransform& rect = *copy.getComponent<RectTransform>();
    // Rows hang from the container's top and take its width, whatever the window's size.
    rect.setAnchors({0, 1}, {1, 1});
    rect.setPivot({0, 1});
    pooledEntries_.push_back(copy.getComponent<ListRow>());
  }
  for (size_t i = 0; i < pooledEntries_.size(); ++i)
    pooledEntries_[i]->SetDisplay(static_cast<int>(i) < activePoolCount_);
}

void RecyclingList::ensureEntryMetrics() {
  // Measured once and then kept, so later data reuses the same row height.
  if (entryFullHeight_ > 0 || pooledEntries_.empty() || container == nullptr) return;
  const RectTransform& first = *pooledEntries_.front()->gameObject().getComponent<RectTransform>();
  float height = first.rect().height;
  if (height <= 0) height = first.sizeDelta().y;
  if (height <= 0) return;  // measured again at the next data
  entryFullHeight_ = height + entrySpacing;
  // A row of 100 with spacing 10 gives 110, and at the default multiplier a single step moves at
  // most 77.
  maxDeltaPerUpdate_ = entryFullHeight_ * maxDeltaPerUpdateMultiplier;
  positionEntries();
}

void RecyclingList::resetToStart() {
  firstDataIndex_ = 0;
  accumulatedOffset_ = 0;
  const int hiddenRows = std::max(0, count_ - visibleCount_);
  // The band covers no more rows than are hidden: with 9 entries, 8 visible and 2 buffer rows it
  // is one row high. A list that fits gets 0 and stays still.
  bufferHeight_ = entryFullHeight_ * static_cast<float>(std::min(bufferCount_, hiddenRows));
  if (container != nullptr) {
    const Vec2 size = container->sizeDelta();
    container->setSizeDelta({size.x, entryFullHeight_ * static_cast<float>(activePoolCount_)});
  }
  updateAllEntries();
  // The lowest offset puts the container at y 0, which is the top of the list.
  resetToBufferCenter(-bufferHeight_);
  if (scroll != nullptr) scroll->stopScrolling();
}

void RecyclingList::resetToBufferCenter(float offsetRemainder) {
  accumulatedOffset_ = std::clamp(offsetRemainder, -bufferHeight_, bufferHeight_);
  if (container == nullptr) return;
  const Vec2 position = container->anchoredPosition();
  container->setAnchoredPosition({position.x, bufferHeight_ + accumulatedOffset_});
}

void RecyclingList::bindEntry(ListRow& row, int dataIndex) {
  const bool shown = dataIndex >= 0 && dataIndex < count_;
  // Blank entries past the end are hidden here, and shown again once the row gets a valid index.
  if (row.IsDisplayed() != shown) row.SetDisplay(shown);
  if (shown && fill_) fill_(row, dataIndex);
}

void RecyclingList::positionEntries() {
  for (int i = 0; i < activePoolCount_; ++i) {
    RectTransform& rect = *pooledEntries_[static_cast<size_t>(i)]->gameObject().getComponent<RectTransform>();
    rect.setAnchoredPosition({0, -entryFullHeight_ * static_cast<float>(i)});
    rect.setSizeDelta({0, entryFullHeight_ - entrySpacing});
    rect.gameObject().setSiblingIndex(static_cast<size_t>(i));
  }
}

void RecyclingList::updateAllEntries() {
  for (int i = 0; i < activePoolCount_; ++i)
    bindEntry(*pooledEntries_[static_cast<size_t>(i)], firstDataIndex_ + i);
  positionEntries();
}

void RecyclingList::onScrollDelta(float delta) {
  if (!initialized_ || entryFullHeight_ <= 0) return;
  if (maxDeltaPerUpdate_ > 0) delta = std::clamp(delta, -maxDeltaPerUpdate_, maxDeltaPerUpdate_);
  if (std::fabs(delta) < 0.001f) return;
  accumulatedOffset_ += delta;
  // With h 110, an offset of 165 recycles one row and becomes 55. The container drops by 110 while
  // each remaining row moves up one slot, so nothing jumps on screen.
  const float h = entryFullHeight_;
  if (accumulatedOffset_ > h) {
    const int steps =
        std::min(static_cast<int>(std::floor(accumulatedOffset_ / h)), maxRecycleStepsPerUpdate);
    const int moved = recycleDown(steps);
    if (moved > 0)
      accumulatedOffset_ -= h * static_cast<float>(moved);
    else
      accumulatedOffset_ = std::min(accumulatedOffset_, bufferHeight_);  // the end of the list
  } else if (accumulatedOffset_ < -h) {
    const int steps =
        std::min(static_cast<int>(std::floor(-accumulatedOffset_ / h)), maxRecycleStepsPerUpdate);
    const int moved = recycleUp(steps);
    if (moved > 0)
      accumulatedOffset_ += h * static_cast<float>(moved);
    else
      accumulatedOffset_ = std::max(accumulatedOffset_, -bufferHeight_);  // the top
  }
  resetToBufferCenter(accumulatedOffset_);
}

int RecyclingList::recycleDown(int steps) {
  // With 50 entries, a pool of 12 and 4 extra, the first index stops at 42; the pool then covers
  // 42 to 53, and the last four are blank.
  const int lastFirst = extraBufferEntries + std::max(0, count_ - activePoolCount_);
  steps = std::min(steps, lastFirst - firstDataIndex_);
  if (steps <= 0 || activePoolCount_ == 0) return 0;
  for (int i = 0; i < steps; ++i) {
    ListRow* row = pooledEntries_.front();
    pooledEntries_.erase(pooledEntries_.begin());
    // Inserted at the end of the rows in use, not of the vector, so that hidden spares stay behind
    // them.
    pooledEntries_.insert(pooledEntries_.begin() + activePoolCount_ - 1, row);
    const int dataIndex = firstDataIndex_ + activePoolCount_;
    ++firstDataIndex_;
    bindEntry(*row, dataIndex);
  }
  positionEntries();
  return steps;
}

int RecyclingList::recycleUp(int steps) {
  // The first index never goes below 0, so at the top nothing moves and the caller holds the
  // offset at the band's edge.
  steps = std::min(steps, firstDataIndex_);
  if (steps <= 0 || activePoolCount_ == 0) return 0;
  for (int i = 0; i < steps; ++i) {
    ListRow* row = pooledEntries_[static_cast<size_t>(activePoolCount_ - 1)];
    pooledEntries_.erase(pooledEntries_.begin() + activePoolCount_ - 1);
    pooledEntries_.insert(pooledEntries_.begin(), row);
    --firstDataIndex_;
    bindEntry(*row, firstDataIndex_);
  }
  positionEntries();
  return steps;
}

}  // namespace scenes::kit
