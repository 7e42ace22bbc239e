#pragma once

// A data folder of the fuzzing process's own, in memory where the system offers it (the store and the
// roster write on every input), removed when the process ends.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/io/DataFolder.h"

namespace fuzzsupport {

inline const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path* const folder = [] {
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "chess-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    const auto* path = new std::filesystem::path(pattern);
    std::atexit([] { std::filesystem::remove_all(scratchFolder()); });
    return path;
  }();
  return *folder;
}

// Points the program's data folder at the scratch folder; call before the store is first opened.
inline void useScratchDataFolder() {
  platform::DataFolder::setPath(scratchFolder() / "data");
}

}  // namespace fuzzsupport
