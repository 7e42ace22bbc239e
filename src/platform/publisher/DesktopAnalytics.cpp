/*
 * Turns each analytics call into one journal record, whose first key (design, warning or
 * progression) tells a reader which kind of event it holds.
 */
#include "platform/publisher/DesktopAnalytics.h"

namespace platform::publisher {

void DesktopAnalytics::design(std::string_view eventName, float value) {
  journal_.append({{"design", eventName}, {"value", value}});
}

void DesktopAnalytics::warning(std::string_view message) {
  journal_.append({{"warning", message}});
}

void DesktopAnalytics::progression(Progression status, std::string_view level1, std::string_view level2,
                                   std::string_view level3, int32_t score) {
  // A status other than Start or Complete is written as "fail".
  const char* statusName = status == Progression::Start      ? "start"
                           : status == Progression::Complete ? "complete"
                                                             : "fail";
  // All three levels are written, empty ones included, so positions stay fixed.
  journal_.append({{"progression", statusName}, {"levels", {level1, level2, level3}}, {"score", score}});
}

}  // namespace platform::publisher
