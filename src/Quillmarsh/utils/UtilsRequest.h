#pragma once

// The blocking web request of Utils, a thin layer over the platform's web client.

#include <chrono>
#include <string>

#include "platform/net/WebClient.h"

namespace Utils {

// GET of `url` with "User-Agent: region"; the answer's text on success, the empty text on any failure
// or once `timeoutMs` (when positive) has passed. Without a positive limit the client's default limit
// still applies: no request waits for ever.
inline std::string UrlRequestSync(const std::string& url, int timeoutMs) {
  platform::WebRequest request;
  request.url = url;
  request.headers = {{"User-Agent", "region"}};
  if (timeoutMs > 0) request.timeLimit = std::chrono::milliseconds(timeoutMs);
  const platform::WebResponse response = platform::WebClient::fetch(request);
  return response.ok() ? response.body : std::string();
}

}  // namespace Utils
