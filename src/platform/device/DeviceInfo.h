#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class PlatformKind { Linux, Android, IPhone };

// Facts about the program and the machine it runs on.
class DeviceInfo {
 public:
  static constexpr const char* kApplicationVersion = "1.2.00";

  static std::string applicationVersion() { return kApplicationVersion; }
  static PlatformKind platform() { return PlatformKind::Linux; }
  static std::string platformName() { return "Linux"; }

  // The maker and model the firmware reports ("LENOVO 20XW"), else the kind of machine ("Linux x86_64").
  static std::string deviceModel();

  // A random identifier made on the first run and kept in the data folder: it tells installations apart
  // without revealing anything about the machine or the player. 32 lower-case hexadecimal digits.
  static std::string deviceId();

  // Whether a two-letter code names a region (country or territory) the ICU data knows.
  static bool isKnownRegion(std::string_view code);
  // The English name of a region ("Maldives" for "mv"), nullopt for a code that names none.
  static std::optional<std::string> englishRegionName(std::string_view code);
};

}  // namespace platform
