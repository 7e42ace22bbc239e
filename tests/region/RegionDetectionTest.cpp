/*
 * Steps the region detection routine frame by frame on a hand-moved clock and checks which code
 * ends up in QmPlayerPrefs. A test sets the service address, calls start(), runs a frame so the
 * request goes out, answers it or lets it expire, then runs to the end. FakeWeb and the runtime
 * read the same clock, so the one second limit passes without real waiting. The trace marks
 * gathered on the way show which path the routine took. Two static functions, the correction table
 * and the reading of the answer body, are also checked directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QmPlayerPrefs.h"
#include "RegionDetection.h"
#include "platform/io/Log.h"
#include "platform/scene/Component.h"
#include "support/PlayerDataFixture.h"
#include "support/SteppedRuntime.h"

namespace {

using platform::WebResponse;
using Outcome = platform::WebResponse::Outcome;

// An empty component: a routine needs an owner to be started on, and destroying that owner is how
// the last test stops the detection.
class RoutineHost : public platform::Clonable<RoutineHost> {};

// The web client as far as the detection sees it: requests are written down, answered when the test says,
// and time out once the moved clock passes their time limit, as the client's own limit would.
struct FakeWeb {
  // An empty `done` means the request has been answered or has timed out, so each request is
  // completed at most once.
  struct Sent {
    platform::WebRequest request;
    double sentAt;
    RegionDetection::Done done;
  };
  std::vector<Sent> sent;
  // Must be set before the first request, because sending reads the time through it; SetUp() does
  // this.
  const double* clock = nullptr;

  RegionDetection::WebGet get() {
    // The returned function keeps a pointer to this object, so the FakeWeb must outlive the
    // detection that holds it. In the fixture `web` is declared before `detection` and is
    // therefore destroyed after it.
    return [this](platform::WebRequest request, RegionDetection::Done done) {
      sent.push_back({std::move(request), *clock, std::move(done)});
    };
  }
  void answer(WebResponse response) {
    // A failed ASSERT leaves only this method, not the test that called it.
    ASSERT_FALSE(sent.empty());
    ASSERT_TRUE(sent.back().done) << "answered twice";
    // The exchange empties `done` before the callback runs, so a second answer stops at the
    // assertion above and timeOutExpired() passes this request by.
    std::exchange(sent.back().done, {})(response);
  }
  void timeOutExpired() {
    for (Sent& s : sent) {
      // The limit is a chrono duration and the clock counts seconds as a double, so 1000 ms
      // becomes 1.0 here.
      const double limit = std::chrono::duration<double>(s.request.timeLimit).count();
      if (s.done && *clock - s.sentAt >= limit)
        std::exchange(s.done, {})({Outcome::TimedOut, 0, {}, "timed out"});
    }
  }
};

WebResponse success(std::string body) {
  return {Outcome::Success, 200, std::move(body), {}};
}

class RegionDetectionTest : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    web.clock = &stepped.clock;
  }
  void setAddress(const std::string& address) { setRemote({{ParameterKey::REGION_URL, address}}); }
  // Starts the detection on a device with these settings.
  void start(RegionDetection::Device device = {"FR", "fr", 1}) {
    // Replaces the detection of an earlier start(), so that table tests can call this once per
    // case. The device is copied into the lambda and does not depend on the caller's argument.
    detection = std::make_unique<RegionDetection>(web.get(), [device] { return device; });
    // Marks are appended without a break between runs; a test that starts several detections and
    // reads the marks has to clear them itself.
    detection->trace = [this](std::string_view mark) { marks += mark; };
    routine = host.startRoutine(detection->loadRegion());
  }
  // Frames of 20 ms until the detection ends, at most `limit` seconds.
  void runToEnd(double limit = 5) {
    // Expired requests are answered after the frame, so the routine sees a time-out in the
    // following frame at the earliest. A request with a limit of 1 s expires after about 50 of
    // these steps, well within the default 5 s.
    for (double t = 0; routine.running() && t < limit; t += 0.02) {
      stepped.frame(0.02);
      web.timeOutExpired();
    }
    // The loop also ends when `limit` is used up, and a routine still running then fails here.
    ASSERT_TRUE(routine.finished());
  }

  SteppedRuntime stepped;
  // Refers to a component living in the scene of `stepped`, which must therefore be declared
  // first.
  RoutineHost& host = stepped.scene.createRoot("Loader").addComponent<RoutineHost>();
  FakeWeb web;
  std::unique_ptr<RegionDetection> detection;
  platform::RoutineHandle routine;
  std::string marks;
  platform::ScopedLogCapture log;
};

// Offsets must match exactly: English has entries for 5 and 5.5 but gets nothing for 5.25, and
// nothing for -9 although -8 and -10 both give "us". No match is an empty string, which leaves the
// choice to the caller.
TEST_F(RegionDetectionTest, TheCorrectionTableGivesARegionOnlyForItsLanguageAndExactOffset) {
  const struct {
    const char* language;
    double offset;
    const char* region;
  } cases[] = {
      {"es", 0, "es"},   {"es", -6, "mx"}, {"es", -5, "co"}, {"es", -4, "ec"}, {"es", -3, "ar"},
      {"en", 0, "gb"},   {"en", -5, "us"}, {"en", -6, "us"}, {"en", -7, "us"}, {"en", -8, "us"},
      {"en", -10, "us"}, {"en", 10, "au"}, {"en", 8, "sg"},  {"en", 5, "pk"},  {"en", 5.5, "in"},
      {"es", 1, ""},     {"en", 5.25, ""}, {"en", -9, ""},   {"fr", 0, ""},    {"", 0, ""},
      {"EN", 0, ""},  // the detection lowers the culture's language before it asks
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RegionDetection::GetRegionCodeFromLanguageAndTimezone(c.language, c.offset), c.region)
        << c.language << " " << c.offset;
  }
}

// A table entry for language and offset wins over the culture's region: US with English at 5.5 is
// stored as "in". Without an entry the lowered region is taken, so ES with Spanish at 1 gives
// "es". A missing region does not hinder the table, as English at -5 still gives "us".
TEST_F(RegionDetectionTest, WithoutAServiceTheDeviceSettingsDecide) {
  const struct {
    RegionDetection::Device device;
    const char* stored;
  } cases[] = {
      {{"ES", "es", -6}, "mx"}, {{"ES", "es", 1}, "es"},  {{"US", "en", 5.5}, "in"}, {{"GB", "en", 0}, "gb"},
      {{"US", "en", 1}, "us"},  {{"FR", "fr", -6}, "fr"}, {{"FR", "fr", 5.5}, "fr"}, {{"", "en", -5}, "us"},
      {{"", "de", 1}, ""},  // no region and no table entry: stored empty, asked again next start
  };
  for (const auto& c : cases) {
    // A stored code ends the detection at once, so without this every case after the first would
    // read back "mx".
    QmPlayerPrefs::deleteAll();
    start(c.device);
    runToEnd();
    EXPECT_EQ(QmPlayerPrefs::getRegionCode(), c.stored)
        << c.device.cultureRegion << "-" << c.device.cultureLanguage << " " << c.device.standardOffsetHours;
  }
  EXPECT_TRUE(web.sent.empty()) << "the built-in address is empty: no request";
}

TEST_F(RegionDetectionTest, AStoredCodeEndsDetectionAtOnce) {
  setAddress("https://geo.example.test/json");
  QmPlayerPrefs::setRegionCode("fr");
  // The device would give "us", so the "fr" read back at the end shows that the stored code was
  // not replaced.
  start({"US", "en", -5});
  stepped.frame(0.02);
  EXPECT_TRUE(routine.finished());
  EXPECT_TRUE(web.sent.empty());
  EXPECT_EQ(QmPlayerPrefs::getRegionCode(), "fr");
}

TEST_F(RegionDetectionTest, TheServiceIsAskedOnceWithItsHeaderAndTimeLimit) {
  setAddress("https://geo.example.test/json");
  start();
  stepped.frame(0.02);
  // Has to be an ASSERT, since the next line reads the first element.
  ASSERT_EQ(web.sent.size(), 1u);
  // Points into `web.sent`, so it is valid only until another request is added.
  const platform::WebRequest& request = web.sent[0].request;
  EXPECT_EQ(request.url, "https://geo.example.test/json");
  EXPECT_EQ(request.headers, (std::vector<std::pair<std::string, std::string>>{{"User-Agent", "region"}}));
  EXPECT_EQ(request.timeLimit, std::chrono::milliseconds(1000));
  // Ten frames are 0.2 s, and stepping the runtime directly does not call timeOutExpired(), so
  // nothing but the test can complete the request here.
  stepped.frames(10, 0.02);
  EXPECT_TRUE(routine.running()) << "waits for the answer";
  web.answer(success(R"({"ip":"192.0.2.1","country_code":"US"})"));
  runToEnd();
  EXPECT_EQ(detection->regionCodeAnswer, "us");
  EXPECT_EQ(QmPlayerPrefs::getRegionCode(), "us") << "the answer wins over the device (fr)";
  // Each mark is three digits and a space: 16 characters are the first four marks and 12 the last
  // three. Whatever comes between them is not checked.
  EXPECT_EQ(marks.substr(0, 16), "312 316 319 325 ");
  EXPECT_EQ(marks.substr(marks.size() - 12), "330 332 339 ");
}

TEST_F(RegionDetectionTest, OnlyATwoLetterCodeOfAKnownRegionIsAccepted) {
  const struct {
    const char* body;
    const char* answer;
  } cases[] = {
      {R"({"country_code":"US"})", "us"},
      {R"({"country_code":"mv"})", "mv"},
      {R"({"country_code":"De"})", "de"},
      {R"({"country_code":"ZZ"})", ""},  // letters, but no region
      {R"({"country_code":"USA"})", ""},
      {R"({"country_code":"u"})", ""},
      {R"({"country_code":"1A"})", ""},
      {R"({"country_code":"\u00c9S"})", ""},
      {R"({"country_code":"../"})", ""},
      {R"({"country_code":""})", ""},
      {R"({"country_code":44})", ""},
      {R"({"country":"US"})", ""},
      {R"(["US"])", ""},
      {R"(US)", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RegionDetection::countryCodeOf(c.body), c.answer) << c.body;

  // The same refusal through the whole routine: "ZZ" is dropped and the device's Spanish at -6
  // gives "mx" from the table.
  setAddress("https://geo.example.test/json");
  start({"ES", "es", -6});
  stepped.frame(0.02);
  web.answer(success(R"({"country_code":"ZZ"})"));
  runToEnd();
  EXPECT_EQ(QmPlayerPrefs::getRegionCode(), "mx") << "a refused answer leaves it to the device";
}

TEST_F(RegionDetectionTest, AServiceThatFailsOrIsTooSlowLeavesItToTheDevice) {
  const struct {
    const char* name;
    std::optional<WebResponse> response;  // none: no answer before the time limit
    // Tells the ways out apart: a time-out ends on 353 and the other failures of the request on
    // 344. A delivered body that is no JSON ends on 339, the same mark as an accepted answer, so
    // only the empty regionCodeAnswer shows that it was refused.
    const char* lastMark;
    // A slow service and an unreadable body are passed over without an error entry; a refused,
    // failed or non-200 request must leave one.
    bool logged;
  } cases[] = {
      {"too slow", std::nullopt, "353 ", false},
      {"refused", WebResponse{Outcome::Refused, 0, {}, "only https addresses are fetched"}, "344 ", true},
      {"http status", WebResponse{Outcome::HttpStatus, 503, "busy", {}}, "344 ", true},
      {"connection", WebResponse{Outcome::Failed, 0, {}, "could not resolve host"}, "344 ", true},
      {"not json", success("<html>"), "339 ", false},
  };
  setAddress("https://geo.example.test/json");
  for (const auto& c : cases) {
    // A capture for each case, so that an error logged by an earlier case cannot count for this
    // one.
    const platform::ScopedLogCapture caseLog;
    QmPlayerPrefs::deleteAll();
    // The first element read below must be the request of this case.
    web.sent.clear();
    marks.clear();
    start({"US", "en", 5.5});
    stepped.frame(0.02);
    if (c.response) web.answer(*c.response);
    runToEnd();
    // Without an answer the detection has to wait out the full second before it turns to the
    // device; an answered case has no such lower bound.
    EXPECT_GE(stepped.clock - web.sent.at(0).sentAt, c.response ? 0 : 1.0) << c.name;
    EXPECT_EQ(detection->regionCodeAnswer, "") << c.name;
    // The table gives "in" for English at 5.5, while the device's own region would have given
    // "us".
    EXPECT_EQ(QmPlayerPrefs::getRegionCode(), "in") << c.name;
    EXPECT_EQ(marks.substr(marks.size() - 4), c.lastMark) << c.name;
    EXPECT_EQ(caseLog.contains(platform::LogLevel::Error, "region service"), c.logged) << c.name;
  }
}

TEST_F(RegionDetectionTest, NoRequestWithoutAnHttpsAddressOrWhenSwitchedOff) {
  const struct {
    const char* address;
    bool enabled;
  } cases[] = {{"http://geo.example.test/json", true},
               {"ftp://geo.example.test/", true},
               {"https://geo.example.test/\r\nX-Other: 1", true},
               {"https://geo.example.test/json", false}};
  for (const auto& c : cases) {
    QmPlayerPrefs::deleteAll();
    setAddress(c.address);
    // Built by hand and not through start(), because start() launches the routine at once and
    // webRequestEnabled has to be set before that.
    detection = std::make_unique<RegionDetection>(web.get(), [] {
      return RegionDetection::Device{"ES", "es", -3};
    });
    detection->webRequestEnabled = c.enabled;
    routine = host.startRoutine(detection->loadRegion());
    runToEnd();
    // `web.sent` is not cleared between the cases, so it must stay empty over the whole loop.
    EXPECT_TRUE(web.sent.empty()) << c.address;
    EXPECT_EQ(QmPlayerPrefs::getRegionCode(), "ar") << c.address;
  }
  // This capture covers all four cases, so it proves that the warning was given, not for which
  // address.
  EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "not a plain https address"));
}

TEST_F(RegionDetectionTest, AnAnswerAfterTheDetectionWasStoppedIsDropped) {
  setAddress("https://geo.example.test/json");
  start();
  stepped.frame(0.02);
  ASSERT_EQ(web.sent.size(), 1u);
  // The routine runs code of the detection, so its owner goes first and the detection after it.
  // `host` must not be used from here on.
  stepped.runtime.destroyImmediate(host.gameObject());
  detection.reset();
  // The fake client still holds the callback although the detection is gone. Calling it must
  // neither reach the destroyed object nor store "us".
  web.answer(success(R"({"country_code":"US"})"));
  stepped.frame(0.02);
  EXPECT_EQ(QmPlayerPrefs::getRegionCode(), "");
}

}  // namespace
