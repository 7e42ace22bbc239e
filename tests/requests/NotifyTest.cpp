/*
 * Sends push registrations and activity log uploads through the web client to a loopback server
 * and compares the request targets that arrive. SetUp() brings up the bridge, whose receiver has
 * to exist while requests are waited for. A test then sets the addresses, triggers the sending and
 * runs frames until the server has seen enough. Addresses, language, data folder and bridge are
 * process-wide state, so TearDown() puts them back for the next test.
 */
#include <gtest/gtest.h>

#include <set>

#include "Notify.h"
#include "QmSingleton.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/utils/NotifyRequest.h"
#include "Ravelstone/RVSManager.h"
#include "Ravelstone/Ravelstone.h"
#include "RequestRecorder.h"
#include "platform/device/DeviceInfo.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Log.h"
#include "platform/net/WebClient.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Clock.h"
#include "platform/time/LocalTime.h"

namespace {

// The bridge's receiver on a runtime, with a loopback server standing in for both services.
class NotifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::DataFolder::setPath(std::filesystem::temp_directory_path() / "notify-test-data");
    platform::WebClient::allowLoopbackHttp(true);
    // Set before Initialize(), so that the empty services are in place when the bridge comes up.
    Ravelstone::setServicesFactory([](platform::Runtime&) { return platform::publisher::Services{}; });
    Ravelstone::Initialize();
    // A language other than the English restored in TearDown(), so that "fr" in a registration can
    // only come from this setting.
    LanguageDictionary::setStoredLanguage([] { return QmLanguage::Lang::French; });
  }
  // Runs while `runtime` and `server` still exist, since the fixture's members are destroyed only
  // afterwards; the bridge is thus shut down before the things it used.
  void TearDown() override {
    Ravelstone::Shutdown();
    Ravelstone::setServicesFactory(nullptr);
    Notify::setAddresses("", "");
    platform::WebClient::allowLoopbackHttp(false);
    LanguageDictionary::setStoredLanguage([] { return QmLanguage::Lang::English; });
    platform::DataFolder::setPath({});
  }
  std::vector<std::string> waitForRequests(size_t count) {
    // `count` is the total since the test began, not the number of new requests: a second wait for
    // one more request has to ask for 2.
    return server.targetsAfterFrames(count, [this] {
      clock += 0.02;
      runtime.runFrame();
    });
  }

  double clock = 0;
  // Reads `clock` through the lambda, so time moves only when a test adds to it.
  platform::Runtime runtime{platform::Runtime::Options{[this] { return clock; }, false}};
  RequestRecorder server;
  platform::ScopedLogCapture log;
};

// The query is appended directly to the base, so a base is accepted only if it is ready for that:
// the same address passes with "/?" at its end and is refused with "/". An empty base means
// sending is off, and one with a line break is refused.
TEST_F(NotifyTest, NothingLeavesWithoutConfiguredAddresses) {
  const struct {
    const char* base;
    bool sent;
  } cases[] = {{"", false},
               {"https://push.example.test/?", true},
               {"https://push.example.test/", false},
               {"https://push.example.test/?\r\nX: y/?", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Notify::addressFor(c.base, "a=1").has_value(), c.sent) << c.base;
  }
  EXPECT_EQ(Notify::addressFor("https://h/?", "a=1"), "https://h/?a=1");
}

TEST_F(NotifyTest, TheRegistrationAndTheLogRecordReachTheirServices) {
  Notify::setAddresses(server.base("/push/?"), server.base("/log/?"));
  // The plus sign has a meaning of its own in a query, so this token arrives intact only if it is
  // escaped.
  Notify::NotifyViaURL("tok+en", "", "5");
  QmSingleton::addLog("@loadMainMenu");
  QmSingleton::addLog("@CGO?e2e4");
  QmSingleton::sendLog();
  const std::vector<std::string> targets = waitForRequests(2);
  ASSERT_EQ(targets.size(), 2u);

  notify_request::Registration registration{"tok+en", "",        "5",
                                            "fr",     "unknown", platform::standardUtcOffsetSeconds()};
  const std::string record =
      notify_request::logRecord({platform::DeviceInfo::applicationVersion(), true,
                                 platform::DeviceInfo::deviceModel(), platform::DeviceInfo::deviceId()},
                                QmSingleton::Instance().log());
  const std::vector<std::string> expected{"/push/?" + notify_request::registrationQuery(registration),
                                          "/log/?" + notify_request::logQuery(record)};
  // Compared as sets because the two requests run side by side and may arrive in either order.
  EXPECT_EQ(std::set<std::string>(targets.begin(), targets.end()),
            std::set<std::string>(expected.begin(), expected.end()));
  const std::string& push = targets[0].starts_with("/push/") ? targets[0] : targets[1];
  // The expected targets are built with notify_request itself; this literal text ties down part of
  // the format independently of it.
  EXPECT_NE(push.find("language=fr&os=unknown&timezone="), std::string::npos) << push;

  // Neither the token nor the device id reaches the program's log.
  for (const platform::LogEntry& entry : log.entries()) {
    EXPECT_EQ(entry.text.find("tok+en"), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find(platform::DeviceInfo::deviceId()), std::string::npos) << entry.text;
  }
}

// That nothing was sent can only be seen against something that was. The wait ends once a request
// has arrived and none is in flight, so an unwanted log upload would show as a second target.
TEST_F(NotifyTest, AnEmptyLogOrASwitchedOffLogSendsNothing) {
  Notify::setAddresses(server.base("/push/?"), server.base("/log/?"));
  Notify::NotifyLogViaURL("");
  QmSingleton::Instance().setRemoteConfigs({{ParameterKey::QM_LOG, "0"}});
  QmSingleton::sendLog();
  QmSingleton::Instance().setRemoteConfigs({});
  Notify::NotifyViaURL("token", "old",
                       "1");  // a marker request: once it arrived, the earlier ones would have too
  const std::vector<std::string> targets = waitForRequests(1);
  ASSERT_EQ(targets.size(), 1u);
  // With position 0, rfind looks only at the start of the string, so this is a prefix test.
  EXPECT_EQ(targets[0].rfind("/push/?", 0), 0u);
}

TEST_F(NotifyTest, EveryUploadRepeatsTheLogFromTheStartOfTheRun) {
  Notify::setAddresses("", server.base("/log/?"));
  QmSingleton::addLog("@first");
  QmSingleton::sendLog();
  // Waiting here makes sure that the first upload is recorded before the second is sent, which
  // fixes the order of `targets`.
  ASSERT_EQ(waitForRequests(1).size(), 1u);
  QmSingleton::addLog("@second");
  QmSingleton::sendLog();
  const std::vector<std::string> targets = waitForRequests(2);
  ASSERT_EQ(targets.size(), 2u);
  // The at sign is escaped twice: "@" becomes "%40" in the record, and its percent sign becomes
  // "%25" in the query, giving "%2540".
  EXPECT_NE(targets[0].find("%2540first"), std::string::npos);
  EXPECT_NE(targets[1].find("%2540first%2540second"), std::string::npos);
}

TEST_F(NotifyTest, EndingTheBridgeAbandonsARequestStillRunning) {
  Notify::setAddresses(server.base("/push/?"), "");
  Notify::NotifyViaURL("token", "", "1");
  Ravelstone::Shutdown();  // before any frame: the answer must not reach a frame loop
  // waitForRequests() cannot be used here, as it reads RVSManager::instance, which is null after
  // the shutdown. TearDown() calls Shutdown() again, so a repeated call has to be harmless.
  for (int i = 0; i < 5; ++i) {
    clock += 0.02;
    runtime.runFrame();
  }
  EXPECT_EQ(RVSManager::instance, nullptr);
}

}  // namespace
