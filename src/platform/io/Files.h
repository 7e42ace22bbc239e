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

// Opens `file` for writing (created when missing, emptied or appended to), without ever waiting: what is
// not a regular file (a named pipe, a device, a folder) is refused, as the readers refuse it. The open
// descriptor, or -1 with the reason in `why`.
int openRegularFileForWriting(const std::filesystem::path& file, bool append, std::string& why);

// Writes `contents` to the regular file `file` in place (a path the user named, a screenshot), every
// failure of the opening, the writing, the syncing or the closing reported, with its reason logged.
bool writeWholeFile(const std::filesystem::path& file, std::string_view contents);

// Appends `contents` to the regular file `file` (created when missing) without waiting on anything but the
// disk; false with the reason in `why`, logged by the caller (a journal logs its first failure only).
bool appendToFile(const std::filesystem::path& file, std::string_view contents, std::string& why);

// Writes a temporary file beside `target`, syncs it, renames it over `target` and syncs the folder, so
// the file is replaced as a whole or not at all, also when the program is killed meanwhile.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view contents);

// A relative path that stays inside the folder it is joined to (no "..", not absolute, not empty).
// A leading "/" is taken as relative.
std::optional<std::filesystem::path> containedRelativePath(std::string_view name);

}  // namespace platform
