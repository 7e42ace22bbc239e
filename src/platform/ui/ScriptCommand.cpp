/*
 * Parses one script line into a command or an error message. The line is split into words, the
 * first word is looked up in a table, and the table's argument letters then decide how many words
 * may follow and how each is checked and stored. Blank lines and comments give neither command nor
 * error. Nothing is executed here, and the first problem found ends the parse.
 */
#include "platform/ui/ScriptCommand.h"

#include <array>
#include <cctype>
#include <charconv>

#include "platform/ui/UiSystem.h"

namespace platform::ui {
namespace {

using Kind = ScriptCommand::Kind;

// The arguments of a command, one letter each: t a word (target, text, id, file), n a count, N an
// optional count (the last argument only), s a window side in pixels, k a key name, p a picture file.
struct Shape {
  std::string_view word;
  Kind kind;
  std::string_view arguments;
  std::string_view usage;
};

// The letters drive the parser and the usage text goes into error messages, so both must change
// together. A command made of existing argument kinds needs only a new row here.
constexpr std::array kCommands{
    Shape{"wait", Kind::Wait, "n", "wait FRAMES"},
    Shape{"sleep", Kind::Sleep, "n", "sleep MS"},
    Shape{"tap", Kind::Tap, "t", "tap TARGET"},
    Shape{"drag", Kind::Drag, "tt", "drag TARGET TARGET"},
    Shape{"type", Kind::Type, "t", "type TEXT"},
    Shape{"key", Kind::Key, "k", "key NAME"},
    Shape{"until", Kind::Until, "tN", "until TARGET [MAX_FRAMES]"},
    Shape{"expect", Kind::Expect, "t", "expect TARGET"},
    Shape{"expect-not", Kind::ExpectNot, "t", "expect-not TARGET"},
    Shape{"language", Kind::Language, "t", "language ID"},
    Shape{"shot", Kind::Shot, "p", "shot FILE.png"},
    Shape{"dump", Kind::Dump, "t", "dump FILE"},
    Shape{"resize", Kind::Resize, "ss", "resize WIDTH HEIGHT"},
    Shape{"frames", Kind::Frames, "", "frames"},
};

struct KeyName {
  std::string_view name;
  int code;
};

// Several names may share a code. Tab and space need names because the single-character rule in
// keyCode accepts visible characters only.
constexpr std::array kKeys{
    KeyName{"escape", UiSystem::kEscapeKey},
    KeyName{"back", UiSystem::kEscapeKey},
    KeyName{"backspace", UiSystem::kBackspaceKey},
    KeyName{"return", UiSystem::kReturnKey},
    KeyName{"enter", UiSystem::kReturnKey},
    KeyName{"tab", '\t'},
    KeyName{"space", ' '},
};

// Splits at spaces, keeping quoted arguments whole; false for an unclosed quote.
bool splitWords(std::string_view text, std::vector<std::string>& words) {
  size_t i = 0;
  while (true) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i == text.size()) return true;
    std::string word;
    // Quotes count only at the start of a word; inside an unquoted one they are ordinary
    // characters. A closing quote ends the word even when no space follows, and "" yields an empty
    // word.
    if (text[i] == '"') {
      bool closed = false;
      for (++i; i < text.size(); ++i) {
        // A backslash escapes just a quote or another backslash; before anything else it is kept
        // as typed.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
          word += text[++i];
        } else if (text[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          word += text[i];
        }
      }
      if (!closed) return false;
    } else {
      while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) word += text[i++];
    }
    words.push_back(std::move(word));
  }
}

// Far beyond any sensible wait, and small enough that a deadline this many milliseconds ahead cannot
// overflow the clock.
constexpr long kMaxCount = 1'000'000'000;

// The whole word must be a decimal number: from_chars skips no spaces and takes no plus sign, and
// the end check refuses "12x". Overflow arrives as an error code and is refused as well.
std::optional<long> count(const std::string& word) {
  long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > kMaxCount)
    return std::nullopt;
  return value;
}

std::optional<int> keyCode(const std::string& name) {
  std::string lower;
  // The cast keeps bytes above 127 from reaching tolower as negative values, which it does not
  // allow.
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const KeyName& key : kKeys) {
    if (key.name == lower) return key.code;
  }
  // A printable character stands for its own key, as the window reports letters (lower case).
  if (lower.size() == 1 && std::isgraph(static_cast<unsigned char>(lower[0]))) return lower[0];
  return std::nullopt;
}

}  // namespace

ScriptLine parseScriptLine(std::string_view text, int line) {
  std::vector<std::string> words;
  if (!splitWords(text, words)) return {std::nullopt, "unclosed quote"};
  // A quoted empty first word is harmless: index 0 of an empty string reads its terminator, and
  // the lookup below then reports an unknown command. A '#' starts a comment only in the first
  // word.
  if (words.empty() || words[0][0] == '#') return {};
  const Shape* shape = nullptr;
  for (const Shape& s : kCommands) {
    // Command words match exactly, including case, unlike key names.
    if (s.word == words[0]) shape = &s;
  }
  if (!shape) return {std::nullopt, "unknown command '" + words[0] + "'"};

  const size_t given = words.size() - 1;
  const size_t most = shape->arguments.size();
  // A final 'N' lowers the minimum by one: "tN" accepts one or two arguments, "tt" exactly two.
  const size_t least = shape->arguments.ends_with('N') ? most - 1 : most;
  if (given < least || given > most) return {std::nullopt, "expected: " + std::string(shape->usage)};

  // The default is set up front, so an omitted optional count leaves it in place.
  ScriptCommand command{shape->kind, line, {}, shape->kind == Kind::Until ? kDefaultUntilFrames : 0};
  for (size_t i = 0; i < given; ++i) {
    const std::string& word = words[i + 1];
    switch (shape->arguments[i]) {
      case 'n':
      case 'N': {
        const std::optional<long> value = count(word);
        // Zero is a valid count for other commands, but until refuses it.
        if (!value || (shape->kind == Kind::Until && *value == 0))
          return {std::nullopt, "not a count: '" + word + "' (expected: " + std::string(shape->usage) + ")"};
        command.number = *value;
        break;
      }
      case 's': {
        const std::optional<long> value = count(word);
        // Zero is refused too. The first side, the width, goes into number and the height into
        // second.
        if (!value || *value == 0 || *value > kMaxWindowSide)
          return {std::nullopt, std::string("not a window side: '")
                                    .append(word)
                                    .append("' (1 to ")
                                    .append(std::to_string(kMaxWindowSide))
                                    .append(" pixels)")};
        (i == 0 ? command.number : command.second) = *value;
        break;
      }
      case 'k': {
        const std::optional<int> code = keyCode(word);
        if (!code) return {std::nullopt, "unknown key '" + word + "'"};
        // The key code shares the number field with counts, so the command's kind tells how to
        // read it.
        command.number = *code;
        break;
      }
      case 'p':
        // The comparison is case-sensitive, so a name ending in ".PNG" is refused.
        if (!word.ends_with(".png")) return {std::nullopt, "a shot is written as .png: '" + word + "'"};
        command.arguments.push_back(word);
        break;
      default:
        // Only a quoted "" can get here empty, since unquoted words have at least one character.
        if (word.empty())
          return {std::nullopt, "empty argument (expected: " + std::string(shape->usage) + ")"};
        command.arguments.push_back(word);
        break;
    }
  }
  return {std::move(command), {}};
}

}  // namespace platform::ui
