/*
 * Resolves a resource path by checking that it stays relative and then trying each search folder
 * in turn, the first folder with a match winning. The loaders build on that lookup, bytes going
 * through text and text through locate(). Found paths are not cached, so a changed disk shows at
 * the next call. The mutex guards the override list alone, not the file access.
 */
#include "platform/io/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <sstream>

#include "platform/io/Files.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

std::mutex& pathMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<fs::path>& overridePath() {
  static std::vector<fs::path> folders;
  return folders;
}

// A set environment variable replaces the built-in folders entirely. Empty parts are skipped:
// "a::b" gives a and b.
std::vector<fs::path> defaultSearchPath() {
  std::vector<fs::path> folders;
  if (const char* fromEnvironment = std::getenv("CHESS_RESOURCE_PATH"); fromEnvironment && *fromEnvironment) {
    std::stringstream list(fromEnvironment);
    for (std::string folder; std::getline(list, folder, ':');) {
      if (!folder.empty()) folders.emplace_back(folder);
    }
    return folders;
  }
  std::error_code error;
  // On Linux this link leads to the running binary; if it cannot be read, the installed layout is
  // left out.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error && fs::is_directory(program.parent_path() / "resources"))
    folders.push_back(program.parent_path() / "resources");
  folders.emplace_back(CHESS_GENERATED_RESOURCES);
  folders.emplace_back(CHESS_COMMITTED_RESOURCES);
  return folders;
}

std::optional<fs::path> findIn(const fs::path& folder, const fs::path& relative) {
  std::error_code error;
  const fs::path exact = folder / relative;
  if (fs::is_regular_file(exact, error)) return exact;
  // Without an extension: the first file, in name order, whose name minus its extension matches.
  const fs::path parent = exact.parent_path();
  if (!fs::is_directory(parent, error)) return std::nullopt;
  std::vector<fs::path> matches;
  for (const fs::directory_entry& entry : fs::directory_iterator(parent, error)) {
    if (entry.is_regular_file(error) && entry.path().stem() == relative.filename() &&
        entry.path().has_extension()) {
      matches.push_back(entry.path());
    }
  }
  if (matches.empty()) return std::nullopt;
  // Directory iteration has no defined order, so taking the smallest path keeps the choice stable:
  // of a.txt and a.json, "a" gives a.json.
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::vector<fs::path> Resources::searchPath() {
  std::lock_guard lock(pathMutex());
  // Returned by value, so locate() walks its own copy without holding the lock.
  return overridePath().empty() ? defaultSearchPath() : overridePath();
}

void Resources::setSearchPath(std::vector<fs::path> folders) {
  std::lock_guard lock(pathMutex());
  overridePath() = std::move(folders);
}

std::optional<fs::path> Resources::locate(std::string_view resourcePath) {
  // Resource paths come from the program, but one that climbs out of the folders is refused anyway.
  const auto relative = containedRelativePath(resourcePath);
  if (!relative) return std::nullopt;
  // Folder order outweighs exactness: a match without extension in an earlier folder beats an
  // exact name in a later one.
  for (const fs::path& folder : searchPath()) {
    if (auto found = findIn(folder, *relative)) return found;
  }
  return std::nullopt;
}

bool Resources::exists(std::string_view resourcePath) {
  return locate(resourcePath).has_value();
}

std::optional<std::string> Resources::loadText(std::string_view resourcePath) {
  const auto file = locate(resourcePath);
  // Only the located file is tried; if it cannot be read or exceeds the read limit, the result is
  // nullopt and later folders are not consulted.
  return file ? readWholeFile(*file) : std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::loadBytes(std::string_view resourcePath) {
  const auto text = loadText(resourcePath);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

}  // namespace platform
