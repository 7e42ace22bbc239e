// The parts of the language list that read the device and the shipped flag lists.
#include "Quillmarsh/language/QmLanguage.h"
#include "Quillmarsh/language/RegionFlags.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/SystemLanguage.h"
#include "platform/io/Resources.h"

QmLanguage::Lang QmLanguage::getSystemLanguage() {
  return systemLanguageToLang(static_cast<SystemLanguage>(platform::systemLanguage()));
}

std::string QmLanguage::findFlagFromRegionCode(const std::string& id) {
  // Read once per run, on the first lookup.
  static const RegionFlags flags =
      RegionFlags::parse(platform::Resources::loadText("flag-country").value_or(""),
                         platform::Resources::loadText("flags").value_or(""));
  return flags.find(id, [](std::string_view code) { return platform::DeviceInfo::englishRegionName(code); });
}
