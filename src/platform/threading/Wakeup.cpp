#include "platform/threading/Wakeup.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>

namespace platform {

Wakeup::Wakeup() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

Wakeup::~Wakeup() {
  if (fd_ >= 0) close(fd_);
}

void Wakeup::wake() const {
  const uint64_t one = 1;
  if (fd_ < 0) return;
  // A full counter already holds a wake: nothing is lost when the write is refused.
  [[maybe_unused]] const ssize_t written = write(fd_, &one, sizeof one);
}

bool Wakeup::wait(double seconds, int watched) const {
  const int millis = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000));
  if (fd_ < 0) {
    // Without a descriptor (none left to the process) the wait is a plain sleep.
    std::this_thread::sleep_for(std::chrono::milliseconds(millis));
    return false;
  }
  pollfd fds[2] = {{fd_, POLLIN, 0}, {watched, POLLIN, 0}};
  const int ready = poll(fds, watched >= 0 ? 2 : 1, millis);
  if (ready <= 0) return false;
  uint64_t count = 0;
  if ((fds[0].revents & POLLIN) != 0) {
    [[maybe_unused]] const ssize_t taken = read(fd_, &count, sizeof count);
  }
  return true;
}

}  // namespace platform
