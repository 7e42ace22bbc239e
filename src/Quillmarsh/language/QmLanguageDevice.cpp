// The parts of the language list that read the device and the shipped flag lists.
#include "Quillmarsh/language/QmLanguage.h"
#include "Quillmarsh/language/RegionFlags.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/SystemLanguage.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace {

std::string flagList(const char* name) {
  std::optional<std::string> text = platform::Resources::loadText(name);
  if (!text) platform::logError(std::string("The flag list '") + name + "' is missing: regions show no flag");
  return text.value_or("");
}

}  // namespace

QmLanguage::Lang QmLanguage::getSystemLanguage() {
  return systemLanguageToLang(static_cast<SystemLanguage>(platform::systemLanguage()));
}

std::string QmLanguage::findFlagFromRegionCode(const std::string& id) {
  // Read once per run, on the first lookup.
  static const RegionFlags flags = RegionFlags::parse(flagList("flag-country"), flagList("flags"));
  return flags.find(id, [](std::string_view code) { return platform::DeviceInfo::englishRegionName(code); });
}
