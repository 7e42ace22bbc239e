/*
 * Keeps preferences in a process-wide map and reads and writes text files. The map lives in memory
 * only and nothing here saves it to disk. Resource and data locations come from environment
 * variables, with fixed fallbacks.
 */
#include "PlayerDataPlatform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

namespace playerdata_platform {
namespace {

std::map<std::string, std::variant<int, std::string>>& store() {
  // A function-local static is built on first use, so code running during static initialisation
  // can already call this.
  static std::map<std::string, std::variant<int, std::string>> values;
  return values;
}

std::string environmentOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset.
  return value && *value ? value : fallback;
}

}  // namespace

int getInt(const std::string& key, int defaultValue) {
  const auto found = store().find(key);
  // A key holding a string answers with the default instead of making std::get throw. Setting a
  // key replaces its value along with its type.
  if (found == store().end() || !std::holds_alternative<int>(found->second)) return defaultValue;
  return std::get<int>(found->second);
}

void setInt(const std::string& key, int value) { store()[key] = value; }

std::optional<std::string> getString(const std::string& key) {
  const auto found = store().find(key);
  if (found == store().end() || !std::holds_alternative<std::string>(found->second)) return std::nullopt;
  return std::get<std::string>(found->second);
}

void setString(const std::string& key, const std::string& value) { store()[key] = value; }
bool hasKey(const std::string& key) { return store().count(key) > 0; }
void deleteKey(const std::string& key) { store().erase(key); }
void deleteAll() { store().clear(); }

std::optional<std::string> readTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gives an empty string; nullopt means only that the file could not be opened.
  return text.str();
}

std::optional<std::string> loadResource(const std::string& path) {
  return readTextFile(environmentOr("CHESS_RESOURCES", "resources") + "/" + path);
}

std::string dataFolder() { return environmentOr("CHESS_DATA_DIR", "."); }

bool writeFileAtomically(const std::string& path, const std::string& text) {
  // The text goes to a neighbouring file that is then renamed over the target, so a failed write
  // leaves the old contents in place.
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // Flushing brings buffered write errors to light before the rename. The enclosing block closes
    // the stream first.
    if (!(out << text) || !out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

std::string applicationVersion() { return "1.2.00"; }

}  // namespace playerdata_platform
