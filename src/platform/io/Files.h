#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The whole file as bytes in a string; nullopt when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// Writes a temporary file beside `target`, syncs it, renames it over `target` and syncs the folder, so
// the file is replaced as a whole or not at all, also when the program is killed meanwhile.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view contents);

// A relative path that stays inside the folder it is joined to (no "..", not absolute, not empty).
// A leading "/" is taken as relative.
std::optional<std::filesystem::path> containedRelativePath(std::string_view name);

}  // namespace platform
