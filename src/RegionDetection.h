#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/net/WebClient.h"
#include "platform/scene/Routine.h"

// Finds the player's country once per installation and stores it as a lower-case two-letter code
// ("RegionCode"): the stored code, else the answer of an IP geolocation service, else the device's
// regional settings corrected by language and time zone. One of the two jobs of the start-up, run as a
// routine on the main thread.
class RegionDetection {
 public:
  // Sends a GET and calls `done` with its answer on the main thread. The request's own time limit bounds
  // the wait, so `done` always comes. The web client by default; tests give a fake.
  using Done = std::function<void(const platform::WebResponse&)>;
  using WebGet = std::function<void(platform::WebRequest request, Done done)>;

  // The regional settings of the device.
  struct Device {
    std::string cultureRegion;       // two letters, any case; empty when the culture has no region
    std::string cultureLanguage;     // two letters, any case
    double standardOffsetHours = 0;  // of the local time zone, daylight saving not applied
    static Device current();
  };

  // How long the start-up waits for the geolocation service.
  static constexpr std::chrono::milliseconds kTimeLimit{1000};

  explicit RegionDetection(WebGet webGet = {}, std::function<Device()> device = &Device::current);

  // When false the web request is skipped (a setting of the loading scene).
  bool webRequestEnabled = true;
  // Receives the progress marks ("312 ", "316 ", ...) for the loading scene's debug text.
  std::function<void(std::string_view mark)> trace;
  // The service's accepted answer in lower case, or empty; lives for one start.
  std::string regionCodeAnswer;

  // Ends when the region code is stored or was stored already.
  platform::Routine loadRegion();
  // Asks the service at the remote parameter REGION_URL (none when it is empty or not https) and leaves
  // its answer in regionCodeAnswer.
  platform::Routine loadRegionFromWebRequest(std::chrono::milliseconds timeLimit);

  // The correction table: the region of a language in a time zone, or the empty text.
  static std::string GetRegionCodeFromLanguageAndTimezone(std::string_view languageCode,
                                                          double timezoneOffset);
  // The "country_code" of a service's JSON answer in lower case, when it is two ASCII letters naming a
  // region the platform knows; otherwise the empty text.
  static std::string countryCodeOf(std::string_view answer);
  // The device's region: the table's when it has one for the culture's language and zone, else the
  // culture's (empty without one).
  static std::string deviceRegionCode(const Device& device);

 private:
  void print(std::string_view mark) const;

  WebGet webGet_;
  std::function<Device()> device_;
};
