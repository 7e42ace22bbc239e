#include <gtest/gtest.h>

#include "Quillmarsh/language/QmLanguage.h"
#include "Quillmarsh/language/RegionFlags.h"
#include "platform/device/DeviceInfo.h"
#include "platform/io/Resources.h"

namespace {

RegionFlags shippedFlags() {
  const auto flagCountry = platform::Resources::loadText("flag-country");
  const auto flags = platform::Resources::loadText("flags");
  EXPECT_TRUE(flagCountry && flags);
  return RegionFlags::parse(flagCountry.value_or(""), flags.value_or(""));
}

TEST(ShippedFlags, EveryRegionFindsItsOwnFlag) {
  const RegionFlags table = shippedFlags();
  EXPECT_GE(table.byCode().size(), 249u);
  EXPECT_EQ(table.flags().size(), table.byCode().size());
  for (const auto& [code, flag] : table.byCode()) {
    ASSERT_TRUE(platform::DeviceInfo::englishRegionName(code)) << code;
    EXPECT_EQ(QmLanguage::findFlagFromRegionCode(code), flag) << code;
    EXPECT_EQ(flag, "flag-" + RegionFlags::searchName(code, *platform::DeviceInfo::englishRegionName(code)));
  }
}

TEST(ShippedFlags, NamesHeldInsideOthersAndTheDefaults) {
  const struct {
    const char* code;
    const char* flag;
  } cases[] = {
      {"ne", "flag-niger"},  {"NG", "flag-nigeria"}, {"om", "flag-oman"},     {"ro", "flag-romania"},
      {"in", "flag-india"},  {"ml", "flag-mali"},    {"dm", "flag-dominica"}, {"gn", "flag-guinea"},
      {"ws", "flag-samoa"},  {"sd", "flag-sudan"},   {"ge", "flag-georgia"},  {"nl", "flag-netherlands"},
      {"us", "flag-unitedstates"}, {"mv", "flag-maldives"}, {"", "flag-unitedstates"}, {"zz", "flag-unitedstates"},
      {"usa", "flag-unitedstates"},
  };
  for (const auto& c : cases) EXPECT_EQ(QmLanguage::findFlagFromRegionCode(c.code), c.flag) << c.code;
}

}  // namespace
