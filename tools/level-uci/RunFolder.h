#pragma once

#include <filesystem>

// The player data of one run, in a fresh folder of the system's temporary folder that only this user can
// enter. It is removed when the run ends, also on SIGTERM, SIGINT or SIGHUP; the folders of runs killed
// outright (kill -9) are removed by the next run.
class RunFolder {
 public:
  // Must be made before any other thread starts, so that every thread leaves those signals to it.
  RunFolder();
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  const std::filesystem::path& path() const { return _path; }

  // The prefix of the folders' names: "level-uci-<pid>-" and six random characters follow.
  static constexpr const char* kPrefix = "level-uci-";

 private:
  std::filesystem::path _path;
};
