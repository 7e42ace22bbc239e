#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Far above the largest file the program reads (its engine network, a few MB), far below what a reader
// could hold in memory.
inline constexpr std::size_t kMaxReadBytes = 64u << 20;

// The whole file as bytes in a string; nullopt when it cannot be read, is not a regular file (a folder, a
// device, a pipe) or holds more than `maxBytes`. A refusal other than a missing file is logged.
std::optional<std::string> readWholeFile(const std::filesystem::path& file,
                                         std::size_t maxBytes = kMaxReadBytes);

// Writes `contents` to `file` in place (a path the user named, which may be a device), every failure of
// the writing, the syncing or the closing reported, with its reason logged.
bool writeWholeFile(const std::filesystem::path& file, std::string_view contents);

// Writes a temporary file beside `target`, syncs it, renames it over `target` and syncs the folder, so
// the file is replaced as a whole or not at all, also when the program is killed meanwhile.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view contents);

// A relative path that stays inside the folder it is joined to (no "..", not absolute, not empty).
// A leading "/" is taken as relative.
std::optional<std::filesystem::path> containedRelativePath(std::string_view name);

}  // namespace platform
