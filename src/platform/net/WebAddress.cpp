/*
 * Checks an address by its text alone, without parsing it fully or contacting anything: first the
 * scheme, then the start of the host, then each byte.
 */
#include "platform/net/WebAddress.h"

#include <cstddef>

namespace platform {
namespace {

constexpr std::string_view kHttps = "https://";

bool startsWithHttps(std::string_view address) {
  if (address.size() < kHttps.size()) return false;
  for (size_t i = 0; i < kHttps.size(); ++i) {
    const char c = address[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != kHttps[i]) return false;
  }
  return true;
}

}  // namespace

bool isPlainHttpsAddress(std::string_view address) {
  if (!startsWithHttps(address)) return false;
  const std::string_view rest = address.substr(kHttps.size());
  if (rest.empty() || rest.front() == '/') return false;  // no host
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    // Covers the space, the control characters below it and DEL; bytes from 0x80 up pass.
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  return true;
}

}  // namespace platform
