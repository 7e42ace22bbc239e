/*
 * Runs the widget layer from three frame hooks: queued input goes to the first enabled
 * EventSystem, rectangles are laid out when something changed, and canvases are drawn. Hit testing
 * and drawing share walkLayer, which goes through a canvas's tree in drawing order and carries
 * down opacity, hit blocking and clipping; each supplies its own visitor. Because both use the
 * same order, a graphic drawn later in a layer is hit before the ones under it. Input runs pending
 * layout first, so hits are tested against current rectangles.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/render/Painter.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

// The newest instance; previous_ in each instance links back to the one it replaced.
UiSystem* currentSystem = nullptr;

// Goes depth first, parent before children, with the persistent scene last. An inactive or
// destroyed object ends the walk for its whole subtree.
template <typename Visit>
void eachObject(Runtime& runtime, Visit&& visit) {
  std::vector<Scene*> scenes = runtime.loadedScenes();
  scenes.push_back(&runtime.persistentScene());
  std::function<void(GameObject&)> walk = [&](GameObject& object) {
    if (!object.activeInHierarchy() || object.isDestroyed()) return;
    visit(object);
    for (GameObject* child : object.children()) walk(*child);
  };
  for (Scene* scene : scenes) {
    for (GameObject* root : scene->rootObjects()) walk(*root);
  }
}

Canvas* liveCanvas(const GameObject& object) {
  Canvas* canvas = object.getComponent<Canvas>();
  return canvas && canvas->enabled() ? canvas : nullptr;
}

// What the canvas groups above an object leave: opacity and whether it can be hit.
struct GroupState {
  float alpha = 1;
  bool blocks = true;
};

// Opacities multiply down the tree: 0.5 above and 0.5 here leave 0.25. A group that ignores its
// parents resets the state first, so it would leave 0.5 and could be hit again under a
// non-blocking parent.
GroupState applyGroups(const GameObject& object, GroupState state) {
  for (const CanvasGroup* group : object.getComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    if (group->ignoreParentGroups) state = {};
    state.alpha *= group->alpha;
    state.blocks = state.blocks && group->blocksRaycasts;
  }
  return state;
}

// A nested canvas starts its walk in the middle of the tree, so the groups above it must be
// gathered first. The object's own groups are left out because walkLayer applies them.
GroupState stateAbove(const GameObject& object) {
  return {object.parent() ? groups::effectiveAlpha(*object.parent()) : 1.0f,
          object.parent() ? groups::blocksRaycasts(*object.parent()) : true};
}

bool liveMask(const GameObject& object) {
  const RectMask* mask = object.getComponent<RectMask>();
  return mask && mask->enabled();
}

// Calls visit(graphic, state, clip, depth) for every live graphic of a layer in drawing order; the
// subtrees of nested canvases sorted on their own are left to their layers.
template <typename Visit>
void walkLayer(GameObject& object, const GameObject& layerObject, GroupState state, std::optional<Rect> clip,
               int& depth, Visit& visit) {
  if (!object.activeInHierarchy() || object.isDestroyed()) return;
  // The layer's own object is exempt, or a sorted nested canvas would stop at itself and show
  // nothing.
  if (&object != &layerObject) {
    if (Canvas* canvas = liveCanvas(object); canvas && canvas->overrideSorting) return;
  }
  state = applyGroups(object, state);
  // The clip is passed by value, so a mask narrows it for its own graphics and descendants but not
  // for siblings.
  if (liveMask(object)) {
    const Rect box = rectOf(object).worldBounds();
    clip = clip ? clip->intersected(box) : box;
  }
  // The early returns come before enter, which keeps enter and leave paired for visitors that hold
  // a stack.
  visit.enter(object, clip);
  for (Graphic* graphic : object.getComponents<Graphic>()) {
    // The depth counter is one reference for the whole layer, so children get higher numbers than
    // their parents and later siblings higher ones still.
    if (graphic->isActiveAndEnabled()) visit.graphic(*graphic, state, clip, depth++);
  }
  for (GameObject* child : object.children()) walkLayer(*child, layerObject, state, clip, depth, visit);
  visit.leave(object);
}

}  // namespace

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime), previous_(currentSystem) {
  currentSystem = this;
  // The hooks capture this, so the destructor has to remove them.
  hooks_.push_back(runtime_.addFrameHook(Runtime::Phase::Input, [this] { handleInput(); }));
  hooks_.push_back(runtime_.addFrameHook(Runtime::Phase::Layout, [this] { layoutNow(); }));
  hooks_.push_back(runtime_.addFrameHook(Runtime::Phase::Draw, [this] {
    if (!painter_) return;
    drawTo(*painter_);
    // Now and then, the pictures no widget shows any more are let go.
    if (const uint64_t frame = runtime_.time().frameCount(); frame >= releasedAt_ + kReleaseFrames) {
      releasedAt_ = frame;
      render::SpriteStore::shared().releaseUnused();
    }
    // A screen that looks as it did lets the frame loop wait for something to happen.
    if (painter_->redrawn().empty()) return;
    ++shownFrames_;
    runtime_.stayAwake();
  }));
}

UiSystem::~UiSystem() {
  for (Runtime::HookId id : hooks_) runtime_.removeFrameHook(id);
  if (currentSystem == this) currentSystem = previous_;
}

UiSystem* UiSystem::current() {
  return currentSystem;
}

void UiSystem::setScreenSize(Vec2 pixels) {
  if (pixels == screenSize_) return;
  screenSize_ = pixels;
  layout::markDirty();
}

std::vector<Canvas*> UiSystem::layers() const {
  std::vector<Canvas*> found;
  eachObject(runtime_, [&](GameObject& object) {
    // A nested canvas without its own sorting is drawn within the layer around it; listing it
    // would draw it twice.
    if (Canvas* canvas = liveCanvas(object); canvas && (canvas->isRoot() || canvas->overrideSorting))
      found.push_back(canvas);
  });
  // Equal sorting orders keep the order of the walk.
  std::stable_sort(found.begin(), found.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return found;
}

void UiSystem::layoutNow(bool force) {
  // laidOutAt_ starts at the largest value, so the first call finds a difference.
  if (!force && laidOutAt_ == RectTransform::changeCount()) return;
  std::vector<Canvas*> roots;
  eachObject(runtime_, [&](GameObject& object) {
    if (Canvas* canvas = liveCanvas(object); canvas && canvas->isRoot()) roots.push_back(canvas);
  });
  // Size-change listeners may move things again; a few rounds settle any sane layout.
  for (int round = 0; round < 3; ++round) {
    for (Canvas* canvas : roots) canvas->fitToScreen(screenSize_);
    for (Canvas* canvas : roots) layout::rebuildImmediate(rectOf(canvas->gameObject()));
    // Counted after fitting and rebuilding, so just the moves made by listeners ask for another
    // round.
    const uint64_t before = RectTransform::changeCount();
    notifyDimensionChanges();
    laidOutAt_ = RectTransform::changeCount();
    if (laidOutAt_ == before) break;
  }
}

void UiSystem::notifyDimensionChanges() {
  // Gathered before notifying, because listeners can change the tree that is being walked.
  std::vector<RectTransform*> changed;
  eachObject(runtime_, [&](GameObject& object) {
    RectTransform* rect = object.getComponent<RectTransform>();
    if (rect && rect->takeDimensionsChange()) changed.push_back(rect);
  });
  for (RectTransform* rect : changed) {
    if (rect->isDestroyed()) continue;
    rect->onDimensionsChanged().raise();
    for (DimensionsListener* listener : rect->gameObject().getComponents<DimensionsListener>()) {
      auto* component = dynamic_cast<Component*>(listener);
      if (component && component->isActiveAndEnabled()) listener->onRectDimensionsChanged();
    }
  }
}

std::vector<RaycastHit> UiSystem::raycastAll(Vec2 point) const {
  struct Collect {
    Vec2 point;
    int sortingOrder;
    std::vector<RaycastHit>& hits;
    void enter(GameObject&, const std::optional<Rect>&) {}
    void leave(GameObject&) {}
    void graphic(Graphic& g, const GroupState& state, const std::optional<Rect>& clip, int depth) {
      if (!g.raycastTarget || !state.blocks) return;
      if (clip && !clip->contains(point)) return;
      if (g.hitAt(point)) hits.push_back({&g, sortingOrder, depth});
    }
  };
  std::vector<RaycastHit> hits;
  for (Canvas* layer : layers()) {
    const auto* raycaster = layer->gameObject().getComponent<GraphicRaycaster>();
    if (!raycaster || !raycaster->enabled()) continue;
    Collect collect{point, layer->sortingOrder, hits};
    int depth = 0;
    GameObject& object = layer->gameObject();
    walkLayer(object, object, stateAbove(object), std::nullopt, depth, collect);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    // Order 5 with depth 0 comes before order 1 with depth 9.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
  return hits;
}

void UiSystem::drawTo(render::Painter& painter) const {
  struct Draw {
    render::Painter& painter;
    std::vector<bool> pushed;
    void enter(GameObject& object, const std::optional<Rect>& clip) {
      const bool mask = liveMask(object);
      // walkLayer has already merged this mask into clip, so it holds a value here; pushed
      // remembers what leave must undo.
      if (mask) painter.pushClip(*clip);
      pushed.push_back(mask);
    }
    void leave(GameObject&) {
      if (pushed.back()) painter.popClip();
      pushed.pop_back();
    }
    void graphic(Graphic& g, const GroupState& state, const std::optional<Rect>&, int) {
      // The walk goes on below a transparent object, since a group there may ignore its parents.
      if (state.alpha > 0) g.draw(painter, state.alpha);
    }
  };
  painter.setScreenSize(screenSize_);
  painter.beginFrame(clearColour);
  if (beforeDraw) beforeDraw(painter);
  for (Canvas* layer : layers()) {
    Draw draw{painter, {}};
    int depth = 0;
    GameObject& object = layer->gameObject();
    walkLayer(object, object, stateAbove(object), std::nullopt, depth, draw);
  }
  painter.endFrame();
  painter.trimCache();
}

std::unordered_set<const GameObject*> UiSystem::liveObjects() const {
  std::unordered_set<const GameObject*> live;
  std::vector<Scene*> scenes = runtime_.loadedScenes();
  scenes.push_back(&runtime_.persistentScene());
  std::function<void(const GameObject&)> walk = [&](const GameObject& object) {
    if (object.isDestroyed()) return;
    live.insert(&object);
    for (size_t i = 0; i < object.childCount(); ++i) walk(object.child(i));
  };
  for (Scene* scene : scenes) {
    for (GameObject* root : scene->rootObjects()) walk(*root);
  }
  return live;
}

bool UiSystem::pointerWentDownThisFrame() const {
  // pointerDownAt_ starts at the largest value, so frame 0 does not report a press that never
  // came.
  return pointerDownAt_ == runtime_.time().frameCount();
}

void UiSystem::forEachActiveObject(const std::function<void(GameObject&)>& visit) const {
  eachObject(runtime_, visit);
}

void UiSystem::handleInput() {
  if (queue_.empty()) return;
  runtime_.stayAwake();
  std::vector<InputEvent> events;
  // Swapping empties the queue, so events posted by handlers wait for the next frame and do not
  // disturb the loop.
  events.swap(queue_);
  EventSystem* system = nullptr;
  eachObject(runtime_, [&](GameObject& object) {
    if (system) return;
    EventSystem* candidate = object.getComponent<EventSystem>();
    if (candidate && candidate->isActiveAndEnabled()) system = candidate;
  });
  layoutNow();
  for (const InputEvent& event : events) {
    if (event.kind == InputEvent::Kind::Key) onKeyDown_.raise(event.key);
    if (event.kind == InputEvent::Kind::Press && event.button == 0) {
      // Recorded before the event system runs, so handlers can already ask about this press.
      pointerDownAt_ = runtime_.time().frameCount();
      pointerIsTouch_ = event.touch;
    }
    if (system) system->handle(event, *this);
  }
}

}  // namespace platform::ui
