#pragma once

#include <functional>
#include <string>

// Where the consent popup's two links lead and how a tapped link is opened. The publisher's site is a
// setting (CHESS_SITE_URL, an https address); while none is set, a tapped link is logged and opens
// nothing. Main thread only.
namespace ConsentLinks {

inline constexpr const char* kTermsPath = "/eula.php";
inline constexpr const char* kPrivacyPath = "/privacy.php";

// Opens an https address in the desktop's browser; false when it could not. Until wired, nothing opens.
using WebOpener = std::function<bool(const std::string& address)>;
void setWebOpener(WebOpener opener);

// The configured site without a trailing "/", or empty. An address that is not https, or that holds a
// space, a quote or an angle bracket (it goes into the popup's markup), is refused with a warning.
std::string siteAddress();
// Replaces the configured site (tests, and settings read elsewhere), checked as above.
void setSiteAddress(const std::string& address);

// The link id of a page of the site: the full address, or the bare path while no site is set.
std::string linkTo(const char* path);

// Opens a tapped link's id when it is an https address of the site; otherwise logs it and opens nothing.
void open(const std::string& linkId);

}  // namespace ConsentLinks
