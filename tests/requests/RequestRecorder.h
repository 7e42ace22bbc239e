/*
 * A small HTTP server on a thread of its own that notes the target of each request and answers
 * with an empty 200. The thread handles one connection after another and shares only the list of
 * targets with the test, under a mutex. Tests take addresses from base() and wait with
 * targetsAfterFrames().
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Ravelstone/RVSManager.h"
#include "platform/time/Clock.h"

// Answers every request on 127.0.0.1 with 200 and keeps the request targets (path and query) it saw.
class RequestRecorder {
 public:
  RequestRecorder() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, so the system picks a free one; getsockname() then tells which, and base()
    // puts it in the address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
      for (int client; (client = ::accept(listener_, nullptr, nullptr)) >= 0;) record(client);
    });
  }
  // shutdown() wakes the thread blocked in accept(), which then returns a negative value and ends
  // the loop; only then can join() return.
  ~RequestRecorder() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }

  std::string base(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::vector<std::string> targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
  }
  // Runs frames until this server has seen `count` requests and the bridge's receiver has none in flight,
  // or a generous bound in real time has passed; then the targets seen.
  std::vector<std::string> targetsAfterFrames(size_t count, const std::function<void()>& frame) const {
    // Measured in real time, because the sockets do not follow the runtime's stepped clock.
    const int64_t giveUpAt = platform::steadyMillisNow() + 10'000;
    // The bridge must be initialized, since its instance is read here once enough requests have
    // come.
    while ((targets().size() < count || RVSManager::instance->requestsInFlight() > 0) &&
           platform::steadyMillisNow() < giveUpAt) {
      frame();
    }
    return targets();
  }

 private:
  void record(int client) {
    std::string head;
    char buffer[4096];
    // The head may arrive in several pieces, so reading goes on to the blank line that ends it; a
    // body is not read.
    while (head.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      head.append(buffer, static_cast<size_t>(n));
    }
    // For "GET /push/?a=1 HTTP/1.1" the target starts at 4 and runs to the next space.
    const size_t start = head.find(' ') + 1;
    {
      // Stored before the answer is sent, so a client that has its answer finds its target already
      // in the list.
      std::lock_guard lock(mutex_);
      targets_.push_back(head.substr(start, head.find(' ', start) - start));
    }
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    ::close(client);
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> targets_;
};
