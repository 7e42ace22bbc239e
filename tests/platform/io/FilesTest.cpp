#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "../TempFolder.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"

namespace platform {
namespace {

using testing::TempFolder;

// Every whole-file read of the program goes through here: what is not a regular file, or is larger than
// the bound, is refused with a reason in the log, and never read without end.
TEST(Files, WholeFileReadsRefuseWhatIsNotABoundedRegularFile) {
  TempFolder temp;
  struct Case {
    const char* name;
    std::function<std::filesystem::path()> make;
    std::size_t maxBytes;
    std::optional<std::string> read;
    const char* logged;  // nullptr: nothing is logged
  };
  const Case cases[] = {
      {"a file", [&] { return temp.write("a.txt", "one\ntwo"); }, kMaxReadBytes, "one\ntwo", nullptr},
      {"an empty file", [&] { return temp.write("empty", ""); }, kMaxReadBytes, "", nullptr},
      {"exactly the bound", [&] { return temp.write("ten", "0123456789"); }, 10, "0123456789", nullptr},
      {"one byte past the bound", [&] { return temp.write("eleven", "0123456789!"); }, 10, std::nullopt,
       "larger than 10 bytes"},
      {"a link to a file",
       [&] {
         std::filesystem::create_symlink(temp.write("target", "linked"), temp.path() / "link");
         return temp.path() / "link";
       },
       kMaxReadBytes, "linked", nullptr},
      {"missing", [&] { return temp.path() / "absent"; }, kMaxReadBytes, std::nullopt, nullptr},
      {"a folder",
       [&] {
         std::filesystem::create_directory(temp.path() / "leagueUsers.txt");
         return temp.path() / "leagueUsers.txt";
       },
       kMaxReadBytes, std::nullopt, "not a regular file"},
      {"an endless device", [] { return std::filesystem::path("/dev/zero"); }, kMaxReadBytes, std::nullopt,
       "not a regular file"},
      {"a pipe without a writer",
       [&] {
         const auto fifo = temp.path() / "fifo";
         EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
         return fifo;
       },
       kMaxReadBytes, std::nullopt, "not a regular file"},
      {"below a file", [&] { return temp.write("plain", "x") / "child"; }, kMaxReadBytes, std::nullopt,
       "Not a directory"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = c.make();
    ScopedLogCapture log;
    EXPECT_EQ(readWholeFile(file, c.maxBytes), c.read) << c.name;
    if (c.logged)
      EXPECT_TRUE(log.contains(LogLevel::Warning, c.logged)) << c.name;
    else
      EXPECT_TRUE(log.entries().empty()) << c.name;
  }
}

TEST(Files, FileReadsOfTheSystemSizeThemselvesWhileRead) {
  // Files of /proc report no size; their whole text is read all the same.
  const std::optional<std::string> status = readWholeFile("/proc/self/status");
  ASSERT_TRUE(status);
  EXPECT_NE(status->find("Name:"), std::string::npos);
}

TEST(Files, AWholeFileWriteReportsAFullDeviceAndAFolder) {
  TempFolder temp;
  ScopedLogCapture log;
  ASSERT_TRUE(writeWholeFile(temp.path() / "shot.png", "picture"));
  EXPECT_EQ(readWholeFile(temp.path() / "shot.png"), "picture");
  EXPECT_FALSE(writeWholeFile("/dev/full", "picture"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "No space left on device"));
  EXPECT_FALSE(writeWholeFile(temp.path(), "picture"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "Is a directory"));
}

}  // namespace
}  // namespace platform
