#include "platform/ui/Window.h"

#include <SDL2/SDL.h>

#include "platform/io/Log.h"
#include "platform/render/Bitmap.h"

namespace platform::ui {
namespace {
// Canvas-space distance one wheel notch scrolls.
constexpr float kWheelStep = 40;

// The part of the first display that windows may use; none when the driver cannot tell.
WindowSize usableDisplayArea() {
  SDL_Rect area{};
  if (SDL_GetNumVideoDisplays() < 1 || SDL_GetDisplayUsableBounds(0, &area) != 0) return {};
  return {area.w, area.h};
}
}  // namespace

std::unique_ptr<Window> Window::open(const Options& options, std::string* why) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL would keep the screen awake for as long as the window is open; the system's sleep setting holds
  // instead, until a screen asks for never-sleep (ScreenSleep).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  // Drivers without a display draw in software; asking them for an accelerated renderer would only load
  // and drop the GL stack. Their made-up display says nothing about the size a window should have.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool headless = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  // Nor would SDL back a headless window's pixels with a GL texture, which starts a GL stack and its
  // threads for nothing.
  if (headless) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::unique_ptr<Window> window(new Window());
  const WindowSize preferred{options.width, options.height};
  const WindowSize size = headless ? preferred : fitWindowToDisplay(preferred, usableDisplayArea());
  window->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window->window_)
    SDL_SetWindowMinimumSize(window->window_, kMinimumWindowSize.width, kMinimumWindowSize.height);
  if (window->window_ && !headless)
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED);
  if (window->window_ && !window->renderer_)
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!window->renderer_) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  window->painter_ = std::make_unique<render::Painter>(window->renderer_, window->drawableSize());
  // Typed text comes through the system's input method, which only a real display has.
  if (!headless) SDL_StartTextInput();
  return window;
}

Window::~Window() {
  if (runtime_) {
    for (Runtime::HookId id : hooks_) runtime_->removeFrameHook(id);
    runtime_->setEventProbe(nullptr);
  }
  if (ui_ && UiSystem::current() == ui_) ui_->setPainter(nullptr);
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

float Window::density() const {
  // The layout's dp are the window's points: a desktop display's own dots per inch would make every window a
  // tablet of a few thousand dp.
  int points = 0, pixels = 0;
  SDL_GetWindowSize(window_, &points, nullptr);
  SDL_GetRendererOutputSize(renderer_, &pixels, nullptr);
  if (points <= 0 || pixels <= 0) return 160;
  return 160.0f * static_cast<float>(pixels) / static_cast<float>(points);
}

void Window::resize(WindowSize points) {
  SDL_SetWindowSize(window_, points.width, points.height);
  painter_->invalidate();
  if (ui_) {
    ui_->setScreenSize(drawableSize());
    ui_->setDensity(density());
  }
}

void Window::attach(Runtime& runtime, UiSystem& ui) {
  runtime_ = &runtime;
  ui_ = &ui;
  ui.setScreenSize(drawableSize());
  ui.setDensity(density());
  ui.setPainter(painter_.get());
  hooks_.push_back(runtime.addFrameHook(Runtime::Phase::Events, [this] { pump(); }));
  hooks_.push_back(runtime.addFrameHook(Runtime::Phase::Draw, [this] {
    writeRequestedScreenshot();
    // A frame like the last is not shown again: the screen already holds it.
    if (!painter_->redrawn().empty()) SDL_RenderPresent(renderer_);
  }));
  // An idle frame loop looks at the event queue while it waits.
  runtime.setEventProbe([] {
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
  });
}

void Window::pump() {
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  const Vec2 drawable = drawableSize();
  const float sx = drawable.x / static_cast<float>(std::max(1, windowW));
  const float sy = drawable.y / static_cast<float>(std::max(1, windowH));
  auto toWorld = [&](int x, int y) {
    return Vec2{static_cast<float>(x) * sx, drawable.y - static_cast<float>(y) * sy};
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    runtime_->stayAwake();
    switch (event.type) {
      case SDL_QUIT:
        runtime_->quit();
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // A software renderer gets a new surface: nothing of the last frame is left on it.
            painter_->invalidate();
            ui_->setScreenSize(drawableSize());
            ui_->setDensity(density());
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            // Uncovered: the next frame is drawn and shown whole, although nothing changed.
            painter_->invalidate();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            runtime_->onFocusChanged().raise(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            runtime_->onFocusChanged().raise(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            runtime_->onPauseChanged().raise(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            runtime_->onPauseChanged().raise(false);
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEMOTION:
        ui_->pointerMoved(toWorld(event.motion.x, event.motion.y), event.motion.which == SDL_TOUCH_MOUSEID);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                           : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                     : 2;
        const Vec2 at = toWorld(event.button.x, event.button.y);
        const bool touch = event.button.which == SDL_TOUCH_MOUSEID;
        event.type == SDL_MOUSEBUTTONDOWN ? ui_->pointerPressed(at, button, touch)
                                          : ui_->pointerReleased(at, button, touch);
        break;
      }
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        ui_->wheel(toWorld(x, y), {event.wheel.preciseX * kWheelStep, event.wheel.preciseY * kWheelStep});
        break;
      }
      case SDL_KEYDOWN:
        switch (event.key.keysym.sym) {
          case SDLK_ESCAPE:
          case SDLK_AC_BACK:
            ui_->keyPressed(UiSystem::kEscapeKey);
            break;
          case SDLK_BACKSPACE:
            ui_->keyPressed(UiSystem::kBackspaceKey);
            break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER:
            ui_->keyPressed(UiSystem::kReturnKey);
            break;
          default:
            ui_->keyPressed(static_cast<int>(event.key.keysym.sym));
            break;
        }
        break;
      case SDL_TEXTINPUT:
        ui_->textEntered(event.text.text);
        break;
      default:
        break;
    }
  }
}

bool Window::writeRequestedScreenshot() {
  if (screenshotPath_.empty()) return false;
  const bool written = screenshot(std::exchange(screenshotPath_, {}));
  onScreenshotWritten_.raise(written);
  return written;
}

bool Window::screenshot(const std::string& path) const {
  const Vec2 size = drawableSize();
  auto bitmap = render::Bitmap::create(static_cast<int>(size.x), static_cast<int>(size.y));
  if (!bitmap) return false;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap->surface()->pixels,
                           bitmap->surface()->pitch) != 0) {
    logWarning(std::string("Cannot read the window's pixels: ") + SDL_GetError());
    return false;
  }
  return bitmap->savePng(path);
}

}  // namespace platform::ui
