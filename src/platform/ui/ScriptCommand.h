#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// One command of a UI script, as parsed from its line.
struct ScriptCommand {
  enum class Kind {
    Wait,
    Sleep,
    Tap,
    Drag,
    Type,
    Key,
    Until,
    Expect,
    ExpectNot,
    Language,
    Shot,
    Dump,
    Resize,
    Frames
  };
  Kind kind = Kind::Wait;
  int line = 0;
  // Targets, typed text, a language id or a file, in the order written.
  std::vector<std::string> arguments;
  // Frames of wait and until, milliseconds of sleep, the key code of key, the width of resize.
  long number = 0;
  // The height of resize.
  long second = 0;
};

// The largest window side `resize` asks for, in pixels.
inline constexpr long kMaxWindowSide = 16384;

// Frames `until` waits when the line gives no limit.
inline constexpr long kDefaultUntilFrames = 600;

// What a line holds: a command, nothing (blank or a comment), or the reason it is malformed.
struct ScriptLine {
  std::optional<ScriptCommand> command;
  std::string error;
};

// Parses one line: the command word and its arguments separated by spaces. An argument holding spaces is
// written in double quotes, with \" and \\ inside them. Blank lines and lines starting with # hold no
// command.
ScriptLine parseScriptLine(std::string_view text, int line);

}  // namespace platform::ui
