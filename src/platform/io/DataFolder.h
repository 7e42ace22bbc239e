#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The folder of the player's data (preference store, journal, roster file, device id, log). Chosen,
// in this order: the command-line option --data-dir, the environment setting CHESS_DATA_DIR,
// $XDG_DATA_HOME/chessgame, ~/.local/share/chessgame.
class DataFolder {
 public:
  static constexpr const char* kAppName = "chessgame";

  // Reads --data-dir=PATH or --data-dir PATH from the command line when present.
  static void configure(int argc, const char* const* argv);
  // Overrides the folder (tests); an empty path goes back to the default choice.
  static void setPath(std::filesystem::path folder);
  // The folder, created when missing.
  static std::filesystem::path path();

  // A file of the folder by its name ("/leagueUsers.txt" and "leagueUsers.txt" are the same file).
  // Names that climb out of the folder are refused (nullopt / false).
  static std::optional<std::filesystem::path> file(std::string_view name);
  static std::optional<std::string> readText(std::string_view name);
  // Replaces the file as a whole or not at all, also when the program is killed meanwhile.
  static bool writeTextAtomically(std::string_view name, std::string_view contents);

  // Sends the log to "chessgame.log" in the folder too; a log grown past 1 MB is kept as
  // "chessgame.old.log" and a new one begun.
  static void startLog();
};

}  // namespace platform
