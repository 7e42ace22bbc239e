/*
 * Feeds single script lines to the parser and compares the command or the error text that comes
 * back. The tests are tables: one of accepted lines with the kind, arguments and number they must
 * give, one of lines that hold no command, and one of refused lines with their messages. A parsed
 * line has either a command, an error, or neither when it is blank or a comment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ScriptCommand.h"
#include "platform/ui/UiSystem.h"

namespace platform::ui {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptCommand, ParsesEveryCommandWithItsArguments) {
  struct Case {
    const char* line;
    Kind kind;
    std::vector<std::string> arguments;
    // What this counts depends on the kind: frames for wait and until, milliseconds for sleep, a
    // key code for key, the width for resize. Kinds without a number must leave it at 0.
    long number;
  };
  const Case cases[] = {
      {"wait 3", Kind::Wait, {}, 3},
      {"wait 0", Kind::Wait, {}, 0},
      {"sleep 250", Kind::Sleep, {}, 250},
      {"sleep 1000000000", Kind::Sleep, {}, 1'000'000'000},
      {"tap PlayButton", Kind::Tap, {"PlayButton"}, 0},
      {"  tap   \"Your name\"  ", Kind::Tap, {"Your name"}, 0},
      {"tap /Canvas/Menu/Play", Kind::Tap, {"/Canvas/Menu/Play"}, 0},
      {"drag e2 e4", Kind::Drag, {"e2", "e4"}, 0},
      {R"(type "say \"hi\" \\ there")", Kind::Type, {R"(say "hi" \ there)"}, 0},
      {"key Escape", Kind::Key, {}, UiSystem::kEscapeKey},
      {"key back", Kind::Key, {}, UiSystem::kEscapeKey},
      {"key RETURN", Kind::Key, {}, UiSystem::kReturnKey},
      {"key backspace", Kind::Key, {}, UiSystem::kBackspaceKey},
      {"key A", Kind::Key, {}, 'a'},
      {"until scene_MainMenu", Kind::Until, {"scene_MainMenu"}, kDefaultUntilFrames},
      {"until scene_MainMenu 30", Kind::Until, {"scene_MainMenu"}, 30},
      {"expect \"Play\"", Kind::Expect, {"Play"}, 0},
      {"expect-not Popup", Kind::ExpectNot, {"Popup"}, 0},
      {"language fr", Kind::Language, {"fr"}, 0},
      {"shot artefacts/menu.png", Kind::Shot, {"artefacts/menu.png"}, 0},
      {"dump -", Kind::Dump, {"-"}, 0},
      {"dump screen.txt", Kind::Dump, {"screen.txt"}, 0},
      {"resize 1000 700", Kind::Resize, {}, 1000},
  };
  for (const Case& c : cases) {
    const ScriptLine parsed = parseScriptLine(c.line, 7);
    // An assertion rather than an expectation, because the checks below dereference the command
    // and would be undefined without one.
    ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
    EXPECT_EQ(parsed.command->kind, c.kind) << c.line;
    EXPECT_EQ(parsed.command->arguments, c.arguments) << c.line;
    EXPECT_EQ(parsed.command->number, c.number) << c.line;
    // The line number is passed through from the caller; the parser sees one line at a time and
    // cannot count them.
    EXPECT_EQ(parsed.command->line, 7) << c.line;
  }
  // Resize has two numbers: the table above checks the width, 1000, and this checks the height,
  // which is kept apart.
  EXPECT_EQ(parseScriptLine("resize 1000 700", 1).command->second, 700) << "the height";
}

TEST(ScriptCommand, BlankLinesAndCommentsHoldNothing) {
  for (const char* line : {"", "   ", "\t", "# a comment", "  #tap Play"}) {
    const ScriptLine parsed = parseScriptLine(line, 1);
    EXPECT_FALSE(parsed.command) << line;
    EXPECT_EQ(parsed.error, "") << line;
  }
}

TEST(ScriptCommand, MalformedLinesSayWhy) {
  struct Case {
    const char* line;
    const char* error;
  };
  // Several rows sit just past a limit: a sleep of 1000000000 is accepted above and 1000000001 is
  // refused here. Command names are case-sensitive, so "Tap" is unknown, although key names such
  // as RETURN are not.
  const Case cases[] = {
      {"frobnicate", "unknown command 'frobnicate'"},
      {"Tap Play", "unknown command 'Tap'"},
      {"tap", "expected: tap TARGET"},
      {"tap Your name", "expected: tap TARGET"},
      {"drag e2", "expected: drag TARGET TARGET"},
      {"until", "expected: until TARGET [MAX_FRAMES]"},
      {"until Menu 10 20", "expected: until TARGET [MAX_FRAMES]"},
      {"until Menu 0", "not a count: '0'"},
      {"until Menu soon", "not a count: 'soon'"},
      {"wait", "expected: wait FRAMES"},
      {"wait -1", "not a count: '-1'"},
      {"wait 2x", "not a count: '2x'"},
      {"wait 99999999999999999999", "not a count"},
      {"sleep 1000000001", "not a count: '1000000001'"},
      {"sleep a", "not a count: 'a'"},
      {"key", "expected: key NAME"},
      {"key hyperspace", "unknown key 'hyperspace'"},
      {"shot menu.jpg", "a shot is written as .png: 'menu.jpg'"},
      {"tap \"Your name", "unclosed quote"},
      {"tap \"\"", "empty argument"},
      {"language", "expected: language ID"},
      {"resize 1000", "expected: resize WIDTH HEIGHT"},
      {"resize 0 700", "not a window side: '0'"},
      {"resize 1000 16385", "not a window side: '16385'"},
      {"resize wide 700", "not a window side: 'wide'"},
  };
  for (const Case& c : cases) {
    const ScriptLine parsed = parseScriptLine(c.line, 1);
    EXPECT_FALSE(parsed.command) << c.line;
    // The expected text may be just part of the message, as in the row with the twenty-digit wait,
    // which leaves out the quoted number.
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.line << " said: " << parsed.error;
  }
}

}  // namespace
}  // namespace platform::ui
