#include "Quillmarsh/utils/UtilsTime.h"

#include "platform/time/Clock.h"

namespace Utils {

std::int64_t getCurrentTimeMillis() {
  return platform::unixMillisNow() + UnixEpochMillis;
}

std::string Timer::display(std::string_view prefix) const {
  return std::string(prefix) + std::to_string(getCurrentTimeMillis() - start);
}

}  // namespace Utils
