#pragma once

#include <string_view>

namespace platform {

// Whether an address is a plain https address: the scheme https (any case), a host, and no blank or
// control character that could split or bend it on its way to a program or a server.
bool isPlainHttpsAddress(std::string_view address);

}  // namespace platform
