#include "platform/publisher/Journal.h"

#include <fstream>

#include "platform/io/Log.h"
#include "platform/time/Clock.h"

namespace platform::publisher {

void Journal::append(nlohmann::json entry) {
  entry["time"] = unixMillisNow();
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  std::ofstream out(file_, std::ios::app);
  out << entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out && !failureLogged_) {
    failureLogged_ = true;
    logWarning("The analytics journal cannot be written: " + file_.string());
  }
}

}  // namespace platform::publisher
