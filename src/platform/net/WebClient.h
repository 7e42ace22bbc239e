#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/threading/ConcurrentQueue.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace platform {

struct WebRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // The whole exchange, from connecting to the last byte. Every request has one.
  std::chrono::milliseconds timeLimit{10'000};
  size_t maxBodyBytes = 4 << 20;
  int maxRedirects = 3;
};

struct WebResponse {
  enum class Outcome {
    Success,     // an answer with a 2xx status
    HttpStatus,  // an answer with another status; `status` tells which
    Refused,     // not sent: not an https address, or a header with a line break
    TimedOut,
    TooLarge,  // the body passed maxBodyBytes
    Abandoned,
    Failed,  // connection, name lookup, TLS or protocol failure; `error` says which
  };
  Outcome outcome = Outcome::Failed;
  long status = 0;
  std::string body;
  std::string error;
  bool ok() const { return outcome == Outcome::Success; }
};

// The state of a request running in the background, read on the main thread.
class PendingWebRequest {
 public:
  // True from the frame in which the answer was handed to the main thread.
  bool isDone() const { return done_; }
  const WebResponse& response() const { return response_; }
  // Stops waiting: the transfer is cut off and its answer dropped.
  void abandon() { abandoned_ = true; }
  bool abandoned() const { return abandoned_; }

 private:
  friend class WebClient;
  bool done_ = false;
  WebResponse response_;
  std::atomic<bool> abandoned_{false};
};

// Web GET requests on libcurl. Only https addresses are fetched (a test switch also lets plain http
// reach the loopback address); redirects are limited and follow https only; every request has a time
// limit and a body cap. Requests run on worker threads; answers go to the main thread.
class WebClient {
 public:
  using Done = std::function<void(const WebResponse&)>;

  WebClient();
  // Abandons what is still running and waits for the workers.
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  static WebClient& shared();

  // Starts the request; once answered, the pending state is completed and `done` runs, both on the
  // main thread through `dispatcher`. An abandoned request completes nothing, and neither does one
  // whose dispatcher is gone by then.
  std::shared_ptr<PendingWebRequest> get(WebRequest request, MainThreadDispatcher& dispatcher,
                                         Done done = {});

  // The blocking form, on the calling thread.
  static WebResponse fetch(const WebRequest& request, const std::atomic<bool>* abandoned = nullptr);

  // Test seam: lets http://127.0.0.1 and http://localhost through.
  static void allowLoopbackHttp(bool allow);

 private:
  struct Job {
    WebRequest request;
    std::shared_ptr<PendingWebRequest> pending;
    MainThreadDispatcher::Poster toMainThread;
    Done done;
  };
  void work();

  ConcurrentQueue<Job> jobs_;
  std::vector<std::thread> workers_;
  std::mutex runningMutex_;
  std::vector<std::weak_ptr<PendingWebRequest>> running_;
};

// Percent-encoding of URI data (RFC 3986): every byte but A-Z a-z 0-9 - . _ ~ becomes %XX.
std::string percentEncode(std::string_view text);

}  // namespace platform
