#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The texts of the two requests the app sends to its own services: the push-token registration query and
// the remote log record with its query.
namespace notify_request {

struct Registration {
  std::string token;
  std::string oldToken;
  std::string playerState;            // decimal text of a small bit set
  std::string languageId;             // two-letter id
  std::string os;                     // "ios", "android" or "unknown"
  int32_t standardOffsetSeconds = 0;  // of the local time zone, daylight saving not applied
};

// uid_request=101&token=..&old_token=..&game=chess&language=..&os=..&timezone=..&player_state=..,
// every value percent-encoded.
std::string registrationQuery(const Registration& registration);

// "P" or "M" and the whole hours of the offset, truncated toward zero, in at least two digits.
std::string timezoneText(int32_t offsetSeconds);
// Padded on the left with "0" to three characters; a longer text unchanged.
std::string paddedPlayerState(std::string_view state);

struct Device {
  std::string appVersion;
  bool engineFlag = true;
  std::string model;
  std::string id;  // the random per-installation id
};

// "@" version "@sablecrest=" flag "@deviceModel=" model "@deviceId=" id, then the log.
std::string logRecord(const Device& device, std::string_view log);

// The largest limit a record and its percent-encoded form must each keep within.
inline constexpr size_t kLogLimit = 7999;
// "game=chess&log=" and the record encoded twice; a record that does not fit keeps its tail, cut between
// characters to 8000 of them and then 10 fewer at a time until it and its encoded form fit.
std::string logQuery(std::string_view record);
// The kept tail alone (before encoding).
std::string keptLogTail(std::string_view record);

}  // namespace notify_request
