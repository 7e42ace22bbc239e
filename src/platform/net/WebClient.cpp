/*
 * Runs GET requests on worker threads fed by a queue and hands the answers to the main thread.
 * get() queues a job and returns its pending state; work() takes the job, runs the blocking
 * fetch() and posts a closure that stores the response and calls the callback. The response and
 * its done flag are written only in that closure, so they need no lock while they are read on the
 * main thread. Abandoning sets an atomic flag that is checked before, during and after the
 * transfer.
 */
#include "platform/net/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/io/Log.h"

namespace platform {
namespace {

// Background transfers that run at once per client; further jobs wait in the queue, and their time
// limit starts only when fetch() performs them.
constexpr int kWorkers = 2;
// Shared by all clients and read on worker threads, hence atomic.
std::atomic<bool> loopbackHttpAllowed{false};

// libcurl's global setup must come before its other use and may not be safe to run concurrently,
// so whichever comes first, a client or a direct fetch(), does it once.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Why an address may not be fetched, or the empty text when it may.
std::string refusal(const std::string& url) {
  // Using curl's own parser means the check reads the scheme and host as the transfer will. With
  // no flags set, an address without a scheme is an error instead of a guess.
  CURLU* parsed = curl_url();
  std::string why;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    why = "not a valid address";
  } else {
    char* scheme = nullptr;
    char* host = nullptr;
    curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(parsed, CURLUPART_HOST, &host, 0);
    const std::string schemeText = scheme ? lowered(scheme) : "";
    const std::string hostText = host ? lowered(host) : "";
    // curl returns an IPv6 host with its brackets.
    const bool loopback = hostText == "127.0.0.1" || hostText == "localhost" || hostText == "[::1]";
    if (schemeText != "https" && !(schemeText == "http" && loopback && loopbackHttpAllowed)) {
      why = "only https addresses are fetched";
    }
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(parsed);
  return why;
}

// State shared by fetch() and the two curl callbacks. It lives on fetch()'s stack, which is enough
// because the transfer blocks there.
struct Transfer {
  std::string body;
  size_t cap = 0;
  bool overflowed = false;
  const std::atomic<bool>* abandoned = nullptr;
};

// Called for each piece of the body. With a cap of 10 and 8 bytes held, a piece of 3 makes 11 and
// is refused whole; exactly 10 is accepted.
size_t receive(char* data, size_t size, size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  const size_t bytes = size * count;
  if (transfer.body.size() + bytes > transfer.cap) {
    transfer.overflowed = true;
    return 0;  // makes curl stop with a write error
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// A nonzero result makes curl stop. curl also calls this about once a second on an idle
// connection, so abandoning a stalled transfer can take that long to act.
int progress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& transfer = *static_cast<Transfer*>(context);
  return transfer.abandoned && transfer.abandoned->load() ? 1 : 0;
}

}  // namespace

WebClient::WebClient() {
  initCurlOnce();
  for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { work(); });
}

WebClient::~WebClient() {
  // The order matters: the queue is closed first, then running requests are flagged so that their
  // transfers end early, and the joins come last. Joining before flagging could wait out a full
  // time limit.
  jobs_.close();
  {
    std::lock_guard lock(runningMutex_);
    for (const auto& weak : running_) {
      if (auto pending = weak.lock()) pending->abandon();
    }
  }
  while (auto job = jobs_.tryPop()) job->pending->abandon();
  for (std::thread& worker : workers_) worker.join();
}

WebClient& WebClient::shared() {
  // Never destroyed: its workers may still be finishing a request while the program's other statics are
  // torn down at exit, and joining them there would race that teardown.
  static WebClient* const client = new WebClient();
  return *client;
}

void WebClient::allowLoopbackHttp(bool allow) {
  loopbackHttpAllowed = allow;
}

std::shared_ptr<PendingWebRequest> WebClient::get(WebRequest request, MainThreadDispatcher& dispatcher,
                                                  Done done) {
  auto pending = std::make_shared<PendingWebRequest>();
  {
    std::lock_guard lock(runningMutex_);
    // The list holds weak pointers, so it keeps no request alive; expired ones are cleared here,
    // or it would grow with each request.
    std::erase_if(running_, [](const auto& weak) { return weak.expired(); });
    running_.push_back(pending);
  }
  // When the queue refuses the job, the caller still gets a pending state, marked as abandoned.
  if (!jobs_.push(Job{std::move(request), pending, dispatcher.poster(), std::move(done)})) pending->abandon();
  return pending;
}

void WebClient::work() {
  while (std::optional<Job> job = jobs_.waitPop()) {
    // Skips a request given up while it was queued, before any network use.
    if (job->pending->abandoned()) continue;
    WebResponse response = fetch(job->request, &job->pending->abandoned_);
    if (job->pending->abandoned()) continue;
    job->toMainThread.post(
        [pending = job->pending, done = std::move(job->done), answer = std::move(response)]() mutable {
          // Checked again because the request can be abandoned between the posting and this run.
          if (pending->abandoned()) return;
          pending->response_ = std::move(answer);
          pending->done_ = true;
          if (done) done(pending->response_);
        });
  }
}

WebResponse WebClient::fetch(const WebRequest& request, const std::atomic<bool>* abandoned) {
  initCurlOnce();
  WebResponse response;
  // Refused before any connection is opened.
  if (std::string why = refusal(request.url); !why.empty()) {
    response.outcome = WebResponse::Outcome::Refused;
    response.error = why;
    return response;
  }
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : request.headers) {
    // A line break would let a value add headers of its own.
    if ((name + value).find_first_of("\r\n") != std::string::npos || name.empty() ||
        name.find(':') != std::string::npos) {
      // Frees the headers gathered so far, as this return skips the cleanup below.
      curl_slist_free_all(headers);
      response.outcome = WebResponse::Outcome::Refused;
      response.error = "a header holds a line break or a bad name";
      return response;
    }
    // curl copies the string, so the temporary may go.
    headers = curl_slist_append(headers, (name + ": " + value).c_str());
  }

  const char* protocols = loopbackHttpAllowed ? "https,http" : "https";
  Transfer transfer;
  transfer.cap = request.maxBodyBytes;
  transfer.abandoned = abandoned;
  CURL* curl = curl_easy_init();
  char errorText[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
  // The check above saw only the first address; this limits the scheme of each redirect.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
  // curl reads 0 as no limit, so zero and negative limits become 1 ms.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                   static_cast<long>(std::max<int64_t>(1, request.timeLimit.count())));
  // Keeps curl from using signals for timeouts, which is unsuitable with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // Stops early when the server announces a size above the cap; receive() catches bodies of
  // unannounced size.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Without this, curl never calls the progress function and abandoning would have no effect.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

  const CURLcode result = curl_easy_perform(curl);
  // Must be read before the handle is cleaned up; it stays 0 when no response arrived.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  curl_easy_cleanup(curl);
  // curl does not copy the list, so it is freed only after the transfer.
  curl_slist_free_all(headers);

  using Outcome = WebResponse::Outcome;
  if (result == CURLE_OK) {
    response.outcome =
        response.status >= 200 && response.status < 300 ? Outcome::Success : Outcome::HttpStatus;
    // The body is kept for other statuses too, so a 404 still carries its page.
    response.body = std::move(transfer.body);
  } else if (result == CURLE_OPERATION_TIMEDOUT) {
    response.outcome = Outcome::TimedOut;
  } else if (transfer.overflowed || result == CURLE_FILESIZE_EXCEEDED) {
    // An overflow in receive() reaches this point as a write error, so the flag is what tells it
    // from other failures.
    response.outcome = Outcome::TooLarge;
  } else if (result == CURLE_ABORTED_BY_CALLBACK) {
    response.outcome = Outcome::Abandoned;
  } else if (result == CURLE_UNSUPPORTED_PROTOCOL) {
    response.outcome = Outcome::Refused;  // a redirect to a plain address
  } else {
    response.outcome = Outcome::Failed;
  }
  // curl may leave the buffer empty; the general text for the code is used then.
  if (result != CURLE_OK) response.error = *errorText ? errorText : curl_easy_strerror(result);
  return response;
}

}  // namespace platform
