#pragma once

#include <memory>
#include <string>

#include "platform/render/Painter.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WindowSize.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform::ui {

// The program's window: resizable, portrait by default, drawn with SDL's renderer (accelerated when
// the driver offers it, software otherwise). Attached to a runtime it turns SDL's events into widget
// input (the mouse as the one pointer; touches arrive as mouse events), window sizes into the screen
// size, focus and minimising into the runtime's events, and the close button into quitting; it shows
// each frame after the draw phase. It opens at its preferred size made to fit the display
// (fitWindowToDisplay) and can be resized down to kMinimumWindowSize.
class Window {
 public:
  struct Options {
    std::string title = "Chess";
    // The preferred size in window points, before fitting it to the display.
    int width = 540;
    int height = 960;
  };
  // Nullptr, with the reason, when no display (or video driver) is available.
  static std::unique_ptr<Window> open(const Options& options, std::string* why = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void attach(Runtime& runtime, UiSystem& ui);
  render::Painter& painter() { return *painter_; }
  Vec2 drawableSize() const;
  // Sets the window's size in points; the widget layer takes the new screen size at once.
  void resize(WindowSize points);
  // The density in the layout's sense: 160 times the drawable pixels per window point (160 on a display
  // without scaling, 320 on one at double scale).
  float density() const;
  // Writes the next frame, just before it is shown, as PNG; that frame is drawn whole, changed or not.
  void requestScreenshot(std::string path) {
    screenshotPath_ = std::move(path);
    painter_->invalidate();
  }
  Event<bool>& onScreenshotWritten() { return onScreenshotWritten_; }
  // Writes a requested screenshot now, from what was drawn since the last frame was shown.
  bool writeRequestedScreenshot();

 private:
  Window() = default;
  void pump();
  bool screenshot(const std::string& path) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<render::Painter> painter_;
  Runtime* runtime_ = nullptr;
  UiSystem* ui_ = nullptr;
  std::vector<Runtime::HookId> hooks_;
  std::string screenshotPath_;
  Event<bool> onScreenshotWritten_;
};

}  // namespace platform::ui
