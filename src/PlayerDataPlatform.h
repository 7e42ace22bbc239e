#pragma once

// What the player data needs of the platform layer, in one place.

#include <optional>
#include <string>

namespace playerdata_platform {

// The preference store.
int getInt(const std::string& key, int defaultValue);
void setInt(const std::string& key, int value);
std::optional<std::string> getString(const std::string& key);
void setString(const std::string& key, const std::string& value);
bool hasKey(const std::string& key);
void deleteKey(const std::string& key);
void deleteAll();

// Resources by path; nullopt when missing.
std::optional<std::string> loadResource(const std::string& path);
std::string dataFolder();
std::optional<std::string> readTextFile(const std::string& path);
bool writeFileAtomically(const std::string& path, const std::string& text);
std::string applicationVersion();

}  // namespace playerdata_platform
