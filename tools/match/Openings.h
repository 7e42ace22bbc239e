#pragma once
// The match openings: one line of UCI moves per opening, '#' comments and blank lines ignored.

#include <filesystem>
#include <string>
#include <vector>

namespace match {

using Opening = std::vector<std::string>;

// Throws std::runtime_error naming the line when the file cannot be read or a line is not legal chess.
std::vector<Opening> loadOpenings(const std::filesystem::path& path);

}  // namespace match
