/*
 * Tests the text formats behind the stored values as plain functions, without the store: property
 * lists, simple lists, pair lists, counted lines, dates and the saved game record. Most work on a
 * string and return a new string or an optional, so damage shows up as a missing value that the
 * caller can replace. Exact texts are compared because data already stored must stay readable. The
 * date tests switch the time zone between writing and reading.
 */
#include <gtest/gtest.h>

#include "Records/PlayerPrefsFormats.h"
#include "support/PlayerDataTestSupport.h"

namespace playerprefs {
namespace {

using testsupport::local;
using testsupport::ScopedTimeZone;
using Lines = OrderedMap<std::string>;

TEST(PlayerPrefsFormats, PropertyListsReadAndWrite) {
  struct Case {
    const char* text;
    Lines lines;
  };
  // Blank lines are skipped wherever they stand, pieces after the first value are dropped, and a
  // line without a separator becomes a key with an empty value.
  const Case cases[] = {
      {"a;1\n\nb;2", {{"a", "1"}, {"b", "2"}}},
      {"\na;1\nb;2", {{"a", "1"}, {"b", "2"}}},
      {"k;v;w", {{"k", "v"}}},
      {"a;1\nb;2\na;3", {{"a", "3"}, {"b", "2"}}},  // a repeated key keeps its first place
      {"lone", {{"lone", ""}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(readPropertyList(c.text, '\n', ';'), c.lines) << c.text;

  Lines lines = readPropertyList("a;1\n\nb;2", '\n', ';');
  setOrdered(lines, std::string("c"), std::string("3"));
  EXPECT_EQ(writePropertyList(lines, '\n', ';'), "a;1\nb;2\nc;3");
  // Setting a known key changes its value in place, while the new key c above went to the end.
  setOrdered(lines, std::string("a"), std::string("9"));
  EXPECT_EQ(writePropertyList(lines, '\n', ';'), "a;9\nb;2\nc;3");
  EXPECT_EQ(writePropertyList({}, '\n', ';'), "");

  // The search stops at the first matching line and returns v. Reading a whole list does the
  // opposite for repeated keys: there the last value wins.
  EXPECT_EQ(findProperty("x;1\nk;v;w\nk;2", "k", '\n', ';'), "v");
  EXPECT_EQ(findProperty("x;1", "X", '\n', ';'), std::nullopt);
}

TEST(PlayerPrefsFormats, SimpleListsKeepEmptyPiecesWhereTheReaderWantsThem) {
  EXPECT_EQ(split("3,,5", ','), (std::vector<std::string>{"3", "", "5"}));
  // Empty text is one empty piece and not an empty list. Readers that want no pieces use the
  // skipping form.
  EXPECT_EQ(split("", ','), (std::vector<std::string>{""}));
  EXPECT_EQ(splitSkippingEmpty(",3,,5,", ','), (std::vector<std::string>{"3", "5"}));
  EXPECT_EQ(appendItem("", "7", ';'), "7");
  // Appending does not look for duplicates; a caller that wants unique items has to check first.
  EXPECT_EQ(appendItem("a;b", "a", ';'), "a;b;a");
}

TEST(PlayerPrefsFormats, PairListsRewriteInPlace) {
  struct Case {
    const char* text;
    const char* key;
    const char* value;
    const char* result;
  };
  // A value runs from the first equals sign to the next semicolon, so x=y is replaced as a whole.
  // The bare b beside it is kept as it stands. Keys match in full: a does not match ab and is
  // added at the end.
  const Case cases[] = {
      {"", "b", "done", "b=done"},
      {"a=;b=;c=", "b", "done", "a=;b=done;c="},
      {"a=;b=", "z", "used", "a=;b=;z=used"},
      {"a=x=y;b", "a", "", "a=;b"},
      {"ab=1", "a", "2", "ab=1;a=2"},
  };
  for (const Case& c : cases) EXPECT_EQ(setPairValue(c.text, c.key, c.value), c.result) << c.text;
  // With a repeated key the first pair is the one found.
  EXPECT_EQ(findPairValue("a=1;b=2;b=3", "b"), "2");
  // A key without an equals sign is no pair, which is different from a pair with an empty value.
  EXPECT_EQ(findPairValue("a=1;b", "b"), std::nullopt);
  EXPECT_EQ(findPairValue("a=1", "c"), std::nullopt);
  EXPECT_TRUE(hasPairKey("a=1;b=", "b"));
  EXPECT_FALSE(hasPairKey("a=1;b", "b"));
}

TEST(PlayerPrefsFormats, SetUpCountsAreCountedPerLine) {
  std::string text = incrementLineCount("", "g_5");
  EXPECT_EQ(text, "g_5;1\n");
  text = incrementLineCount(text, "g_5");
  EXPECT_EQ(text, "g_5;2\n");
  text = incrementLineCount(text, "g_1");
  EXPECT_EQ(text, "g_5;2\ng_1;1\n");
  EXPECT_EQ(lineCount(text, "g_5"), 2);
  EXPECT_EQ(lineCount(text, "g_2"), 0);
  // Damaged lists: a lost last line feed, a count that is not a number.
  EXPECT_EQ(incrementLineCount("g_5;2", "g_5"), "g_5;3\n");
  // A count that cannot be read is taken as 0, so the increment writes 1.
  EXPECT_EQ(incrementLineCount("p_1;x\n", "p_1"), "p_1;1\n");
  EXPECT_EQ(lineCount("p_1;x\n", "p_1"), 0);
}

TEST(PlayerPrefsFormats, StrictLongParse) {
  struct Case {
    const char* text;
    std::optional<int64_t> value;
  };
  // Only digits with an optional leading minus are accepted, and the whole text must be used. The
  // last row has twenty digits, more than a signed 64-bit number can hold.
  const Case cases[] = {
      {"0", 0},
      {"-8584606066000000000", -8584606066000000000},
      {"133000000000000000", 133000000000000000},
      {"", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5x", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseInt64(c.text), c.value) << c.text;
}

TEST(PlayerPrefsFormats, FileTimeDatesComeBackAsTheSameInstantInAnyZone) {
  ScopedTimeZone zone(testsupport::kParis);
  struct Case {
    QmDateTime written;     // Paris wall clock
    const char* otherZone;  // read back there
  };
  // The times sit where a zone error would show: the last tick before the spring change, the first
  // hour after it, and 02:30 on the autumn day, which occurs twice in Paris.
  const Case cases[] = {
      {local(2024, 3, 31, 1, 59, 59).addTicks(9'999'999), testsupport::kNewYork},
      {local(2024, 3, 31, 3), testsupport::kTokyo},
      {local(2024, 10, 27, 2, 30), testsupport::kNewYork},
      {local(2024, 7, 1, 12).addTicks(1), "UTC0"},
  };
  for (const Case& c : cases) {
    // The wall clock only means the intended instant in Paris, so the zone is set back for each
    // row and the instant is taken before switching to the other zone.
    zone.set(testsupport::kParis);
    const std::optional<std::string> text = encodeFileTime(c.written);
    ASSERT_TRUE(text);
    const int64_t instant = c.written.toUtcTicks();
    zone.set(c.otherZone);
    const std::optional<QmDateTime> read = decodeFileTime(*text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toUtcTicks(), instant) << *text;
  }
  zone.set("UTC0");
  // File time counts ticks of 100 nanoseconds from 1 January 1601 UTC. The year 2024 begins 154497
  // days later, and 154497 * 86400 * 10000000 gives this number. The day before the starting point
  // cannot be encoded.
  EXPECT_EQ(encodeFileTime(local(2024, 1, 1)), "133485408000000000");
  EXPECT_EQ(encodeFileTime(local(1600, 12, 31)), std::nullopt);
  EXPECT_EQ(decodeFileTime("-1"), std::nullopt);
  EXPECT_EQ(decodeFileTime("12x"), std::nullopt);
}

TEST(PlayerPrefsFormats, PackedDatesMarkLocalTimeAndFollowTheZone) {
  ScopedTimeZone zone(testsupport::kParis);
  const QmDateTime midnight = local(2024, 10, 27);  // the autumn change in Paris
  const int64_t packed = packLocal(midnight);
  const int64_t instant = midnight.toUtcTicks();
  // The mark for local time uses the top bit, which makes the number negative.
  EXPECT_LT(packed, 0);
  EXPECT_EQ(unpackDate(packed), midnight);
  zone.set(testsupport::kNewYork);
  // Same instant, New York's wall clock: 18:00 the evening before.
  EXPECT_EQ(unpackDate(packed), local(2024, 10, 26, 18));
  // Bit 62 marks UTC. Below the marks both numbers hold the same UTC ticks, so they unpack to the
  // same wall clock.
  const int64_t utcKind = (int64_t{1} << 62) | instant;
  EXPECT_EQ(unpackDate(utcKind), unpackDate(packed));
  EXPECT_EQ(unpackDate(-5), std::nullopt);
  // Without a mark the ticks are a wall clock already, and they come back unchanged although the
  // zone is now New York.
  EXPECT_EQ(unpackDate(local(2024, 1, 2, 3).ticks()), local(2024, 1, 2, 3));
}

TEST(PlayerPrefsFormats, SavedGameRecordHasSevenFields) {
  const SavedGameRecord record{1, 5, "Level 5", "", "", {"e2e4", "e7e5"}, true};
  // Empty texts keep their place between separators, so the missing subtitle and start position
  // show as three in a row.
  EXPECT_EQ(writeSavedGame(record), "1@5@Level 5@@@e2e4;e7e5@1");
  // With no moves the sixth piece is empty but present, so a reader still counts seven fields.
  EXPECT_EQ(split(writeSavedGame({-1, 18, "t", "s", "8/8/8/8/8/8/8/K1k5 w - - 0 1", {}, false}), '@'),
            (std::vector<std::string>{"-1", "18", "t", "s", "8/8/8/8/8/8/8/K1k5 w - - 0 1", "", "0"}));
}

}  // namespace
}  // namespace playerprefs
