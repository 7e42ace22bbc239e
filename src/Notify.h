#pragma once

#include <optional>
#include <string>
#include <string_view>

// The app's two requests to its own services: the push-token registration and the remote log record.
// Each goes to a configured https address ending in "/?"; with none configured (the built-in default)
// nothing is sent. Nothing is read back. Main thread only.
class Notify {
 public:
  static constexpr std::string_view game = "chess";
  static constexpr std::string_view url_param_uid_request = "uid_request";
  static constexpr std::string_view url_param_value_uid_request = "101";
  static constexpr std::string_view url_param_token = "token";
  static constexpr std::string_view url_param_old_token = "old_token";
  static constexpr std::string_view url_param_game = "game";
  static constexpr std::string_view url_param_language = "language";
  static constexpr std::string_view url_param_os = "os";
  static constexpr std::string_view url_param_timezone = "timezone";
  static constexpr std::string_view url_param_player_state = "player_state";

  // The environment settings CHESS_PUSH_REGISTRATION_URL and CHESS_LOG_COLLECTOR_URL give the addresses
  // at start; this replaces them (an empty text turns a service off).
  static void setAddresses(std::string registration, std::string collector);

  static void NotifyViaURL(const std::string& token, const std::string& oldToken,
                           const std::string& playerState);
  static void NotifyLogViaURL(const std::string& logString);

  // The address a query goes to: none when the service has no address or a malformed one.
  static std::optional<std::string> addressFor(const std::string& base, std::string_view query);
  // "ios", "android", or "unknown" (which also sends the analytics warning "unknown os").
  static std::string osName();
};

// Sends a GET and forgets it.
class UrlSender {
 public:
  static void CallUrlAsync(const std::string& url);
};
