/*
 * Answers questions about the machine from firmware files, the data folder and ICU's country
 * tables. The device id is the one value that is stored: it is read back and checked on each call,
 * and made anew when missing or malformed. Region lookups first check the code against ICU's list,
 * whatever its letter case.
 */
#include "platform/device/DeviceInfo.h"

#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <random>

#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"

namespace platform {
namespace {

std::string trimmed(std::string text) {
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  // base() turns the reverse iterator into the position just after the last non-space character;
  // for blank text the range is empty.
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

std::string firmwareText(const char* file) {
  // An unreadable file counts as empty text, which lets deviceModel fall back.
  return trimmed(readWholeFile(std::string("/sys/devices/virtual/dmi/id/") + file).value_or(""));
}

bool isDeviceId(const std::string& text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string upperCode(std::string_view code) {
  std::string upper(code);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

}  // namespace

std::string DeviceInfo::deviceModel() {
  // The outer trim drops the joining space when one part is missing, and leaves nothing when both
  // are.
  const std::string model = trimmed(firmwareText("sys_vendor") + " " + firmwareText("product_name"));
  if (!model.empty()) return model;
  utsname system{};
  uname(&system);
  return std::string("Linux ") + system.machine;
}

std::string DeviceInfo::deviceId() {
  // Held over the read and the write, so two threads on a first run cannot make different ids.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  const std::string file = "device-id";
  if (auto stored = DataFolder::readText(file)) {
    const std::string id = trimmed(*stored);
    if (isDeviceId(id)) return id;
    logWarning("The stored device id is damaged; a new one is made");
  }
  std::random_device entropy;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  // The low four bits pick one digit, so 32 digits carry 128 bits.
  for (int i = 0; i < 32; ++i) id.push_back(kHex[entropy() & 0x0f]);
  DataFolder::writeTextAtomically(file, id + "\n");
  return id;
}

bool DeviceInfo::isKnownRegion(std::string_view code) {
  if (code.size() != 2) return false;
  const std::string upper = upperCode(code);
  for (const char* const* country = uloc_getISOCountries(); *country; ++country) {
    if (upper == *country) return true;
  }
  return false;
}

std::optional<std::string> DeviceInfo::englishRegionName(std::string_view code) {
  // ICU can hand back the code itself as the name of an unknown region, so unknown codes are
  // turned away first.
  if (!isKnownRegion(code)) return std::nullopt;
  icu::UnicodeString name;
  icu::Locale("", upperCode(code).c_str()).getDisplayCountry(icu::Locale::getEnglish(), name);
  std::string utf8;
  name.toUTF8String(utf8);
  return utf8;
}

}  // namespace platform
