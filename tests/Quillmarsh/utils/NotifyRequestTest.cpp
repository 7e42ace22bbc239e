/*
 * Checks the text of two requests: the registration query and the log query, with the helpers that
 * format their parts. All of them turn values into strings, so the tests compare whole results,
 * including field order and percent-encoding.
 */
#include <gtest/gtest.h>

#include "Quillmarsh/utils/NotifyRequest.h"

namespace {

using namespace notify_request;

std::string repeat(std::string_view piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(NotifyRequest, RegistrationFieldsInTheirOrder) {
  Registration r;
  r.token = "abc123XYZ";
  r.languageId = "fr";
  r.os = "android";
  r.standardOffsetSeconds = 2 * 3600;
  r.playerState = "5";
  EXPECT_EQ(registrationQuery(r),
            "uid_request=101&token=abc123XYZ&old_token=&game=chess&language=fr&os=android&timezone=P02&"
            "player_state=005");
  // The other fields keep their earlier values. A space becomes %20, not a plus sign, and the
  // accented letter is encoded byte by byte.
  r.token = "a+b/c= d\xC3\xA9";
  r.oldToken = "old&x";
  EXPECT_EQ(registrationQuery(r),
            "uid_request=101&token=a%2Bb%2Fc%3D%20d%C3%A9&old_token=old%26x&game=chess&language=fr&os=android"
            "&timezone=P02&player_state=005");
}

TEST(NotifyRequest, TimezoneIsTheStandardOffsetInWholeHours) {
  const struct {
    int32_t seconds;
    const char* text;
  } cases[] = {{0, "P00"},      {3600, "P01"},      {-5 * 3600, "M05"},  {19800, "P05"},
               {-1800, "P00"},  {13 * 3600, "P13"}, {-12 * 3600, "M12"}, {20700, "P05"},
               {-34200, "M09"}, {14 * 3600, "P14"}};
  for (const auto& c : cases) EXPECT_EQ(timezoneText(c.seconds), c.text) << c.seconds;
}

TEST(NotifyRequest, PlayerStateHasAtLeastThreeDigits) {
  const struct {
    const char* state;
    const char* padded;
  } cases[] = {{"", "000"}, {"5", "005"}, {"12", "012"}, {"123", "123"}, {"1234", "1234"}};
  for (const auto& c : cases) EXPECT_EQ(paddedPlayerState(c.state), c.padded);
}

TEST(NotifyRequest, LogRecordPrefixesTheDeviceFacts) {
  EXPECT_EQ(logRecord({"1.2.00", true, "Model X", "0123abcd"}, "@loadMainMenu@CGO?e2e4"),
            "@1.2.00@sablecrest=true@deviceModel=Model X@deviceId=0123abcd@loadMainMenu@CGO?e2e4");
  EXPECT_EQ(logRecord({"1.2.00", false, "", ""}, ""), "@1.2.00@sablecrest=false@deviceModel=@deviceId=");
}

TEST(NotifyRequest, AnOverLongRecordKeepsItsTail) {
  std::string digits;
  for (int i = 0; i < 9000; ++i) digits += static_cast<char>('0' + i % 10);
  const struct {
    const char* name;
    std::string record;
    std::string kept;
  } cases[] = {
      {"fits whole", repeat("a", 7999), repeat("a", 7999)},
      {"one too long", repeat("a", 8000), repeat("a", 7990)},
      {"9000 letters and digits", digits, digits.substr(9000 - 7990)},
      {"3000 characters of nine encoded ones", repeat("\xE2\x82\xAC", 3000), repeat("\xE2\x82\xAC", 880)},
      {"encoded form only too long", "x" + repeat("\xC3\xA9", 1500), repeat("\xC3\xA9", 1331)},
      {"short with a long encoding", repeat(" ", 2700), repeat(" ", 2660)},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    const std::string kept = keptLogTail(c.record);
    EXPECT_EQ(kept.size(), c.kept.size()) << c.name;
    // Comparing inside EXPECT_TRUE keeps thousands of characters out of a failure message.
    EXPECT_TRUE(kept == c.kept) << c.name;
  }
}

TEST(NotifyRequest, LogQueryEncodesTheRecordTwice) {
  // The percent sign of the first pass is encoded by the second: @ becomes %40, then %2540.
  EXPECT_EQ(logQuery("@a b?c=é"), "game=chess&log=%2540a%2520b%253Fc%253D%25C3%25A9");
}

}  // namespace
