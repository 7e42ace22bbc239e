/*
 * Checks how locale names become languages and regions, how region codes get their English names,
 * and how the device id is made, kept and replaced. The locale tests pass names directly or set
 * environment variables, while the device id tests point DataFolder at temporary folders. Both the
 * environment and the folder are shared by the whole process, so each test that changes them puts
 * them back at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../../support/DamagedCopies.h"
#include "../TempFolder.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/SystemLanguage.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Log.h"

namespace platform {
namespace {

TEST(SystemLanguage, LocaleNamesMapToTheDeviceLanguages) {
  using L = SystemLanguage;
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // Letter case and the encoding suffix do not matter. The region decides only between the Chinese
  // entries: TW gives traditional, CN simplified, and a bare "zh" the general one. Serbian and
  // Croatian share one value, and "iw" is the older code for Hebrew.
  const Case cases[] = {
      {"pt_BR.UTF-8", L::Portuguese},
      {"EN_us", L::English},
      {"ca_ES.UTF-8", L::Catalan},
      {"zh_TW.UTF-8", L::ChineseTraditional},
      {"zh_CN", L::ChineseSimplified},
      {"zh", L::Chinese},
      {"sr_RS@latin", L::SerboCroatian},
      {"hr_HR", L::SerboCroatian},
      {"nb_NO.UTF-8", L::Norwegian},
      {"iw_IL", L::Hebrew},
      {"sk_SK", L::Slovak},
      {"hi_IN", L::Hindi},
      {"C", L::Unknown},
      {"POSIX", L::Unknown},
      {"", L::Unknown},
      {"xx_YY", L::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(systemLanguageOf(c.locale), c.language) << c.locale;
  // The numbering is a contract with the game's language table.
  EXPECT_EQ(static_cast<int>(L::English), 10);
  EXPECT_EQ(static_cast<int>(L::SerboCroatian), 31);
  EXPECT_EQ(static_cast<int>(L::Unknown), 43);
}

TEST(SystemLanguage, CultureCodesComeFromTheMessagesLocale) {
  struct Case {
    const char* locale;
    const char* language;
    const char* region;
  };
  // The region comes back in capitals even from "en_us@euro", and "es-419" yields a language but
  // no region.
  const Case cases[] = {
      {"fr_CA.UTF-8", "fr", "CA"}, {"de", "de", ""},     {"C", "", ""},
      {"en_us@euro", "en", "US"},  {"es-419", "es", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(languageCodeOf(c.locale), c.language) << c.locale;
    EXPECT_EQ(regionCodeOf(c.locale), c.region) << c.locale;
  }
  const char* saved[] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
  // The pointers from getenv may stop being valid once the environment changes, so the texts are
  // copied first. Later, saved only tells whether a variable was set at all.
  const std::string kept[] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
  unsetenv("LC_ALL");
  setenv("LC_MESSAGES", "es_MX.UTF-8", 1);
  setenv("LANG", "en_GB.UTF-8", 1);
  // With LC_ALL unset, LC_MESSAGES wins over LANG: MX, not GB. Setting LC_ALL below overrides
  // both.
  EXPECT_EQ(cultureRegionCode(), "MX");
  setenv("LC_ALL", "ja_JP", 1);
  EXPECT_EQ(systemLanguage(), SystemLanguage::Japanese);
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  for (int i = 0; i < 3; ++i) {
    if (saved[i]) {
      setenv(names[i], kept[i].c_str(), 1);
    } else {
      // A variable that was unset is removed again, since an empty value is not the same as none.
      unsetenv(names[i]);
    }
  }
}

TEST(DeviceInfo, RegionDataFromIcu) {
  struct Case {
    const char* code;
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {"us", "United States"}, {"MV", "Maldives"}, {"gb", "United Kingdom"}, {"fr", "France"},
      {"xx", std::nullopt},    {"", std::nullopt}, {"usa", std::nullopt},    {"1", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeviceInfo::englishRegionName(c.code), c.name) << c.code;
    // A region counts as known exactly when it has a name, so both functions must agree on every
    // code.
    EXPECT_EQ(DeviceInfo::isKnownRegion(c.code), c.name.has_value()) << c.code;
  }
}

TEST(DeviceInfo, DeviceIdIsRandomPerInstallationAndKept) {
  testing::TempFolder first, second;
  DataFolder::setPath(first.path());
  const std::string id = DeviceInfo::deviceId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_TRUE(
      std::all_of(id.begin(), id.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }));
  EXPECT_EQ(DeviceInfo::deviceId(), id);
  DataFolder::setPath(second.path());
  EXPECT_NE(DeviceInfo::deviceId(), id) << "another installation";
  DataFolder::writeTextAtomically("device-id", "garbage");
  {
    ScopedLogCapture log;
    EXPECT_EQ(DeviceInfo::deviceId().size(), 32u);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "device id"));
  }
  // The first folder still yields its old id, so the id belongs to the folder's file and not to
  // the process.
  DataFolder::setPath(first.path());
  EXPECT_EQ(DeviceInfo::deviceId(), id);
  // Drops the path before the temporary folders are deleted, so that later tests do not inherit
  // it.
  DataFolder::setPath({});
}

// Each damaged copy of the id file is replaced by a new id with a warning; the sound file is read as it is.
TEST(DeviceInfo, DamagedCopiesOfTheIdFileAreReplacedAndTheSoundOneIsKept) {
  testing::TempFolder folder;
  DataFolder::setPath(folder.path());
  const std::string id = DeviceInfo::deviceId();
  const std::string sound = DataFolder::readText("device-id").value_or("");
  for (const testsupport::DamagedCopy& copy : testsupport::damagedCopies(sound)) {
    DataFolder::writeTextAtomically("device-id", copy.bytes);
    ScopedLogCapture log;
    const std::string fresh = DeviceInfo::deviceId();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "device id is damaged")) << copy.name;
    EXPECT_EQ(fresh.size(), 32u) << copy.name;
    EXPECT_NE(fresh, id) << copy.name;
    // The second call returns the same id, so the replacement was stored and not just handed out.
    EXPECT_EQ(DeviceInfo::deviceId(), fresh) << copy.name;
  }
  DataFolder::writeTextAtomically("device-id", sound);
  EXPECT_EQ(DeviceInfo::deviceId(), id);
  DataFolder::setPath({});
}

TEST(DeviceInfo, ApplicationFacts) {
  const std::string version = DeviceInfo::applicationVersion();
  EXPECT_EQ(version, "1.2.00");
  std::string digits = version;
  std::erase(digits, '.');
  // Without its dots "1.2.00" reads as 1200, which passes. The number of digits matters: "1.3.0"
  // would read as 130 and fail.
  EXPECT_GT(std::stoi(digits), 1165) << "the puzzle progress keeps its newest mode from this version on";
  EXPECT_EQ(DeviceInfo::platform(), PlatformKind::Linux);
  EXPECT_FALSE(DeviceInfo::deviceModel().empty());
}

}  // namespace
}  // namespace platform
