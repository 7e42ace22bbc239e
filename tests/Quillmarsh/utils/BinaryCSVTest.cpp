/*
 * Tests a store that turns CSV text into a binary file of length-prefixed lines plus a cache file
 * holding the offset of each line. Writing produces both files and returns the data bytes; reading
 * back or extracting the fields of one line needs both files again. Failures come back as an empty
 * optional with a message on standard output, which is why the tests capture that stream around
 * such calls. Every test works in its own temporary directory, and writeStore prepares files
 * through a separate store so that the one under test must load its offsets from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Quillmarsh/utils/BinaryCSV.h"
#include "support/DamagedCopies.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Fields = std::vector<std::string>;

class BinaryCSVTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory carries the test's name, so tests do not meet each other's files. It is
    // removed first because an aborted run may have left it behind.
    dir_ = fs::temp_directory_path() /
           ("binarycsv-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  std::string writeSource(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Binary mode keeps \n and \r\n as given on platforms that translate line
    // ends.
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }

  // A file that cannot be opened gives an empty vector, the same as an empty file.
  static Bytes readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Writes the files of `text` under the given stem with its own store, so the store under test has
  // seen nothing of them.
  void writeStore(const std::string& stem, const std::string& text) const {
    ::testing::internal::CaptureStdout();
    ABC::BinaryCSV().WriteBinaryWithCache(writeSource(stem + ".csv", text), path(stem + ".bin"),
                                          path(stem + ".cache"));
    ::testing::internal::GetCapturedStdout();
  }

  fs::path dir_;
};

// An ordinary line, an empty one, and one whose first character takes two bytes in UTF-8, so that
// its length is 4 bytes but 3 characters.
const std::string kThreeLines = "a,b\n\n\xC3\xA9,x\n";

TEST_F(BinaryCSVTest, WritesLengthPrefixedRecordsAndTheirOffsets) {
  ABC::BinaryCSV store;
  ::testing::internal::CaptureStdout();
  const std::optional<Bytes> data =
      store.WriteBinaryWithCache(writeSource("in.csv", kThreeLines), path("in.bin"), path("in.cache"));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Binary cache file created successfully.\n");

  // Each record is one length byte followed by the line without its newline: 3 and "a,b", then 0
  // alone for the empty line, then 4 and the bytes of the third line.
  const Bytes expectedData{0x03, 0x61, 0x2C, 0x62, 0x00, 0x04, 0xC3, 0xA9, 0x2C, 0x78};
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(*data, expectedData);
  EXPECT_EQ(readBytes(path("in.bin")), expectedData);
  // Little-endian 32-bit integers: the count 3, then the offsets. The first record takes 1 + 3
  // bytes, so the second starts at 4; that one is a lone length byte, so the third starts at 5.
  EXPECT_EQ(readBytes(path("in.cache")), (Bytes{3, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0}));
  EXPECT_EQ(store.lineOffsets(), (std::vector<std::int32_t>{0, 4, 5}));
}

TEST_F(BinaryCSVTest, ReadsBackTheWholeTextAndSingleLines) {
  writeStore("in", kThreeLines);
  ABC::BinaryCSV store;
  EXPECT_EQ(store.ReadBinaryWithCache(path("in.bin"), path("in.cache")), "a,b\n\n\xC3\xA9,x\n");

  struct Case {
    int index;
    std::optional<Fields> fields;
    std::string output;
  };
  const std::string invalid = "Invalid index. Please provide a valid line index.\n";
  const Case cases[] = {
      {0, Fields{"a", "b"}, ""},  {1, Fields{""}, ""},         {2, Fields{"\xC3\xA9", "x"}, ""},
      {3, std::nullopt, invalid}, {-1, std::nullopt, invalid},
  };
  for (const Case& c : cases) {
    // A new store for each index makes every extraction load the cache file itself instead of
    // relying on offsets left by the previous case.
    ABC::BinaryCSV fresh;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(fresh.ExtractFields(path("in.bin"), path("in.cache"), c.index), c.fields) << c.index;
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.output) << c.index;
  }
}

TEST_F(BinaryCSVTest, LineEndingsAndEmptyFieldsAreKept) {
  // The \r before a newline does not become part of the last field, and the final line, which has
  // no newline, gets one when read back. A lone comma separates two empty fields.
  writeStore("in", "x,,y\r\n,\r\nlast");
  ABC::BinaryCSV store;
  EXPECT_EQ(store.ReadBinaryWithCache(path("in.bin"), path("in.cache")), "x,,y\n,\nlast\n");
  EXPECT_EQ(store.ExtractFields(path("in.bin"), path("in.cache"), 0), (Fields{"x", "", "y"}));
  EXPECT_EQ(store.ExtractFields(path("in.bin"), path("in.cache"), 1), (Fields{"", ""}));
}

TEST_F(BinaryCSVTest, NeverAnswersWithTheOffsetsOfAnotherFile) {
  writeStore("long", "first,line,is,long\nsecond\n");
  writeStore("short", "a\nb,c\n");
  ABC::BinaryCSV store;
  ASSERT_EQ(store.ExtractFields(path("long.bin"), path("long.cache"), 1), (Fields{"second"}));
  EXPECT_EQ(store.ExtractFields(path("short.bin"), path("short.cache"), 1), (Fields{"b", "c"}));

  ::testing::internal::CaptureStdout();
  store.WriteBinaryWithCache(writeSource("new.csv", "x\ny\nz\n"), path("new.bin"), path("new.cache"));
  ::testing::internal::GetCapturedStdout();
  // Writing has given the store the offsets 0, 2 and 4 of the new file. Offset 2 in the long file
  // falls inside its first record, so the right answer needs the long cache loaded again.
  EXPECT_EQ(store.ExtractFields(path("long.bin"), path("long.cache"), 1), (Fields{"second"}));
}

TEST_F(BinaryCSVTest, RefusesALineLongerThanItsLengthByte) {
  // 255 is the largest length a single byte can hold, so this line must pass and one byte more
  // must be refused.
  const std::string longest(255, 'a');
  writeStore("ok", longest + "\n");
  ABC::BinaryCSV reader;
  EXPECT_EQ(reader.ExtractFields(path("ok.bin"), path("ok.cache"), 0), Fields{longest});

  // The files of an earlier write stay as they were.
  writeStore("in", "kept\n");
  const Bytes before = readBytes(path("in.bin"));
  ABC::BinaryCSV store;
  ::testing::internal::CaptureStdout();
  // The first line would fit; the second has 255 + 1 = 256 bytes. The whole source has to be
  // checked before the output is opened, otherwise in.bin would already be cut or hold "short".
  const auto data = store.WriteBinaryWithCache(writeSource("too-long.csv", "short\n" + longest + "b\n"),
                                               path("in.bin"), path("in.cache"));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "An error occurred: line 2 holds 256 bytes; a line may hold at most 255\n");
  EXPECT_FALSE(data.has_value());
  EXPECT_EQ(readBytes(path("in.bin")), before);
  EXPECT_EQ(ABC::BinaryCSV().ExtractFields(path("in.bin"), path("in.cache"), 0), Fields{"kept"});
}

TEST_F(BinaryCSVTest, DamagedOrMissingFilesGiveNoValueAndAMessage) {
  writeStore("in", kThreeLines);
  const Bytes data = readBytes(path("in.bin"));
  const Bytes cache = readBytes(path("in.cache"));
  // Writes the bytes unchanged and returns the path, so that a damaged file can be made right
  // inside a call.
  auto writeBytes = [this](const std::string& name, const Bytes& bytes) {
    std::ofstream(path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path(name);
  };

  struct Case {
    const char* name;
    Bytes data;
    Bytes cache;
    int index;
    std::string output;
  };
  // The sound data has 10 bytes. Cutting the last one leaves the record at offset 5 with 3 of its
  // 4 bytes, while offset 50 has not even a length byte to read. Four 0xFF bytes are -1 as a
  // signed 32-bit offset. The last cache still announces 3 offsets but holds 2, so index 2 gives
  // two messages: one for the short cache, one for the index that is now out of range.
  const Case cases[] = {
      {"record cut short", Bytes(data.begin(), data.end() - 1), cache, 2,
       "An error occurred while extracting fields: the file ends inside a record\n"},
      {"offset past the end", data, Bytes{1, 0, 0, 0, 50, 0, 0, 0}, 0,
       "An error occurred while extracting fields: the file ends inside a record's length\n"},
      {"negative offset", data, Bytes{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, 0,
       "An error occurred while extracting fields: negative record offset -1\n"},
      {"cache shorter than its count", data, Bytes(cache.begin(), cache.end() - 4), 2,
       "An error occurred while reading the cache file: the file ends inside the line offsets\n"
       "Invalid index. Please provide a valid line index.\n"},
  };
  for (const Case& c : cases) {
    const std::string bin = writeBytes(std::string(c.name) + ".bin", c.data);
    const std::string cacheFile = writeBytes(std::string(c.name) + ".cache", c.cache);
    ABC::BinaryCSV store;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(store.ExtractFields(bin, cacheFile, c.index), std::nullopt) << c.name;
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.output) << c.name;
  }

  ABC::BinaryCSV store;
  ::testing::internal::CaptureStdout();
  store.ReadCacheFile(writeBytes("short.cache", Bytes(cache.begin(), cache.end() - 4)));
  ::testing::internal::GetCapturedStdout();
  // The offsets read before the end of the file are kept, although the cache announced one more.
  EXPECT_EQ(store.lineOffsets(), (std::vector<std::int32_t>{0, 4}));
  ::testing::internal::CaptureStdout();
  // Reading the whole text gives no value here, rather than the two lines whose offsets are known:
  // a partial text could pass for a complete one.
  EXPECT_EQ(store.ReadBinaryWithCache(path("in.bin"), path("short.cache")), std::nullopt);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "An error occurred while reading the cache file: the file ends inside the line offsets\n");

  ::testing::internal::CaptureStdout();
  EXPECT_EQ(store.ReadBinaryWithCache(path("missing.bin"), path("in.cache")), std::nullopt);
  EXPECT_EQ(store.WriteBinaryWithCache(path("missing.csv"), path("x.bin"), path("x.cache")), std::nullopt);
  // Both calls run under one capture, so the messages appear in the order of the calls.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "An error occurred while reading the binary file: cannot open " + path("missing.bin") +
                "\nAn error occurred: cannot open " + path("missing.csv") + "\n");
  // A source that cannot be opened must not leave an empty output file behind.
  EXPECT_FALSE(fs::exists(path("x.bin")));
}

// Damaged copies of either file give no text and a message, or a text differing from the sound one in at
// most the record the damage falls in; the sound files read whole afterwards.
TEST_F(BinaryCSVTest, DamagedCopiesOfEitherFileGiveNoTextOrLoseOneLineAndTheSoundFilesReadAfter) {
  std::string source;
  // The line number appears in each line, so no two lines are equal and a record read from the
  // wrong place shows up as a difference.
  for (int i = 0; i < 40; ++i) source += std::to_string(i) + ",fen " + std::to_string(i) + ",e2e4 e7e5\n";
  writeStore("sound", source);
  const Bytes data = readBytes(path("sound.bin"));
  const Bytes cache = readBytes(path("sound.cache"));
  // Splits at newlines without adding an empty entry after a final one: "a\nb\n" and "a\nb" both
  // give two lines. If no newline is left, the rest of the text is the last line.
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find('\n', at);
      out.push_back(text.substr(at, end - at));
      at = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
  };
  const std::vector<std::string> soundLines = lines(source);
  for (const bool damageCache : {false, true}) {
    const Bytes& target = damageCache ? cache : data;
    for (const testsupport::DamagedCopy& copy :
         testsupport::damagedCopies(std::string(target.begin(), target.end()))) {
      // The stem names both the kind of damage and the file it was done to, so no copy overwrites
      // another or the sound pair.
      const std::string stem = std::string(copy.name) + (damageCache ? "-cache" : "-data");
      // Only one file of the pair is damaged; the other is written from the sound bytes, so a
      // failure points to a single cause.
      std::ofstream(path(stem + ".bin"), std::ios::binary)
          .write(damageCache ? reinterpret_cast<const char*>(data.data()) : copy.bytes.data(),
                 static_cast<std::streamsize>(damageCache ? data.size() : copy.bytes.size()));
      std::ofstream(path(stem + ".cache"), std::ios::binary)
          .write(damageCache ? copy.bytes.data() : reinterpret_cast<const char*>(cache.data()),
                 static_cast<std::streamsize>(damageCache ? copy.bytes.size() : cache.size()));
      ABC::BinaryCSV store;
      ::testing::internal::CaptureStdout();
      const std::optional<std::string> text =
          store.ReadBinaryWithCache(path(stem + ".bin"), path(stem + ".cache"));
      const std::string output = ::testing::internal::GetCapturedStdout();
      if (!text) {
        EXPECT_NE(output.find("An error occurred"), std::string::npos) << stem;
        continue;
      }
      const std::vector<std::string> read = lines(*text);
      // A different number of lines already uses up the one difference allowed. A text of 39 lines
      // passes if they all equal the first 39 sound ones, and fails if one of them differs as
      // well.
      std::size_t differing = read.size() == soundLines.size() ? 0 : 1;
      for (std::size_t i = 0; i < std::min(read.size(), soundLines.size()); ++i)
        differing += read[i] != soundLines[i];
      EXPECT_LE(differing, 1u) << stem;
    }
  }
  ABC::BinaryCSV store;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(store.ReadBinaryWithCache(path("sound.bin"), path("sound.cache")), source);
  ::testing::internal::GetCapturedStdout();
}

}  // namespace
