#include <gtest/gtest.h>

#include <map>

#include "Quillmarsh/language/RegionFlags.h"

namespace {

// A small region data set: names as the device gives them in English.
std::optional<std::string> fixtureRegionName(std::string_view code) {
  static const std::map<std::string, std::string, std::less<>> names{
      {"us", "United States"}, {"ne", "Niger"},           {"ng", "Nigeria"},       {"om", "Oman"},
      {"ro", "Romania"},       {"mv", "Maldives"},        {"ax", "Åland Islands"}, {"fr", "France"},
      {"gn", "Guinea"},        {"pg", "Papua New Guinea"}};
  const auto entry = names.find(code);
  return entry != names.end() ? std::optional(entry->second) : std::nullopt;
}

const char* kFlagCountry =
    "flag-unitedstates us\r\n"
    "flag-niger ne extra words\n"
    "flag-nigeria NG\n"
    "\n"
    "lonely\n"
    "flag-oman om\n"
    "flag-other om\n"
    "flag-romania ro\n"
    "flag-frenchflag fr\n";

// Longer names first on purpose, so the first-match rule alone would pick a wrong flag.
const char* kFlags =
    "flag-nigeria\n"
    "flag-niger\r\n"
    "flag-romania\n"
    "flag-oman\n"
    "\n"
    "flag-papuanewguinea\n"
    "flag-guinea\n"
    "flag-maldives\n"
    "flag-ålandislands\n"
    "flag-unitedstates\n";

TEST(RegionFlags, ReadsBothListsSkippingEmptyLinesAndLaterDuplicates) {
  const RegionFlags table = RegionFlags::parse(kFlagCountry, kFlags);
  EXPECT_EQ(table.byCode().at("ng"), "flag-nigeria");
  EXPECT_EQ(table.byCode().at("ne"), "flag-niger");
  EXPECT_EQ(table.byCode().at("om"), "flag-oman");
  EXPECT_EQ(table.byCode().count("lonely"), 0u);
  EXPECT_EQ(table.byCode().size(), 6u);
  EXPECT_EQ(table.flags().size(), 9u);
  EXPECT_EQ(table.flags()[1], "flag-niger");
}

TEST(RegionFlags, FirstFlagHoldingTheNameElseTheCodeListElseTheUnitedStates) {
  const RegionFlags table = RegionFlags::parse(kFlagCountry, kFlags);
  const struct {
    const char* code;
    const char* flag;
  } cases[] = {
      {"", "flag-unitedstates"},    // no code is taken as the United States
      {"zz", "flag-unitedstates"},  // unknown to the region data
      {"mv", "flag-maldives"},       {"ng", "flag-nigeria"},
      {"ne", "flag-nigeria"},  // "niger" is inside "flag-nigeria", which this list puts first
      {"om", "flag-romania"},  // likewise "oman" inside "flag-romania"
      {"gn", "flag-papuanewguinea"}, {"ax", "flag-ålandislands"},  // accented capital lower-cased
      {"fr", "flag-frenchflag"},  // no flag holds "france": the code list decides
  };
  for (const auto& c : cases) EXPECT_EQ(table.find(c.code, fixtureRegionName), c.flag) << c.code;
}

TEST(RegionFlags, ShortestNamesFirstLetsEveryRegionFindItsOwnFlag) {
  const RegionFlags table = RegionFlags::parse(
      kFlagCountry, "flag-oman\nflag-niger\nflag-guinea\nflag-nigeria\nflag-romania\nflag-papuanewguinea\n");
  for (const char* code : {"ne", "ng", "om", "ro", "gn", "pg"}) {
    EXPECT_EQ(table.find(code, fixtureRegionName),
              "flag-" + RegionFlags::searchName(code, *fixtureRegionName(code)))
        << code;
  }
}

TEST(RegionFlags, SearchNameDropsBlanksAndLowerCases) {
  EXPECT_EQ(RegionFlags::searchName("us", "United States"), "unitedstates");
  EXPECT_EQ(RegionFlags::searchName("mv", "Republic of Maldives"), "maldives");
  EXPECT_EQ(RegionFlags::searchName("ci", "Côte d’Ivoire"), "côted’ivoire");
  EXPECT_EQ(RegionFlags::searchName("ax", "Åland Islands"), "ålandislands");
  EXPECT_EQ(RegionFlags::searchName("kn", "St. Kitts & Nevis"), "st.kitts&nevis");
}

}  // namespace
