#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "Quillmarsh/utils/fps/FpsContext.h"
#include "platform/app/Application.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/io/Log.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Window.h"
#include "scenes/engine-console/EngineConsole.h"
#include "scenes/gallery/WidgetGallery.h"
#include "scenes/sprites/PieceSprites.h"

namespace {

struct Arguments {
  bool offscreen = false;
  long frames = 0;  // 0: until the window is closed
  std::string screenshot;
  bool engineConsole = false;  // the developer screen instead of the first scene
  bool valid = true;
};

void usage() {
  std::puts(
      "usage: chessgame [--data-dir DIR] [--offscreen] [--frames N] [--screenshot FILE.png] "
      "[--engine-console]");
}

Arguments parse(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      const size_t eq = arg.find('=');
      if (eq != std::string::npos) return arg.substr(eq + 1);
      if (i + 1 < argc) return argv[++i];
      args.valid = false;
      return {};
    };
    if (arg == "--offscreen") {
      args.offscreen = true;
    } else if (arg == "--engine-console") {
      args.engineConsole = true;
    } else if (arg.rfind("--frames", 0) == 0) {
      char* end = nullptr;
      const std::string text = value();
      args.frames = std::strtol(text.c_str(), &end, 10);
      if (text.empty() || *end != '\0' || args.frames <= 0) args.valid = false;
    } else if (arg.rfind("--screenshot", 0) == 0) {
      args.screenshot = value();
    } else if (arg.rfind("--data-dir", 0) == 0) {
      value();  // read by DataFolder::configure
    } else {
      args.valid = false;
    }
  }
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments args = parse(argc, argv);
  if (!args.valid) {
    usage();
    return 2;
  }
  if (args.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  platform::Application app(argc, argv);
  platform::Runtime& runtime = app.runtime();
  platform::ui::UiSystem ui(runtime);
  platform::audio::SoundPlayer::shared().open();
  FpsContext::hookApplication(runtime);

  std::string why;
  std::unique_ptr<platform::ui::Window> window = platform::ui::Window::open({}, &why);
  std::unique_ptr<platform::render::OffscreenTarget> target;
  long frames = args.frames;
  if (window) {
    window->attach(runtime, ui);
  } else {
    // No display: the frames are drawn in memory; without a frame count one frame is enough.
    platform::logInfo("No display (" + why + "): drawing offscreen");
    target = std::make_unique<platform::render::OffscreenTarget>(540, 960);
    ui.setScreenSize({540, 960});
    if (target->valid()) ui.setPainter(&target->painter());
    if (frames == 0) frames = 1;
  }

  long drawn = 0;
  runtime.addFrameHook(platform::Runtime::Phase::StoreCommit, [&] {
    if (frames > 0 && ++drawn >= frames) runtime.quit();
  });
  int status = 0;
  runtime.onQuit().subscribe([&] {
    if (args.screenshot.empty()) return;
    // The tree is still whole here: draw it once more and keep that picture.
    bool written = false;
    if (window) {
      ui.drawTo(window->painter());
      window->requestScreenshot(args.screenshot);
      written = window->writeRequestedScreenshot();
    } else if (target && target->valid()) {
      ui.drawTo(target->painter());
      written = target->savePng(args.screenshot);
    }
    if (!written) {
      platform::logError("Cannot write the screenshot " + args.screenshot);
      status = 1;
    }
  });

  // The game's own sprites, made by name like the platform's.
  scenes::sprites::registerPieceMaker();
  // Until the loading scene exists the program shows the widget gallery.
  scenes::registerGalleryScene(runtime);
  scenes::registerEngineConsoleScene(runtime);
  const int ran = app.run(args.engineConsole ? scenes::kEngineConsoleSceneName : scenes::kGallerySceneName);
  platform::audio::SoundPlayer::shared().close();
  window.reset();
  SDL_Quit();
  return ran != 0 ? ran : status;
}
