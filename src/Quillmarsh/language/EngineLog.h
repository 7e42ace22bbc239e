#pragma once

#include <iostream>
#include <string_view>

// Warnings and errors of the toolkit go to standard error until the platform's log takes them.
namespace engine_log {

inline void warning(std::string_view text) { std::cerr << "warning: " << text << '\n'; }
inline void error(std::string_view text) { std::cerr << "error: " << text << '\n'; }

}  // namespace engine_log
