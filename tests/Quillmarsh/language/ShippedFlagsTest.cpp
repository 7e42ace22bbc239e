/*
 * Runs the region-to-flag lookup on the shipped "flag-country" and "flags" lists together with the
 * device's English region names. The order of the flags list matters: find() takes the first flag
 * that contains the region's name, so "flag-niger" has to stand before "flag-nigeria". The app's
 * own lookup is compared with a table parsed here, and the last test damages one list at a time
 * while the other stays intact.
 */
#include <gtest/gtest.h>

#include <set>

#include "../../support/DamagedCopies.h"
#include "Quillmarsh/language/QmLanguage.h"
#include "Quillmarsh/language/RegionFlags.h"
#include "platform/device/DeviceInfo.h"
#include "platform/io/Resources.h"

namespace {

// A missing list is reported without stopping, as a fatal assertion cannot be used in a function
// that returns a value; the list then parses as empty and the size checks fail.
RegionFlags shippedFlags() {
  const auto flagCountry = platform::Resources::loadText("flag-country");
  const auto flags = platform::Resources::loadText("flags");
  EXPECT_TRUE(flagCountry && flags);
  return RegionFlags::parse(flagCountry.value_or(""), flags.value_or(""));
}

TEST(ShippedFlags, EveryRegionFindsItsOwnFlag) {
  const RegionFlags table = shippedFlags();
  EXPECT_GE(table.byCode().size(), 249u);
  // Equal sizes mean one flag for each region code, so adding a region means extending both lists.
  EXPECT_EQ(table.flags().size(), table.byCode().size());
  for (const auto& [code, flag] : table.byCode()) {
    // This has to be fatal, because the optional name is dereferenced below.
    ASSERT_TRUE(platform::DeviceInfo::englishRegionName(code)) << code;
    EXPECT_EQ(QmLanguage::findFlagFromRegionCode(code), flag) << code;
    EXPECT_EQ(flag, "flag-" + RegionFlags::searchName(code, *platform::DeviceInfo::englishRegionName(code)));
  }
}

// Most names here also lie inside a longer one, as "mali" does in "somalia" and "dominica" in
// "dominicanrepublic". The code may be in capitals, and an empty or unknown code gives the United
// States.
TEST(ShippedFlags, NamesHeldInsideOthersAndTheDefaults) {
  const struct {
    const char* code;
    const char* flag;
  } cases[] = {
      {"ne", "flag-niger"},        {"NG", "flag-nigeria"},       {"om", "flag-oman"},
      {"ro", "flag-romania"},      {"in", "flag-india"},         {"ml", "flag-mali"},
      {"dm", "flag-dominica"},     {"gn", "flag-guinea"},        {"ws", "flag-samoa"},
      {"sd", "flag-sudan"},        {"ge", "flag-georgia"},       {"nl", "flag-netherlands"},
      {"us", "flag-unitedstates"}, {"mv", "flag-maldives"},      {"", "flag-unitedstates"},
      {"zz", "flag-unitedstates"}, {"usa", "flag-unitedstates"},
  };
  for (const auto& c : cases) EXPECT_EQ(QmLanguage::findFlagFromRegionCode(c.code), c.flag) << c.code;
}

// Damaged copies of either flag list never give a name outside the lists: a cut or emptied list leaves the
// other list or the default to answer, a flipped byte changes at most the regions whose name it falls in.
TEST(ShippedFlags, DamagedCopiesOfEitherListAnswerFromWhatIsLeftAndTheSoundListsAfter) {
  const std::string flagCountry = platform::Resources::loadText("flag-country").value_or("");
  const std::string flags = platform::Resources::loadText("flags").value_or("");
  const RegionFlags sound = RegionFlags::parse(flagCountry, flags);
  // The default belongs to the known names because find() answers with it when neither list has a
  // match.
  std::set<std::string> known{"flag-unitedstates"};
  for (const auto& [code, flag] : sound.byCode()) known.insert(flag);
  const RegionFlags::RegionName name = [](std::string_view code) {
    return platform::DeviceInfo::englishRegionName(code);
  };

  for (const bool damageCountries : {true, false}) {
    for (const testsupport::DamagedCopy& copy :
         testsupport::damagedCopies(damageCountries ? flagCountry : flags)) {
      const RegionFlags table = damageCountries ? RegionFlags::parse(copy.bytes, flags)
                                                : RegionFlags::parse(flagCountry, copy.bytes);
      std::size_t changed = 0;
      for (const auto& [code, flag] : sound.byCode()) {
        const std::string found = table.find(code, name);
        if (found != flag) ++changed;
        // A flipped byte can alter a flag's name into one found in neither list, so such copies
        // are held only to the count of changed regions below.
        if (std::string(copy.name) != "byte-flipped") {
          EXPECT_TRUE(known.contains(found)) << copy.name << " " << code;
        }
      }
      if (std::string(copy.name) == "byte-flipped") {
        EXPECT_LE(changed, 3u) << damageCountries;
      }
    }
  }
  // Parsing the intact lists once more shows that the damaged parses left nothing behind that
  // changes later answers.
  const RegionFlags again = RegionFlags::parse(flagCountry, flags);
  for (const auto& [code, flag] : sound.byCode()) EXPECT_EQ(again.find(code, name), flag) << code;
}

}  // namespace
