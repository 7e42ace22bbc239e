/*
 * Runs openWebAddress against a small shell script registered in place of the real opener. The
 * script leaves its arguments in a file beside itself, and the tests read that file to learn what
 * was started and with what.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../TempFolder.h"
#include "platform/app/WebAddressOpener.h"
#include "platform/io/Log.h"

namespace platform {
namespace {

// A stand-in opener that writes each of its arguments on a line of its own, then a last line "end".
class WebAddressOpenerRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path script = folder.write("opener",
                                                      "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; "
                                                      "done > \"$0.args\"\necho end >> \"$0.args\"\n");
    // A file written through a stream gets no execute permission, and without it the script could
    // not be started.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    setWebAddressOpener(script.string());
    record = script.string() + ".args";
  }
  void TearDown() override { setWebAddressOpener(""); }

  // The lines the opener wrote, once it has ended (a generous bound in real time).
  std::vector<std::string> recordedArguments() {
    for (int i = 0; i < 500; ++i) {
      std::ifstream in(record);
      std::vector<std::string> lines;
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      // The script writes "end" last, so a missing or half-written file only leads to another try.
      // After 500 tries of 10 ms, about five seconds, the result is empty.
      if (!lines.empty() && lines.back() == "end") {
        lines.pop_back();
        return lines;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
  }

  testing::TempFolder folder;
  std::string record;
};

TEST_F(WebAddressOpenerRunTest, TheAddressIsTheOpenersOneArgumentUntouched) {
  const std::string address = "https://example.test/eula.php?x='1';$(touch${IFS}pwned)&y=`id`|z\"";
  ASSERT_TRUE(openWebAddress(address));
  // A shell on the way would expand the quotes, `$(...)` and `&`; one unchanged element shows that
  // the address was neither split nor interpreted.
  EXPECT_EQ(recordedArguments(), std::vector<std::string>{address});
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(WebAddressOpenerRunTest, AnAddressThatIsNotHttpsStartsNothing) {
  ScopedLogCapture log;
  EXPECT_FALSE(openWebAddress("http://example.test/"));
  // An opener runs on its own time, so its record gets a moment to appear before its absence
  // counts.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(std::filesystem::exists(record));
  EXPECT_TRUE(log.contains(LogLevel::Warning, "https"));
}

TEST_F(WebAddressOpenerRunTest, AMissingOpenerIsReportedAsAFailure) {
  ScopedLogCapture log;
  setWebAddressOpener((folder.path() / "no-such-opener").string());
  EXPECT_FALSE(openWebAddress("https://example.test/"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "opener"));
}

}  // namespace
}  // namespace platform
