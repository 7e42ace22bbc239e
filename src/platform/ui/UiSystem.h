#pragma once

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Runtime.h"

namespace platform::render {
class Painter;
}

namespace platform::ui {

class Canvas;
class Graphic;
class RectTransform;

// One hit of the pointer: the graphic, its canvas's sort order and its place in drawing order.
struct RaycastHit {
  Graphic* graphic = nullptr;
  int sortingOrder = 0;
  int depth = 0;
};

// Input as the window (or a test) reports it, handled in the input phase of the next frame.
struct InputEvent {
  enum class Kind { Move, Press, Release, Wheel, Key, Text } kind = Kind::Move;
  Vec2 position;
  Vec2 wheel;
  int button = 0;
  int key = 0;
  std::string text;
  // A pointer event that a finger on a touch screen made (the window reports touches as the mouse).
  bool touch = false;
};

// The widget layer of a runtime: the screen the canvases cover, the input queue, and three frame
// hooks: input (the event system handles the queue), layout (canvases fitted to the screen, then the
// layout passes and the size-change notifications, whenever a rectangle changed) and draw (every
// canvas in sort order onto the painter, when one is set). Main-thread use; one at a time.
class UiSystem {
 public:
  static constexpr int kEscapeKey = 27;
  static constexpr int kBackspaceKey = 8;
  static constexpr int kReturnKey = 13;

  explicit UiSystem(Runtime& runtime);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  static UiSystem* current();

  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 pixels);
  // Dots per inch of the screen (160 is the reference density).
  float density() const { return density_; }
  void setDensity(float dpi) { density_ = dpi; }

  void post(InputEvent event) { queue_.push_back(std::move(event)); }
  void pointerMoved(Vec2 p, bool touch = false) { post({InputEvent::Kind::Move, p, {}, 0, 0, {}, touch}); }
  void pointerPressed(Vec2 p, int button = 0, bool touch = false) {
    post({InputEvent::Kind::Press, p, {}, button, 0, {}, touch});
  }
  void pointerReleased(Vec2 p, int button = 0, bool touch = false) {
    post({InputEvent::Kind::Release, p, {}, button, 0, {}, touch});
  }
  void wheel(Vec2 p, Vec2 delta) { post({InputEvent::Kind::Wheel, p, delta, 0, 0, {}}); }
  void keyPressed(int key) { post({InputEvent::Kind::Key, {}, {}, 0, key, {}}); }
  void textEntered(std::string utf8) { post({InputEvent::Kind::Text, {}, {}, 0, 0, std::move(utf8)}); }
  // Raised for every key press in the input phase (Escape is the back command).
  Event<int>& onKeyDown() { return onKeyDown_; }
  // Whether the primary pointer (the first touch, the left button) went down in this frame's input phase.
  bool pointerWentDownThisFrame() const;
  // Whether the primary pointer's last press was a finger on a touch screen rather than the mouse.
  bool pointerIsTouch() const { return pointerIsTouch_; }

  // Every graphic under a world point, top first (higher sort order, then later in drawing order).
  std::vector<RaycastHit> raycastAll(Vec2 point) const;
  // Canvases fitted and layout passes run now, if anything changed (or always, with force).
  void layoutNow(bool force = false);
  // Draws every canvas in order onto a painter, as one frame of it (only what changed is drawn again).
  void drawTo(render::Painter& painter) const;
  // Frames whose draw phase changed the picture (what a window shows again); still frames are not.
  uint64_t shownFrames() const { return shownFrames_; }
  void setPainter(render::Painter* painter) { painter_ = painter; }
  // Background colour behind the canvases at each draw.
  Color clearColour{0, 0, 0, 1};
  // Called before drawing the canvases, after clearing (the window layer paints backgrounds here).
  std::function<void(render::Painter&)> beforeDraw;

  // Every object of the live scenes (active or not), for checking stored pointers.
  std::unordered_set<const GameObject*> liveObjects() const;
  // Root canvases and sorted nested canvases, in drawing order.
  std::vector<Canvas*> layers() const;
  // Every active object of the live scenes, parents before their children.
  void forEachActiveObject(const std::function<void(GameObject&)>& visit) const;

 private:
  void handleInput();
  void notifyDimensionChanges();

  Runtime& runtime_;
  std::vector<Runtime::HookId> hooks_;
  Vec2 screenSize_{540, 960};
  float density_ = 160;
  std::vector<InputEvent> queue_;
  Event<int> onKeyDown_;
  render::Painter* painter_ = nullptr;
  uint64_t laidOutAt_ = ~uint64_t{0};
  uint64_t pointerDownAt_ = ~uint64_t{0};
  bool pointerIsTouch_ = false;
  uint64_t shownFrames_ = 0;
  static constexpr uint64_t kReleaseFrames = 300;
  uint64_t releasedAt_ = 0;
  UiSystem* previous_ = nullptr;
};

}  // namespace platform::ui
