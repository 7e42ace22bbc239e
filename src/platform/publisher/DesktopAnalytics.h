#pragma once

#include "platform/publisher/Journal.h"
#include "platform/publisher/Manager.h"

namespace platform::publisher {

// The game-analytics service on the desktop: every event becomes a line of the local journal.
class DesktopAnalytics : public Analytics {
 public:
  explicit DesktopAnalytics(std::filesystem::path journalFile) : journal_(std::move(journalFile)) {}
  void design(std::string_view eventName, float value) override;
  void warning(std::string_view message) override;
  void progression(Progression status, std::string_view level1, std::string_view level2,
                   std::string_view level3, int32_t score) override;

 private:
  Journal journal_;
};

}  // namespace platform::publisher
