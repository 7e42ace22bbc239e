/*
 * Appends each entry to the journal file as one stamped line of JSON, creating the folder first
 * when needed.
 */
#include "platform/publisher/Journal.h"

#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/time/Clock.h"

namespace platform::publisher {

void Journal::append(nlohmann::json entry) {
  entry["time"] = unixMillisNow();
  // The error is ignored here because the append below then fails and reports the reason.
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  std::string why;
  // Invalid UTF-8 is replaced; the default handler would throw.
  const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  if (!appendToFile(file_, line, why) && !failureLogged_) {
    failureLogged_ = true;
    logWarning("The analytics journal cannot be written: " + file_.string() + ": " + why);
  }
}

}  // namespace platform::publisher
