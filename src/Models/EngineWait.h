#pragma once

#include <chrono>
#include <cstdint>

// How long the computer thinks about a move and how long its engine is waited for. The numbers come from
// a UCI client, the remote configuration or the level's retries, so any value must give a sane wait.
namespace engine_wait {

// A day: far beyond any game's thought, and a fourth of the watchdog's wait still fits in an int.
inline constexpr std::int64_t kMaxThinkMillis = 24LL * 60 * 60 * 1000;

// The think time to ask for: `requested` clamped to 1 ms .. kMaxThinkMillis.
int thinkMillis(std::int64_t requested);

// The game's watchdog: a hard stop at four times the (clamped) think time and half a second.
std::chrono::milliseconds watchdogFor(std::int64_t thinkMillis);

}  // namespace engine_wait
