#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../TempFolder.h"

namespace {

// Runs the program with fixed arguments (no outside text reaches the command), without a display.
// In a sanitizer build the child checks memory errors but not leaks: starting SDL's video drivers loads
// and unloads system libraries whose allocations the leak checker then cannot name for a suppression.
// Leaks of our own code are checked by the tests inside this process, which draw without SDL's video.
int runProgram(const std::string& arguments, const std::string& output = ">/dev/null 2>&1") {
  const std::string command = std::string(
                                  "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                  "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '") +
                              CHESSGAME_PROGRAM + "' " + arguments + " " + output;
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Program, WithoutADisplayDrawsInMemoryAndWritesTheLastFrame) {
  // Without any video driver, and with the offscreen one.
  for (const char* mode : {"", "--offscreen"}) {
    SCOPED_TRACE(mode);
    platform::testing::TempFolder folder;
    const std::filesystem::path shot = folder.path() / "last frame.png";
    const std::string data = (folder.path() / "data").string();
    const std::string options =
        std::string(mode) + " --frames 3 --screenshot '" + shot.string() + "' --data-dir '" + data + "'";
    EXPECT_EQ(runProgram(options), 0);
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u) << "a drawn page, not an empty picture";
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "chessgame.log"));
  }
}

TEST(Program, OpensTheEngineConsoleWhenAsked) {
  platform::testing::TempFolder folder;
  const std::string data = (folder.path() / "data").string();
  auto shoot = [&](const std::string& name, const std::string& mode) {
    const std::filesystem::path shot = folder.path() / name;
    const std::string options =
        mode + " --frames 3 --screenshot '" + shot.string() + "' --data-dir '" + data + "'";
    EXPECT_EQ(runProgram(options), 0);
    std::ifstream in(shot, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string console = shoot("console.png", "--engine-console");
  EXPECT_GT(console.size(), 10000u);
  EXPECT_NE(console, shoot("first.png", "")) << "another screen than the first scene";
}

TEST(Program, AScreenshotThatCannotBeWrittenFailsClearly) {
  platform::testing::TempFolder folder;
  const std::string data = (folder.path() / "data").string();
  const std::string errors = (folder.path() / "errors.txt").string();
  for (const std::string& shot :
       {std::string("/dev/full"), folder.path().string(), (folder.path() / "absent" / "shot.png").string()}) {
    const std::string options = "--frames 2 --screenshot '" + shot + "' --data-dir '" + data + "'";
    EXPECT_EQ(runProgram(options, ">/dev/null 2>'" + errors + "'"), 1) << shot;
    std::ifstream in(errors);
    const std::string said{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(said.find("Cannot write the screenshot " + shot), std::string::npos) << shot << ": " << said;
  }
}

TEST(Program, RefusesUnknownOptionsAndBadFrameCounts) {
  for (const char* arguments : {"--frobnicate", "--frames", "--frames 0", "--frames ten"}) {
    EXPECT_EQ(runProgram(arguments), 2) << arguments;
  }
}

}  // namespace
