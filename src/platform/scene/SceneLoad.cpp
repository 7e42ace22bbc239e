/*
 * Reports load progress in three steps, polling the background build without blocking or taking
 * its result.
 */
#include "platform/scene/SceneLoad.h"

#include <chrono>

namespace platform {

float SceneLoad::progress() const {
  if (done_) return 1.0f;
  if (built_) return 0.9f;
  const bool ready =
      building_.valid() && building_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  return ready ? 0.9f : 0.0f;
}

}  // namespace platform
