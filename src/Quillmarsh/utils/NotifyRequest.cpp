#include "Quillmarsh/utils/NotifyRequest.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/net/WebClient.h"

namespace notify_request {
namespace {

bool isContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string timezoneText(int32_t offsetSeconds) {
  const int32_t hours = offsetSeconds / 3600;  // truncates toward zero: UTC-0:30 is P00
  const int32_t magnitude = std::abs(hours);
  return std::string(hours < 0 ? "M" : "P") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

std::string paddedPlayerState(std::string_view state) {
  return std::string(state.size() < 3 ? 3 - state.size() : 0, '0') + std::string(state);
}

std::string registrationQuery(const Registration& r) {
  const std::pair<const char*, std::string> fields[] = {
      {"uid_request", "101"},
      {"token", r.token},
      {"old_token", r.oldToken},
      {"game", "chess"},
      {"language", r.languageId},
      {"os", r.os},
      {"timezone", timezoneText(r.standardOffsetSeconds)},
      {"player_state", paddedPlayerState(r.playerState)},
  };
  std::string query;
  for (const auto& [name, value] : fields) {
    if (!query.empty()) query += '&';
    query += name;
    query += '=';
    query += platform::percentEncode(value);
  }
  return query;
}

std::string logRecord(const Device& device, std::string_view log) {
  return "@" + device.appVersion + "@sablecrest=" + (device.engineFlag ? "true" : "false") +
         "@deviceModel=" + device.model + "@deviceId=" + device.id + std::string(log);
}

std::string keptLogTail(std::string_view record) {
  // Where each character starts, and how long its encoded form is, counted from the end.
  std::vector<size_t> starts;
  for (size_t i = 0; i < record.size(); ++i) {
    if (!isContinuation(record[i])) starts.push_back(i);
  }
  const size_t characters = starts.size();
  std::vector<size_t> encodedTail(characters + 1, 0);  // encoded length of the last k characters
  for (size_t k = 1; k <= characters; ++k) {
    const size_t begin = starts[characters - k];
    const size_t end = k == 1 ? record.size() : starts[characters - k + 1];
    encodedTail[k] = encodedTail[k - 1] + platform::percentEncode(record.substr(begin, end - begin)).size();
  }
  const auto fits = [&](size_t k) { return k <= kLogLimit && encodedTail[k] <= kLogLimit; };
  if (fits(characters)) return std::string(record);
  // The candidate lengths are 8000 (or the whole record), then 10 fewer at a time.
  for (int64_t n = static_cast<int64_t>(std::min<size_t>(8000, characters)); n > 0; n -= 10) {
    const auto k = static_cast<size_t>(n);
    if (fits(k)) return std::string(record.substr(starts[characters - k]));
  }
  return "";
}

std::string logQuery(std::string_view record) {
  return "game=chess&log=" + platform::percentEncode(platform::percentEncode(keptLogTail(record)));
}

}  // namespace notify_request
