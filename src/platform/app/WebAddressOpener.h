#pragma once

#include <string>
#include <string_view>

namespace platform {

// Opens an https address in the desktop's browser through the desktop's opener (xdg-open). The address
// is the opener's one argument, with no shell in between, and the opener is reaped on a thread of its
// own, so a slow browser start never holds up the frames. False, with a log line, for an address that is
// not a plain https address (isPlainHttpsAddress) or an opener that cannot be started.
bool openWebAddress(std::string_view address);

// Test seam: the opener program, a path or a name looked up in PATH; empty restores xdg-open.
void setWebAddressOpener(std::string program);

}  // namespace platform
