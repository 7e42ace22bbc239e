/*
 * Checks how remote configuration text becomes values keyed by ParameterKey. The key table is
 * pinned first, since the parser maps JSON names through it. parseFlat() and parseTemplate()
 * return an Outcome of values, warnings and an optional error: an unknown name costs a warning,
 * while broken text costs all values. ParseDefautValues() and ParseFullJSON() give the values
 * alone and send the messages to the log. The last test damages a sound file and bounds how far
 * the values may drift.
 */
#include <gtest/gtest.h>

#include "../../support/DamagedCopies.h"
#include "Quillmarsh/config/RemoteControlParser.h"
#include "platform/io/Log.h"

namespace {

using K = ParameterKey;

TEST(ParameterKey, NamesAreTheMembersInDeclarationOrder) {
  // Samples at the borders of numbered groups, such as 45 and 46 or 107 and 124, so a member
  // added, removed or moved between them shifts a number and fails here.
  const struct {
    int number;
    const char* name;
  } cases[] = {{0, "Pieces_2D_3D"},
               {12, "Range_Nb_Nuggets_Chest_Legendary"},
               {13, "Price_Board_1"},
               {27, "XP_PUZZLE"},
               {45, "AI_COEFF_LVL_18"},
               {46, "XP_LVL_1"},
               {69, "QM_LOG"},
               {70, "SABLECREST_LVL_1"},
               {88, "DRAW_TURNS"},
               {95, "REGION_URL"},
               {100, "drag_circle"},
               {101, "enable_offset"},
               {105, "USE_CORVANE"},
               {107, "CORVANE_TEMPERATURE_1"},
               {124, "CORVANE_TEMPERATURE_18"},
               {128, "FREE_STALEMATE_UNDO"}};
  for (const auto& c : cases) {
    EXPECT_EQ(parameter_key::nameOf(ParameterKey{c.number}), c.name);
    EXPECT_EQ(parameter_key::fromName(c.name), ParameterKey{c.number});
  }
  // An empty name would mean a key number that no JSON name can reach.
  for (std::string_view name : parameter_key::kNames) EXPECT_FALSE(name.empty());
  // Names match exactly: another letter case, a leading blank or a number in place of the name
  // finds nothing.
  EXPECT_EQ(parameter_key::fromName("coins_free"), std::nullopt);
  EXPECT_EQ(parameter_key::fromName(" Coins_Free"), std::nullopt);
  EXPECT_EQ(parameter_key::fromName("1"), std::nullopt);
}

TEST(RemoteControlParser, FlatValuesAsText) {
  // Values are compared as whole maps, so an extra or missing key fails as well as a wrong text.
  // JSON true and false turn into True and False, whereas the string "true" keeps its case; null
  // gives an empty text that is still present. An error leaves no values, even those read before
  // the break, as in the case malformed after valid.
  const struct {
    const char* name;
    const char* json;
    RemoteConfig values;
    size_t warnings;
    bool error;
  } cases[] = {
      {"no text", "", {}, 0, false},
      {"empty object", "{}", {}, 0, false},
      {"strings with escapes",
       R"({"QM_LOG":"1","REGION_URL":"https:\/\/x\u00e9"})",
       {{K::QM_LOG, "1"}, {K::REGION_URL, "https://xé"}},
       0,
       false},
      {"true and \"true\"",
       R"({"USE_CORVANE":true,"enable_offset":"true","drag_circle":false})",
       {{K::USE_CORVANE, "True"}, {K::enable_offset, "true"}, {K::drag_circle, "False"}},
       0,
       false},
      {"numbers and null",
       R"({"Coins_Start":250,"CORVANE_TEMPERATURE_1":0.5,"DRAW_TURNS":null})",
       {{K::Coins_Start, "250"}, {K::CORVANE_TEMPERATURE_1, "0.5"}, {K::DRAW_TURNS, ""}},
       0,
       false},
      {"nested values as their JSON",
       R"({"ELOS_DISPLAY":[1,"a"],"QM_ADJUST_ELO":{"b":true}})",
       {{K::ELOS_DISPLAY, R"([1,"a"])"}, {K::QM_ADJUST_ELO, R"({"b":true})"}},
       0,
       false},
      {"letter case matters", R"({"coins_free":"3","Coins_Free":"4"})", {{K::Coins_Free, "4"}}, 1, false},
      {"one unknown among known",
       R"({"Hints_Start":"3","Nope":"x","Undos_Start":"2"})",
       {{K::Hints_Start, "3"}, {K::Undos_Start, "2"}},
       1,
       false},
      {"a name twice keeps the last", R"({"QM_LOG":"0","QM_LOG":"1"})", {{K::QM_LOG, "1"}}, 0, false},
      {"empty text value", R"({"REGION_URL":""})", {{K::REGION_URL, ""}}, 0, false},
      {"malformed after valid", R"({"QM_LOG":"1","Coins_Start":)", {}, 0, true},
      {"not JSON", "hello", {}, 0, true},
      {"root not an object", R"(["QM_LOG"])", {}, 0, true},
      {"brackets inside a string do not nest",
       R"({"QM_LOG":"[[[[{{{{"})",
       {{K::QM_LOG, "[[[[{{{{"}},
       0,
       false},
  };
  for (const auto& c : cases) {
    const RemoteControlParser::Outcome outcome = RemoteControlParser::parseFlat(c.json);
    EXPECT_EQ(outcome.values, c.values) << c.name;
    EXPECT_EQ(outcome.warnings.size(), c.warnings) << c.name;
    EXPECT_EQ(outcome.error.has_value(), c.error) << c.name;
  }
}

// The size that took a reader that looked names up one by one many seconds (bench/config times it).
TEST(RemoteControlParser, EightyThousandNamesAreAllReadAndTheKnownOnesKept) {
  std::string json = "{";
  // The trailing comma is needed because the two known names follow. Standing last, they prove
  // that 80000 unknown names neither stop the reading nor count as an error.
  for (int i = 0; i < 80000; ++i) json += "\"name" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  json += R"("QM_LOG":"1","Coins_Start":250})";
  const auto outcome = RemoteControlParser::parseFlat(json);
  EXPECT_EQ(outcome.values, (RemoteConfig{{K::QM_LOG, "1"}, {K::Coins_Start, "250"}}));
  EXPECT_EQ(outcome.warnings.size(), 80000u);
  EXPECT_FALSE(outcome.error);
}

TEST(RemoteControlParser, DeepNestingIsRefusedNotFollowed) {
  // A reader that recursed once per bracket would use stack in step with the depth, so 100000
  // levels must end in an error instead of a crash. The second text shows that the limit leaves
  // room for 100 levels, written back as 100 opening and 100 closing brackets.
  const std::string deep = R"({"ELOS_DISPLAY":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  const auto outcome = RemoteControlParser::parseFlat(deep);
  EXPECT_TRUE(outcome.values.empty());
  EXPECT_TRUE(outcome.error);
  const std::string fine = R"({"ELOS_DISPLAY":)" + std::string(100, '[') + std::string(100, ']') + "}";
  EXPECT_EQ(RemoteControlParser::parseFlat(fine).values.at(K::ELOS_DISPLAY).size(), 200u);
}

TEST(RemoteControlParser, MessagesNameTheProblem) {
  const auto unknown = RemoteControlParser::parseFlat(R"({"Nope":1})");
  EXPECT_EQ(unknown.warnings, std::vector<std::string>{"Could not map key 'Nope' to ParameterKey enum."});
  const auto broken = RemoteControlParser::parseFlat("{");
  // Stops here when there is no error, since the next line reads through the optional.
  ASSERT_TRUE(broken.error);
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(broken.error->rfind("An error occurred: ", 0), 0u);
}

TEST(RemoteControlParser, TemplateFormTakesEachDefaultValue) {
  // Empty text gives no configuration at all, unlike broken text, which gives an empty one, as the
  // logging test shows with [].
  EXPECT_EQ(RemoteControlParser::ParseFullJSON(""), std::nullopt);
  // The value sits at parameters, name, defaultValue, value. One entry of the wrong shape discards
  // the sound ones too: QM_LOG is complete in the third case and is still not returned.
  const struct {
    const char* name;
    const char* json;
    RemoteConfig values;
    bool error;
  } cases[] = {
      {"two entries",
       R"({"parameters":{"QM_LOG":{"defaultValue":{"value":"0"}},"Coins_Free":{"defaultValue":{"value":5}}}})",
       {{K::QM_LOG, "0"}, {K::Coins_Free, "5"}},
       false},
      {"no parameters", R"({"QM_LOG":"1"})", {}, true},
      {"an entry without its value",
       R"({"parameters":{"QM_LOG":{"defaultValue":{"value":"0"}},"Coins_Free":{"defaultValue":{}}}})",
       {},
       true},
      {"an entry that is not an object", R"({"parameters":{"QM_LOG":"1"}})", {}, true},
  };
  for (const auto& c : cases) {
    const RemoteControlParser::Outcome outcome = RemoteControlParser::parseTemplate(c.json);
    EXPECT_EQ(outcome.values, c.values) << c.name;
    EXPECT_EQ(outcome.error.has_value(), c.error) << c.name;
  }
}

TEST(RemoteControlParser, LoggingFormsReturnTheSameValuesAndNeverThrow) {
  platform::ScopedLogCapture log;
  const char* json = R"({"QM_LOG":"1","Nope":2})";
  // A sound object without names must leave the log empty, so this runs before the calls that log.
  RemoteControlParser::ParseDefautValues("{}");
  EXPECT_TRUE(log.entries().empty());
  EXPECT_EQ(RemoteControlParser::ParseDefautValues(json), RemoteControlParser::parseFlat(json).values);
  EXPECT_EQ(RemoteControlParser::ParseDefautValues("{\"QM_LOG\":"), RemoteConfig{});
  EXPECT_EQ(RemoteControlParser::ParseFullJSON("[]"), RemoteConfig{});
  EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "Could not map key 'Nope' to ParameterKey enum."));
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "An error occurred: "));
}

// A damaged configuration file is refused whole with an error, or (a flipped byte inside a text) read
// with that one value changed; an emptied one means no remote values. The sound file reads whole after.
TEST(RemoteControlParser, DamagedCopiesOfTheConfigurationFileGiveNoValuesOrOneChanged) {
  const std::string sound =
      R"({"QM_LOG": "1", "DRAW_TURNS": "15-30-50", "USE_CORVANE": true, "CORVANE_BASE_ELO": 3000, )"
      R"("XP_PUZZLE": "25", "REGION_URL": "https://example.invalid/region", "FREE_STALEMATE_UNDO": 2})";
  const RemoteConfig soundValues = RemoteControlParser::parseFlat(sound).values;
  // The bounds below are counted from these values, so a misspelt name in the sound text has to
  // stop the test here.
  ASSERT_EQ(soundValues.size(), 7u);
  for (const testsupport::DamagedCopy& copy : testsupport::damagedCopies(sound)) {
    const RemoteControlParser::Outcome outcome = RemoteControlParser::parseFlat(copy.bytes);
    if (outcome.error) {
      EXPECT_TRUE(outcome.values.empty()) << copy.name;
      continue;
    }
    // A cut object lacks its closing brace and must have taken the error branch above.
    EXPECT_NE(std::string(copy.name), "truncated");
    // Counts lost values first; the inner min keeps the unsigned subtraction from wrapping if more
    // values came back than the sound file holds. A flipped byte in a name leaves six of seven
    // values, so one is lost and none differs. A flipped byte in a text leaves seven, of which one
    // differs. Both give 1.
    std::size_t changed = soundValues.size() - std::min(soundValues.size(), outcome.values.size());
    for (const auto& [key, text] : outcome.values)
      changed += soundValues.contains(key) && soundValues.at(key) == text ? 0 : 1;
    // An emptied file is read without error and loses all seven values, so it alone gets the wider
    // bound.
    EXPECT_LE(changed, copy.bytes.empty() ? soundValues.size() : 1u) << copy.name;
  }
  EXPECT_EQ(RemoteControlParser::parseFlat(sound).values, soundValues);
}

}  // namespace
