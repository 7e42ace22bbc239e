#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What the program ships: files looked up by resource path ("lang/lang-en", "Corvane/net.nnue"). A path
// names a file exactly, or without its extension. Folders are searched in order:
//   the folders of CHESS_RESOURCE_PATH (separated by ':'), when that environment setting is present;
//   else <folder of the program>/resources (an installed layout), the resources the build generated,
//   then the committed resources/ of the source tree.
// A missing resource reads as nullopt; an empty file reads as an empty value.
class Resources {
 public:
  static std::optional<std::string> loadText(std::string_view resourcePath);
  static std::optional<std::vector<uint8_t>> loadBytes(std::string_view resourcePath);
  static bool exists(std::string_view resourcePath);
  // The file that serves a resource path, if any.
  static std::optional<std::filesystem::path> locate(std::string_view resourcePath);

  static std::vector<std::filesystem::path> searchPath();
  // Replaces the search path (tests); an empty list goes back to the default.
  static void setSearchPath(std::vector<std::filesystem::path> folders);
};

}  // namespace platform
