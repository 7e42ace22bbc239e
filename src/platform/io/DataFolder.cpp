/*
 * Decides where the player's files live and reads and writes them by name. A folder set by
 * configure or setPath is kept under a mutex; while none is set, path works out the default from
 * the environment on each call. File access goes through file, which checks the name before
 * joining it to the folder. configure must run before startLog for the log to land in the chosen
 * folder.
 */
#include "platform/io/DataFolder.h"

#include <cstdlib>
#include <mutex>

#include "platform/io/Files.h"
#include "platform/io/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// A static inside a function is built on first use, so it is ready even for callers running during
// static initialisation.
std::mutex& folderMutex() {
  static std::mutex mutex;
  return mutex;
}

fs::path& chosenFolder() {
  static fs::path folder;
  return folder;
}

fs::path defaultFolder() {
  if (const char* fromEnvironment = std::getenv("CHESS_DATA_DIR"); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  // A relative XDG_DATA_HOME is ignored, as the result would depend on the working folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / DataFolder::kAppName;
  }
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / DataFolder::kAppName;
}

}  // namespace

void DataFolder::configure(int argc, const char* const* argv) {
  const std::string_view option = "--data-dir";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A final --data-dir with no path after it is ignored. The first usable option ends the
    // search.
    if (arg == option && i + 1 < argc) {
      setPath(argv[i + 1]);
      return;
    }
    // The option has 10 characters, so at least 12 are needed: "--data-dir=" with nothing after it
    // is ignored.
    if (arg.size() > option.size() + 1 && arg.substr(0, option.size() + 1) == "--data-dir=") {
      setPath(std::string(arg.substr(option.size() + 1)));
      return;
    }
  }
}

void DataFolder::setPath(fs::path folder) {
  std::lock_guard lock(folderMutex());
  chosenFolder() = std::move(folder);
}

fs::path DataFolder::path() {
  fs::path folder;
  {
    std::lock_guard lock(folderMutex());
    folder = chosenFolder().empty() ? defaultFolder() : chosenFolder();
  }
  std::error_code error;
  // Creation failure is only logged; the path is returned all the same, and later file calls
  // report their own errors.
  fs::create_directories(folder, error);
  if (error) logWarning("The data folder " + folder.string() + " cannot be created: " + error.message());
  return folder;
}

std::optional<fs::path> DataFolder::file(std::string_view name) {
  const auto relative = containedRelativePath(name);
  if (!relative) return std::nullopt;
  return path() / *relative;
}

std::optional<std::string> DataFolder::readText(std::string_view name) {
  const auto target = file(name);
  return target ? readWholeFile(*target) : std::nullopt;
}

bool DataFolder::writeTextAtomically(std::string_view name, std::string_view contents) {
  const auto target = file(name);
  return target && writeFileAtomically(*target, contents);
}

void DataFolder::startLog() {
  constexpr uintmax_t kRotateAt = 1 << 20;
  const fs::path current = path() / "chessgame.log";
  std::error_code error;
  // The file is renamed before it is opened, so new lines go to a fresh file. The rename replaces
  // an older chessgame.old.log, which keeps one earlier log at most.
  if (fs::exists(current, error) && fs::file_size(current, error) > kRotateAt) {
    fs::rename(current, path() / "chessgame.old.log", error);
  }
  if (!setLogFile(current)) logWarning("The log file " + current.string() + " cannot be opened");
}

}  // namespace platform
