/*
 * Settles a region code through a chain of fallbacks. loadRegion stops at a stored code; otherwise
 * it awaits the web request, which reports only through regionCodeAnswer, and an empty answer
 * sends it on to the device settings. Those are matched against a fixed table of languages and UTC
 * offsets that can override the culture's own region. Culture, table and service codes are all
 * brought to lower case, so they compare directly.
 */
#include "RegionDetection.h"

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/SystemLanguage.h"
#include "platform/io/Log.h"
#include "platform/net/WebAddress.h"
#include "platform/scene/Runtime.h"
#include "platform/time/LocalTime.h"

namespace {

struct Correction {
  std::string_view language;
  double offsetHours;
  std::string_view region;
};

// Offsets are standard-time hours, so summer time needs no second row. Languages and regions
// repeat; only the pair of language and offset identifies a row.
constexpr std::array<Correction, 15> kCorrections{{
    {"es", 0, "es"},
    {"es", -6, "mx"},
    {"es", -5, "co"},
    {"es", -4, "ec"},
    {"es", -3, "ar"},
    {"en", 0, "gb"},
    {"en", -5, "us"},
    {"en", -6, "us"},
    {"en", -7, "us"},
    {"en", -8, "us"},
    {"en", -10, "us"},
    {"en", 10, "au"},
    {"en", 8, "sg"},
    {"en", 5, "pk"},
    {"en", 5.5, "in"},
}};

bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

void sendWithTheWebClient(platform::WebRequest request, RegionDetection::Done done) {
  platform::WebClient::shared().get(std::move(request), platform::Runtime::current().dispatcher(),
                                    std::move(done));
}

}  // namespace

RegionDetection::Device RegionDetection::Device::current() {
  return {platform::cultureRegionCode(), platform::cultureLanguageCode(),
          platform::standardUtcOffsetSeconds() / 3600.0};
}

RegionDetection::RegionDetection(WebGet webGet, std::function<Device()> device)
    : webGet_(webGet ? std::move(webGet) : WebGet(&sendWithTheWebClient)), device_(std::move(device)) {}

std::string RegionDetection::GetRegionCodeFromLanguageAndTimezone(std::string_view languageCode,
                                                                  double timezoneOffset) {
  for (const Correction& entry : kCorrections) {
    // Exact comparison of doubles works because whole and half hours have exact binary forms:
    // 19800 seconds / 3600.0 is exactly 5.5 and finds "in" for "en".
    if (entry.language == languageCode && entry.offsetHours == timezoneOffset)
      return std::string(entry.region);
  }
  return {};
}

std::string RegionDetection::countryCodeOf(std::string_view answer) {
  // With exceptions turned off, malformed text gives a discarded value, which is no object and so
  // ends in the empty text.
  const nlohmann::json json = nlohmann::json::parse(answer, nullptr, false);
  if (!json.is_object()) return {};
  const auto field = json.find("country_code");
  if (field == json.end() || !field->is_string()) return {};
  const std::string& code = field->get_ref<const std::string&>();
  if (code.size() != 2 || !isAsciiLetter(code[0]) || !isAsciiLetter(code[1])) return {};
  const std::string lower = lowerAscii(code);
  // "mv" is accepted without consulting the platform's region list.
  return lower == "mv" || platform::DeviceInfo::isKnownRegion(lower) ? lower : std::string();
}

std::string RegionDetection::deviceRegionCode(const Device& device) {
  const std::string culture = lowerAscii(device.cultureRegion);
  const std::string corrected =
      GetRegionCodeFromLanguageAndTimezone(lowerAscii(device.cultureLanguage), device.standardOffsetHours);
  // Culture region "US" with language "es" at -6 hours gives "mx"; language "fr" has no row, so
  // its culture region stays.
  return !corrected.empty() && corrected != culture ? corrected : culture;
}

void RegionDetection::print(std::string_view mark) const {
  if (trace) trace(mark);
}

platform::Routine RegionDetection::loadRegion() {
  if (!QmPlayerPrefs::getRegionCode().empty()) co_return;
  co_await loadRegionFromWebRequest(kTimeLimit);
  if (!regionCodeAnswer.empty()) {
    QmPlayerPrefs::setRegionCode(regionCodeAnswer);
    co_return;
  }
  // Stored even when empty: the next start then tries again.
  QmPlayerPrefs::setRegionCode(deviceRegionCode(device_()));
}

platform::Routine RegionDetection::loadRegionFromWebRequest(std::chrono::milliseconds timeLimit) {
  print("312 ");
  // Cleared before the early exits, so a skipped request cannot leave an earlier answer for
  // loadRegion to store.
  regionCodeAnswer.clear();
  if (!webRequestEnabled) co_return;
  print("316 ");
  // No built-in service: without a configured address the device's settings decide.
  const std::string address = QmSingleton::GetConfigParam(ParameterKey::REGION_URL, "");
  print("319 ");
  if (address.empty()) co_return;
  if (!platform::isPlainHttpsAddress(address)) {
    platform::logWarning("The region service's address is not a plain https address; not asking it");
    co_return;
  }

  platform::WebRequest request;
  request.url = address;
  request.headers = {{"User-Agent", "region"}};
  request.timeLimit = timeLimit;
  request.maxBodyBytes = 64 << 10;  // the answer is one small JSON object
  // Shared with the callback, which may come after this routine was stopped.
  auto answer = std::make_shared<std::optional<platform::WebResponse>>();
  // The callback captures the shared answer but not this, so a late call writes only to memory it
  // co-owns.
  webGet_(std::move(request), [answer](const platform::WebResponse& response) { *answer = response; });
  print("325 ");
  // Named, not a temporary of the co_await expression: GCC 12 destroys such a temporary twice, which
  // would release the shared answer once too often.
  const std::function<bool()> answered = [this, answer] {
    print("328 ");
    return answer->has_value();
  };
  // Once this wait ends the optional holds a value, which the dereference below relies on.
  co_await platform::waitUntil(answered);
  print("330 ");

  const platform::WebResponse& response = **answer;
  if (response.ok()) {
    print("332 ");
    // Stays empty when the body has no acceptable code; loadRegion then falls back as after a
    // failure.
    regionCodeAnswer = countryCodeOf(response.body);
    print("339 ");
  } else if (response.outcome == platform::WebResponse::Outcome::TimedOut) {
    print("353 ");
  } else {
    print("344 ");
    platform::logError(
        "The region service could not be asked: " +
        (response.error.empty() ? "status " + std::to_string(response.status) : response.error));
  }
}
