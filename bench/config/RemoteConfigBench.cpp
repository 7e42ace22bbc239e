// Reading a remote configuration of 80,000 names, every one unknown but the last.
// Target: under 500 ms; the time grows in proportion to the names (a quadratic reader took 12 s).
#include <chrono>
#include <cstdio>
#include <string>

#include "Quillmarsh/config/RemoteControlParser.h"

namespace {

constexpr int kNames = 80'000;
constexpr double kTargetMillis = 500;

double millisToRead(int names) {
  std::string json = "{";
  for (int i = 0; i < names; ++i) json += "\"name" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  json += "\"QM_LOG\":\"1\"}";
  const auto start = std::chrono::steady_clock::now();
  const RemoteControlParser::Outcome outcome = RemoteControlParser::parseFlat(json);
  const double millis =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return outcome.values.size() == 1 ? millis : -1;
}

}  // namespace

int main() {
  const double quarter = millisToRead(kNames / 4);
  const double whole = millisToRead(kNames);
  if (quarter < 0 || whole < 0) return 1;
  std::printf(
      "remote configuration: %d names in %.1f ms, a quarter of them in %.1f ms (target < %.0f ms) %s\n",
      kNames, whole, quarter, kTargetMillis, whole < kTargetMillis ? "ok" : "OVER TARGET");
  return 0;
}
