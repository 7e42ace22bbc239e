/*
 * Builds the query for a push registration or a log record, joins it to the configured service
 * address and hands the result over as a GET request. Both senders return early when their address
 * is empty, before any device data is gathered. The addresses are shared static state, filled from
 * the environment on first use and replaceable afterwards.
 */
#include "Notify.h"

#include <cstdlib>

#include "QmPlayerPrefs.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/utils/NotifyRequest.h"
#include "Ravelstone/Ravelstone.h"
#include "platform/device/DeviceInfo.h"
#include "platform/io/Log.h"
#include "platform/time/LocalTime.h"

namespace {

struct Addresses {
  std::string registration;
  std::string collector;
};

std::string setting(const char* name) {
  // getenv returns null for an unset variable, and a std::string must not be built from null.
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

Addresses& addresses() {
  // Initialised once, on the first call; later changes to the environment have no effect.
  static Addresses configured{setting("CHESS_PUSH_REGISTRATION_URL"), setting("CHESS_LOG_COLLECTOR_URL")};
  return configured;
}

}  // namespace

void Notify::setAddresses(std::string registration, std::string collector) {
  // The call to addresses() reads the environment first if nothing has yet, so a later first use
  // cannot overwrite the values set here.
  addresses() = {std::move(registration), std::move(collector)};
}

std::optional<std::string> Notify::addressFor(const std::string& base, std::string_view query) {
  if (base.empty()) return std::nullopt;
  // The query is appended as it is, so the base has to end where a query begins. A space or line
  // break would break up the request line.
  if (!base.ends_with("/?") || base.find_first_of(" \r\n") != std::string::npos) {
    platform::logWarning("A service address must end with \"/?\"; nothing is sent there");
    return std::nullopt;
  }
  return base + std::string(query);
}

std::string Notify::osName() {
  switch (platform::DeviceInfo::platform()) {
    case platform::PlatformKind::IPhone:
      return "ios";
    case platform::PlatformKind::Android:
      return "android";
    case platform::PlatformKind::Linux:
      // Linux leaves the switch to share the warning and the "unknown" answer below.
      break;
  }
  Ravelstone::GameAnalyticsWarning("unknown os");
  return "unknown";
}

void Notify::NotifyViaURL(const std::string& token, const std::string& oldToken,
                          const std::string& playerState) {
  // Checked before osName() runs, so a service that is turned off does not trigger the analytics
  // warning either.
  if (addresses().registration.empty()) return;
  notify_request::Registration registration;
  registration.token = token;
  registration.oldToken = oldToken;
  registration.playerState = playerState;
  registration.languageId = QmLanguage::getLanguageId(LanguageDictionary::storedLanguage());
  registration.os = osName();
  registration.standardOffsetSeconds = platform::standardUtcOffsetSeconds();
  if (auto url = addressFor(addresses().registration, notify_request::registrationQuery(registration))) {
    UrlSender::CallUrlAsync(*url);
  }
}

void Notify::NotifyLogViaURL(const std::string& logString) {
  if (logString.empty() || addresses().collector.empty()) return;
  notify_request::Device device;
  device.appVersion = platform::DeviceInfo::applicationVersion();
  device.engineFlag = QmPlayerPrefs::useSablecrestLevels();
  device.model = platform::DeviceInfo::deviceModel();
  device.id = platform::DeviceInfo::deviceId();
  // The record is built from device and text first, then encoded as the query.
  const std::string query = notify_request::logQuery(notify_request::logRecord(device, logString));
  if (auto url = addressFor(addresses().collector, query)) UrlSender::CallUrlAsync(*url);
}

void UrlSender::CallUrlAsync(const std::string& url) {
  Ravelstone::GetRequest(url);
}
