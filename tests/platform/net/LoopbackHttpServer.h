/*
 * Answers real HTTP requests inside the test process, so that client code can be run without a
 * network. The constructor opens the socket and starts an accepting thread, which gives each
 * client its own thread. That thread reads one request, picks the answer by path and closes the
 * connection. The destructor raises stopping_ under mutex_, wakes whoever waits and joins all
 * threads, so destroying the server can block until its clients are served.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::testing {

// A small HTTP/1.1 server on 127.0.0.1 and a free port, one thread per connection. Paths:
//   /hello            200 "hello world"
//   /agent            200 with the User-Agent header received as the body
//   /big/N            200 with N bytes
//   /status/N         status N
//   /redirect/N       302 to /redirect/N-1; /redirect/0 answers 200 "arrived"
//   /silent           never answers (until the server stops)
class LoopbackHttpServer {
 public:
  LoopbackHttpServer() {
    // The zeroed address below asks for port 0, which lets the system pick a free one. getsockname
    // then reads back the port chosen, which url() needs.
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, since the loop uses listener_ as soon as it runs.
    acceptor_ = std::thread([this] { acceptLoop(); });
  }

  ~LoopbackHttpServer() {
    {
      // Setting the flag under the lock keeps a /silent thread from missing the notification
      // between testing stopping_ and going to sleep.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    stopped_.notify_all();
    ::shutdown(listener_, SHUT_RDWR);
    // The acceptor is joined first, so connections_ can no longer grow while it is walked. The
    // listener is closed last, when no thread polls it any more.
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    ::close(listener_);
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void acceptLoop() {
    for (;;) {
      pollfd waiting{listener_, POLLIN, 0};
      // A timeout after 50 ms is the chance to see stopping_. Any other result goes on to accept4,
      // which fails once the listener is shut down and so ends the loop too.
      if (::poll(&waiting, 1, 50) == 0) {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        continue;
      }
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) return;
      std::lock_guard lock(mutex_);
      connections_.emplace_back([this, client] { serve(client); });
    }
  }

  // Collects data until the blank line that ends the headers, as a request may arrive in pieces.
  // If the client closes early or an error occurs, it returns what came so far. A request body is
  // not waited for.
  static std::string readRequest(int client) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<size_t>(n));
    }
    return request;
  }

  // Finds a header by exact spelling and returns its value, or an empty string if it is absent.
  // The leading line break in the key ties the match to the start of a line, so "Agent" does not
  // match inside "User-Agent".
  static std::string header(const std::string& request, const std::string& name) {
    const std::string key = "\r\n" + name + ": ";
    const size_t at = request.find(key);
    if (at == std::string::npos) return "";
    const size_t start = at + key.size();
    return request.substr(start, request.find("\r\n", start) - start);
  }

  // Anything in extra must be whole header lines, each with its own line ending, because the blank
  // line that ends the headers follows directly.
  static void answer(int client, int status, const std::string& body, const std::string& extra = "") {
    const std::string head = "HTTP/1.1 " + std::to_string(status) +
                             " X\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\nConnection: close\r\n" + extra + "\r\n";
    const std::string whole = head + body;
    size_t sent = 0;
    while (sent < whole.size()) {
      // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that has
      // hung up, for instance at its body limit, into an error return instead of a signal that
      // would end the test process.
      const ssize_t n = ::send(client, whole.data() + sent, whole.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
  }

  void serve(int client) {
    const std::string request = readRequest(client);
    // For "GET /big/5 HTTP/1.1" the path starts at 4 and the next space is at 10, giving "/big/5".
    // With an empty request, npos + 1 wraps to 0, the path is empty and the answer is 404.
    const size_t pathStart = request.find(' ') + 1;
    const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
    // The text after the prefix must start with a number, since std::stoi throws otherwise.
    auto numberAfter = [&](const std::string& prefix) { return std::stoi(path.substr(prefix.size())); };
    if (path == "/hello") {
      answer(client, 200, "hello world");
    } else if (path == "/agent") {
      answer(client, 200, header(request, "User-Agent"));
    } else if (path.rfind("/big/", 0) == 0) {
      answer(client, 200, std::string(static_cast<size_t>(numberAfter("/big/")), 'b'));
    } else if (path.rfind("/status/", 0) == 0) {
      answer(client, numberAfter("/status/"), "status body");
    } else if (path.rfind("/redirect/", 0) == 0) {
      const int left = numberAfter("/redirect/");
      if (left == 0) {
        answer(client, 200, "arrived");
      } else {
        // /redirect/2 leads to /redirect/1 and then /redirect/0, so N redirects come before
        // "arrived". The location has no host, so the client stays on this server and port.
        answer(client, 302, "", "Location: /redirect/" + std::to_string(left - 1) + "\r\n");
      }
    } else if (path == "/silent") {
      std::unique_lock lock(mutex_);
      // Waiting releases the mutex, so the acceptor and the destructor can still take it. The
      // connection is then closed without an answer.
      stopped_.wait(lock, [&] { return stopping_; });
    } else {
      answer(client, 404, "not here");
    }
    ::close(client);
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  // Finished threads stay here until the destructor joins them, as destroying a joinable
  // std::thread terminates the process.
  std::vector<std::thread> connections_;
};

}  // namespace platform::testing
