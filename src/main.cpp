#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "AppWiring.h"
#include "Models/LanguageChoice.h"
#include "platform/app/Application.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/ScriptRunner.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Window.h"
#include "scenes/board/BoardView.h"
#include "scenes/engine-console/EngineConsole.h"
#include "scenes/gallery/WidgetGallery.h"
#include "scenes/game/ChessGameScene.h"
#include "scenes/game/PlayerNotices.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/sprites/SpriteMakers.h"

namespace {

struct Arguments {
  bool offscreen = false;
  long frames = 0;  // 0: until the window is closed
  std::string screenshot;
  bool engineConsole = false;  // the developer screen instead of the first scene
  bool gallery = false;        // the widget gallery instead of the first scene
  bool boardTest = false;      // a board alone instead of the first scene
  std::string script;          // a UI script to play, "-" for standard input
  bool valid = true;
};

void usage() {
  std::puts(
      "usage: chessgame [--data-dir DIR] [--offscreen] [--frames N] [--screenshot FILE.png] "
      "[--engine-console] [--gallery] [--board-test] [--script FILE|-]");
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
    } else if (arg == "--gallery") {
      args.gallery = true;
    } else if (arg == "--board-test") {
      args.boardTest = true;
    } else if (arg.rfind("--frames", 0) == 0) {
      char* end = nullptr;
      const std::string text = value();
      args.frames = std::strtol(text.c_str(), &end, 10);
      if (text.empty() || *end != '\0' || args.frames <= 0) args.valid = false;
    } else if (arg.rfind("--screenshot", 0) == 0) {
      args.screenshot = value();
    } else if (arg.rfind("--script", 0) == 0) {
      args.script = value();
      if (args.script.empty()) args.valid = false;
    } else if (arg.rfind("--data-dir", 0) == 0) {
      value();  // read by DataFolder::configure
    } else {
      args.valid = false;
    }
  }
  return args;
}

// The script's lines, from standard input as they come or a whole file; none when the file cannot be read.
std::optional<platform::ui::ScriptSource> scriptSource(const std::string& script) {
  if (script == "-") return platform::ui::ScriptSource::fromDescriptor(0);
  std::optional<std::string> text = platform::readWholeFile(script);
  if (!text) return std::nullopt;
  return platform::ui::ScriptSource::fromText(std::move(*text));
}

// A script's language command does what the settings do.
std::string switchLanguage(const std::string& id) {
  const std::optional<QmLanguage::Lang> language = offeredLanguageWithId(id);
  if (!language) return "no language has the id '" + id + "'";
  chooseLanguage(*language);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments args = parse(argc, argv);
  if (!args.valid) {
    usage();
    return 2;
  }
  std::optional<platform::ui::ScriptSource> source;
  if (!args.script.empty() && !(source = scriptSource(args.script))) {
    std::cerr << "Cannot read the script " << args.script << "\n";
    return 2;
  }
  if (args.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Scenes are built on the main thread: their builders draw sprites and measure texts, which the sprite
  // store and the fonts allow only there.
  platform::Runtime::Options options;
  options.buildScenesInBackground = false;
  platform::Application app(argc, argv, std::move(options));
  platform::Runtime& runtime = app.runtime();
  platform::ui::UiSystem ui(runtime);
  platform::audio::SoundPlayer::shared().open();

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
    if (frames == 0 && args.script.empty()) frames = 1;
  }
  AppWiring::connect(runtime, ui);
  scenes::PlayerNotices::create(runtime.persistentScene());

  long drawn = 0;
  runtime.addFrameHook(platform::Runtime::Phase::StoreCommit, [&] {
    if (frames <= 0) return;
    // Counted frames come at the frame rate, however still the screen.
    runtime.stayAwake();
    if (++drawn >= frames) runtime.quit();
  });
  // Draws the tree as it is now and writes that picture.
  auto writeScreen = [&](const std::string& path) {
    if (window) {
      window->requestScreenshot(path);  // first: the picture is then drawn whole
      ui.drawTo(window->painter());
      return window->writeRequestedScreenshot();
    }
    if (!target || !target->valid()) return false;
    ui.drawTo(target->painter());
    return target->savePng(path);
  };
  int status = 0;
  runtime.onQuit().subscribe([&] {
    if (args.screenshot.empty()) return;
    // The tree is still whole here: draw it once more and keep that picture.
    if (!writeScreen(args.screenshot)) {
      platform::logError("Cannot write the screenshot " + args.screenshot);
      status = 1;
    }
  });

  // A script's resize does what the player's hand on the window's frame does.
  auto resizeScreen = [&](int width, int height) -> std::string {
    if (window) {
      window->resize({width, height});
      return {};
    }
    auto resized = std::make_unique<platform::render::OffscreenTarget>(width, height);
    if (!resized->valid())
      return std::string("cannot draw offscreen at ")
          .append(std::to_string(width))
          .append(" x ")
          .append(std::to_string(height));
    ui.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
    ui.setPainter(&resized->painter());
    target = std::move(resized);
    return {};
  };
  std::unique_ptr<platform::ui::ScriptRunner> script;
  if (source) {
    script = std::make_unique<platform::ui::ScriptRunner>(
        runtime, ui, std::move(*source), args.script == "-",
        platform::ui::ScriptRunner::Hooks{writeScreen, switchLanguage, resizeScreen},
        platform::ui::ScriptRunner::Streams{std::cout, std::cerr});
  }

  // The game's own sprites, made by name like the platform's.
  scenes::sprites::registerSpriteMakers();
  scenes::registerLoadingScene(runtime);
  scenes::registerChessGameScene(runtime);
  scenes::registerGalleryScene(runtime);
  scenes::registerEngineConsoleScene(runtime);
  scenes::board::registerBoardTestScene(runtime);
  const char* first = args.engineConsole ? scenes::kEngineConsoleSceneName
                      : args.gallery     ? scenes::kGallerySceneName
                      : args.boardTest   ? scenes::board::kBoardTestSceneName
                                         : scenes::kLoadingSceneName;
  const int ran = app.run(first);
  if (script && script->conclude() != 0) status = 1;
  script.reset();
  platform::audio::SoundPlayer::shared().close();
  window.reset();
  SDL_Quit();
  return ran != 0 ? ran : status;
}
