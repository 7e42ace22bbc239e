/*
 * Holds one site address and one opener callback for the whole process, both made on first use. A
 * link id is the address followed by a path, and a tapped id goes to the opener only if it begins
 * with the address configured at that moment. An id built before the site changed may therefore no
 * longer match.
 */
#include "Ravelstone/consent/ConsentLinks.h"

#include <cstdlib>
#include <utility>

#include "platform/io/Log.h"

namespace ConsentLinks {

namespace {

std::string checked(std::string address) {
  while (address.ends_with('/')) address.pop_back();
  // Not being set is a normal state, so it passes without the warning.
  if (address.empty()) return address;
  if (!address.starts_with("https://") || address.size() == 8 ||
      address.find_first_of(" \t\r\n\"'<>") != std::string::npos) {
    platform::logWarning("The site address must be an https address; the consent links open nothing");
    return {};
  }
  return address;
}

std::string& site() {
  static std::string configured = [] {
    const char* value = std::getenv("CHESS_SITE_URL");
    return checked(value != nullptr ? value : "");
  }();
  return configured;
}

WebOpener& opener() {
  static WebOpener configured;
  return configured;
}

}  // namespace

void setWebOpener(WebOpener webOpener) {
  opener() = std::move(webOpener);
}

std::string siteAddress() {
  return site();
}

void setSiteAddress(const std::string& address) {
  site() = checked(address);
}

std::string linkTo(const char* path) {
  return site() + path;
}

void open(const std::string& linkId) {
  const std::string& base = site();
  // Keeping the slash in the prefix stops a longer host name that merely begins with the site's
  // from matching.
  if (base.empty() || !linkId.starts_with(base + "/")) {
    platform::logInfo("No site address is set: the link " + linkId + " opens nothing");
    return;
  }
  if (!opener()) {
    platform::logWarning("No web opener: the link " + linkId + " opens nothing");
    return;
  }
  if (!opener()(linkId)) platform::logWarning("The link " + linkId + " could not be opened");
}

}  // namespace ConsentLinks
