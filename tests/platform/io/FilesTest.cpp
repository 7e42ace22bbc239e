#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

TEST(Files, AWholeFileWriteReportsADeviceAndAFolder) {
  TempFolder temp;
  ScopedLogCapture log;
  ASSERT_TRUE(writeWholeFile(temp.path() / "shot.png", "picture"));
  EXPECT_EQ(readWholeFile(temp.path() / "shot.png"), "picture");
  EXPECT_FALSE(writeWholeFile("/dev/full", "picture"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "/dev/full: not a regular file"));
  EXPECT_FALSE(writeWholeFile(temp.path(), "picture"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "Is a directory"));
}

// Every writer of the program refuses a named pipe where its file belongs, at once, whether or not
// something reads the pipe: a write there would wait for a reader for ever, or feed it.
TEST(Files, WritersRefuseANamedPipeWithoutWaiting) {
  TempFolder temp;
  const std::filesystem::path pipe = temp.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  struct Writer {
    const char* name;
    std::function<bool()> write;
  };
  std::string why;
  const Writer writers[] = {
      {"a whole file", [&] { return writeWholeFile(pipe, "x"); }},
      {"an append", [&] { return appendToFile(pipe, "x", why); }},
      {"the log file",
       [&] {
         const bool opened = setLogFile(pipe);
         setLogFile({});
         return opened;
       }},
  };
  for (const bool withReader : {false, true}) {
    const int reader = withReader ? ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    ASSERT_EQ(reader >= 0, withReader);
    for (const Writer& writer : writers) {
      SCOPED_TRACE(std::string(writer.name) + (withReader ? ", with a reader" : ""));
      ScopedLogCapture log;
      EXPECT_FALSE(writer.write());
    }
    EXPECT_EQ(why, "not a regular file");
    if (reader >= 0) {
      char byte = 0;
      EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing reached the reader";
      ::close(reader);
    }
  }
}

TEST(Files, AnAppendCreatesTheFileThenAddsToIt) {
  TempFolder temp;
  std::string why;
  ASSERT_TRUE(appendToFile(temp.path() / "journal", "one\n", why)) << why;
  ASSERT_TRUE(appendToFile(temp.path() / "journal", "two\n", why)) << why;
  EXPECT_EQ(readWholeFile(temp.path() / "journal"), "one\ntwo\n");
}

}  // namespace
}  // namespace platform
