#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace platform::publisher {

// The local journal that stands in for the analytics services: one JSON object per line, appended.
class Journal {
 public:
  explicit Journal(std::filesystem::path file) : file_(std::move(file)) {}
  // Adds the time of writing as "time" (UTC milliseconds); a failed write is logged once and dropped.
  void append(nlohmann::json entry);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  bool failureLogged_ = false;
};

}  // namespace platform::publisher
