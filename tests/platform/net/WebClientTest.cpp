/*
 * Drives the web client against a loopback server and checks outcome, status and body together.
 * Blocking fetches cover limits, redirects and refused addresses, while the asynchronous test
 * pumps a dispatcher by hand to see which thread answers. The blocking helper and percent encoding
 * have tables of their own. Plain http to the loopback address is allowed through a static switch,
 * which the fixture turns on before a test and off after it.
 */
#include <gtest/gtest.h>

#include "LoopbackHttpServer.h"
#include "Quillmarsh/utils/UtilsRequest.h"
#include "platform/net/WebClient.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Outcome = WebResponse::Outcome;

class WebClientTest : public ::testing::Test {
 protected:
  // The server speaks plain http, which the client refuses unless this switch is on.
  void SetUp() override { WebClient::allowLoopbackHttp(true); }
  void TearDown() override { WebClient::allowLoopbackHttp(false); }
  testing::LoopbackHttpServer server_;
};

TEST_F(WebClientTest, AnswersLimitsAndRefusals) {
  struct Case {
    const char* name;
    WebRequest request;
    Outcome outcome;
    long status;
    std::string body;
  };
  auto request = [&](const std::string& path) {
    WebRequest r;
    r.url = server_.url(path);
    return r;
  };
  WebRequest agent = request("/agent");
  agent.headers = {{"User-Agent", "region"}};
  // These two requests meet the same cap from both sides: 20000 bytes end as TooLarge with an
  // empty body but status 200, while exactly 10000 bytes still succeed. The limit is inclusive.
  WebRequest capped = request("/big/20000");
  capped.maxBodyBytes = 10000;
  WebRequest underCap = request("/big/10000");
  underCap.maxBodyBytes = 10000;
  WebRequest silent = request("/silent");
  silent.timeLimit = 200ms;
  // Five redirects would be needed and two are allowed, so the fetch fails and reports the 302 it
  // stopped at.
  WebRequest fewRedirects = request("/redirect/5");
  fewRedirects.maxRedirects = 2;
  WebRequest injected = request("/hello");
  // The line break would end this header and begin a second one. The request is refused with
  // status 0, so no answer was received.
  injected.headers = {{"User-Agent", "x\r\nX-Injected: 1"}};

  const Case cases[] = {
      {"answer", request("/hello"), Outcome::Success, 200, "hello world"},
      {"header sent", agent, Outcome::Success, 200, "region"},
      {"error status", request("/status/503"), Outcome::HttpStatus, 503, "status body"},
      {"body over the cap", capped, Outcome::TooLarge, 200, ""},
      {"body at the cap", underCap, Outcome::Success, 200, std::string(10000, 'b')},
      {"time limit", silent, Outcome::TimedOut, 0, ""},
      {"redirects followed", request("/redirect/2"), Outcome::Success, 200, "arrived"},
      {"too many redirects", fewRedirects, Outcome::Failed, 302, ""},
      {"header injection", injected, Outcome::Refused, 0, ""},
  };
  for (const Case& c : cases) {
    const WebResponse response = WebClient::fetch(c.request);
    EXPECT_EQ(response.outcome, c.outcome) << c.name << ": " << response.error;
    EXPECT_EQ(response.status, c.status) << c.name;
    EXPECT_EQ(response.body, c.body) << c.name;
  }
}

TEST_F(WebClientTest, OnlyHttpsLeavesTheMachine) {
  // With the switch off, even the running server's address is refused, which shows that the switch
  // alone lets the other tests through.
  WebClient::allowLoopbackHttp(false);
  for (const std::string& url :
       {server_.url("/hello"), std::string("http://example.com/"), std::string("ftp://example.com/file"),
        std::string("file:///etc/passwd"), std::string("not an address")}) {
    WebRequest request;
    request.url = url;
    EXPECT_EQ(WebClient::fetch(request).outcome, Outcome::Refused) << url;
  }
  WebClient::allowLoopbackHttp(true);
  WebRequest elsewhere;
  elsewhere.url = "http://example.com/";
  EXPECT_EQ(WebClient::fetch(elsewhere).outcome, Outcome::Refused) << "the test switch covers loopback only";
}

TEST_F(WebClientTest, AnswersReachTheMainThreadAndAbandonedOnesDoNot) {
  MainThreadDispatcher dispatcher;
  WebClient client;
  WebRequest hello;
  hello.url = server_.url("/hello");
  // A default thread id belongs to no thread, so the later comparison fails if the callback never
  // ran.
  std::thread::id answeredOn;
  auto pending =
      client.get(hello, dispatcher, [&](const WebResponse&) { answeredOn = std::this_thread::get_id(); });
  WebRequest silent;
  silent.url = server_.url("/silent");
  // The limit is far longer than the test should take, so a timeout does not pass for the effect
  // of abandon().
  silent.timeLimit = 60s;
  bool abandonedAnswered = false;
  auto abandoned = client.get(silent, dispatcher, [&](const WebResponse&) { abandonedAnswered = true; });
  abandoned->abandon();
  // The answer is delivered by drain(), so it arrives on the thread that calls it, here the test's
  // own. The count bounds the wait: 20000 sleeps of 1 ms are at least 20 seconds.
  for (int i = 0; i < 20000 && !pending->isDone(); ++i) {
    std::this_thread::sleep_for(1ms);
    dispatcher.drain();
  }
  ASSERT_TRUE(pending->isDone());
  EXPECT_EQ(pending->response().body, "hello world");
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_FALSE(abandoned->isDone());
  EXPECT_FALSE(abandonedAnswered);
}

TEST_F(WebClientTest, BlockingRequestHelperGivesTheTextOrNothing) {
  struct Case {
    std::string path;
    int timeoutMs;
    std::string text;
  };
  // The /agent row shows that the helper sends "region" as its User-Agent without being told to.
  // The 404 row shows that the text of an error answer is dropped, since the server does send
  // "status body".
  const Case cases[] = {
      {"/agent", 1000, "region"},
      {"/status/404", 1000, ""},
      {"/silent", 100, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utils::UrlRequestSync(server_.url(c.path), c.timeoutMs), c.text) << c.path;
}

TEST(PercentEncoding, EncodesEverythingButUnreservedCharacters) {
  struct Case {
    std::string text;
    std::string encoded;
  };
  // Encoding goes byte by byte with upper-case hex digits, so a two-byte UTF-8 character becomes
  // two escapes, as in %C3%A9. The explicit length 2 keeps the leading zero byte in its row.
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b&c=d/e?f#g", "a%20b%26c%3Dd%2Fe%3Ff%23g"},
      {"100%", "100%25"},
      {"\xc3\xa9\xe6\xa3\x8b", "%C3%A9%E6%A3%8B"},
      {std::string("\0\n", 2), "%00%0A"},
      {"@+!*'()", "%40%2B%21%2A%27%28%29"},
  };
  for (const Case& c : cases) EXPECT_EQ(percentEncode(c.text), c.encoded) << c.text;
}

}  // namespace
}  // namespace platform
