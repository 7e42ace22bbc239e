/*
 * Pins how QmPlayerPrefs settles a setting from the stored value, a remote parameter and a
 * built-in default. The tests write raw keys, preferences or a remote config, call the accessor
 * and compare its answer, and some then read the raw key to see what was written back. Store,
 * remote config and the level held in QmSingleton are shared state, so the loops set the parts
 * they depend on afresh for each case.
 */
#include <gtest/gtest.h>

#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using Lang = QmLanguage::Lang;
using K = ParameterKey;

class SettingsTest : public testsupport::PlayerDataTest {};

TEST_F(SettingsTest, LanguageMigratesFromTheLegacyKeyAndRetiredLanguages) {
  struct Case {
    std::optional<int> legacy;   // a platform system-language code
    std::optional<int> current;  // a stored app language
    const char* pseudo;
    Lang expected;
    bool pseudoKept;
  };
  const Case cases[] = {
      {QmLanguage::kSystemJapanese, std::nullopt, "Kenta", Lang::English, true},
      {QmLanguage::kSystemKorean, 7, "Kenta", Lang::English, true},
      {14, std::nullopt, "Kenta", Lang::French, true},  // French
      {std::nullopt, static_cast<int>(Lang::Korean_OLD), "기사의꿈", Lang::English, false},
      {std::nullopt, static_cast<int>(Lang::Japanese_OLD), "Latin name", Lang::English, true},
      {std::nullopt, static_cast<int>(Lang::Unknown), "x", Lang::English, true},
      {std::nullopt, static_cast<int>(Lang::Hebrew), "x", Lang::Hebrew, true},
  };
  for (const Case& c : cases) {
    P::deleteAll();
    if (c.legacy) P::setInt("MainMenu_language", *c.legacy);
    if (c.current) P::setInt("MainMenu_language2", *c.current);
    // The name goes in before the language is read, because that read may replace it: the Hangul
    // name under Korean_OLD becomes a guest name, while the Latin one under Japanese_OLD stays.
    P::setUserPseudo(c.pseudo);
    EXPECT_EQ(P::getLanguage(), c.expected) << c.pseudo;
    // The first read drops the legacy key, so the second has to give the same answer without it.
    EXPECT_FALSE(P::hasKey("MainMenu_language"));
    EXPECT_EQ(P::getLanguage(), c.expected) << "a second read changes nothing";
    if (c.pseudoKept) {
      EXPECT_EQ(P::getUserPseudo(), c.pseudo);
    } else {
      EXPECT_TRUE(testsupport::isGuestName(P::getUserPseudo(), 6, 6));
    }
  }
  P::deleteAll();
  P::setInt("MainMenu_language2", static_cast<int>(Lang::Korean_OLD));
  P::getLanguage();
  EXPECT_EQ(P::getInt("MainMenu_language2", 0), static_cast<int>(Lang::English));
}

TEST_F(SettingsTest, AnEmptyStoredPseudonymIsKept) {
  // Presence of the key decides, not its content; an absent name would be replaced by a generated
  // guest name.
  P::setUserPseudo("");
  EXPECT_EQ(P::getUserPseudo(), "");
}

TEST_F(SettingsTest, UserFlagFallsBackToTheRegion) {
  P::setRegionCode("pe");
  EXPECT_EQ(P::getUserFlag(), QmLanguage::findFlagFromRegionCode("pe"));
  P::setUserFlag("flag-chile");
  EXPECT_EQ(P::getUserFlag(), "flag-chile");
}

TEST_F(SettingsTest, RemoteSwitchesCompareAsEachReaderDoes) {
  struct Case {
    K key;
    const char* value;  // nullptr: no remote value
    std::function<int()> read;
    int expected;
  };
  const auto flat = [] { return int{P::is2DPieces()}; };
  const auto offset = [] { return int{P::isOffsetEnabled()}; };
  const auto smart = [] { return int{P::useSmartRandom()}; };
  const auto topPanel = [] { return int{P::isHiddingTopPanel()}; };
  const auto unlockAll = [] { return int{P::getUnlockAllAILevels()}; };
  const auto logs = [] { return int{P::useLogs()}; };
  const auto click = [] { return P::getClickSoundIndex(); };
  // Readers differ in letter case and in what a missing value means: "TRUE" switches the offset on
  // but does not unlock the AI levels, and with no value the offset is on while smart random is
  // off. One shared parser would change these answers.
  const Case cases[] = {
      {K::Pieces_2D_3D, "3D", flat, 0},
      {K::Pieces_2D_3D, "3d", flat, 1},
      {K::Pieces_2D_3D, nullptr, flat, 1},
      {K::enable_offset, "TRUE", offset, 1},
      {K::enable_offset, "1", offset, 0},
      {K::enable_offset, nullptr, offset, 1},
      {K::SMART_RANDOM, "True", smart, 1},
      {K::SMART_RANDOM, nullptr, smart, 0},
      {K::Hide_Panel_Top, "true", topPanel, 0},
      {K::Hide_Panel_Top, "True", topPanel, 1},
      {K::Unlock_All_AI_Levels, "TRUE", unlockAll, 0},
      {K::QM_LOG, "true", logs, 0},
      {K::QM_LOG, nullptr, logs, 1},
      {K::CLICK_SOUND, "SOUND_2", click, 2},
      {K::CLICK_SOUND, "sound_1", click, 0},
  };
  for (const Case& c : cases) {
    setRemote(c.value ? RemoteConfig{{c.key, c.value}} : RemoteConfig{});
    EXPECT_EQ(c.read(), c.expected) << static_cast<int>(c.key) << " " << (c.value ? c.value : "none");
  }
  setRemote({{K::Pieces_2D_3D, "3D"}});
  P::set2DPieces(true);
  EXPECT_TRUE(P::is2DPieces()) << "a stored choice wins over the remote default";
}

TEST_F(SettingsTest, DrawTurnsNeedExactlyThreeParts) {
  struct Case {
    const char* value;
    int turns[3];
  };
  // Two or four parts give 30 for every index, and no value gives 15, 30, 50. With three parts
  // each stands alone: the x in "10-x-60" and the 0 in "15-0-50" take the middle default 30, while
  // 1 is accepted.
  const Case cases[] = {{nullptr, {15, 30, 50}},   {"20-40", {30, 30, 30}},   {"10-x-60", {10, 30, 60}},
                        {"1-2-3-4", {30, 30, 30}}, {"15-0-50", {15, 30, 50}}, {"0-0-0", {15, 30, 50}},
                        {"1-1-1", {1, 1, 1}}};
  for (const Case& c : cases) {
    setRemote(c.value ? RemoteConfig{{K::DRAW_TURNS, c.value}} : RemoteConfig{});
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(P::getNumTurnDraw(i), c.turns[i]) << (c.value ? c.value : "none") << " " << i;
  }
}

// The stored level is its index; the level to play is the one handed over, else the stored one.
TEST_F(SettingsTest, TheLevelIsStoredAsItsIndexAndTheHandedOverOneComesFirst) {
  EXPECT_EQ(P::getLevel().number(), 2) << "the stored index defaults to 1";
  P::setLevel(GameLevel(7));
  EXPECT_EQ(P::getDifficulty(), 6);
  struct Case {
    int handedOver, expected;
  };
  // 0 means no level is handed over; 19 and -1 are not accepted as levels either, so all three
  // fall back to the stored level 7.
  for (const Case& c : {Case{0, 7}, Case{12, 12}, Case{19, 7}, Case{-1, 7}}) {
    QmSingleton::Instance().game_difficulty = c.handedOver;
    EXPECT_EQ(P::getLevelToPlay().number(), c.expected) << c.handedOver;
  }
  QmSingleton::Instance().game_difficulty = 0;
}

TEST_F(SettingsTest, SmallRules) {
  EXPECT_EQ(P::getPieceDragOffsetFromMouse(-100, -100), (P::Vector3{0, 1.5f, 0}));
  EXPECT_EQ(P::getPieceDragOffsetFromMouse(0.2f, -100), (P::Vector3{0.2f, 1.5f, 0}));
  P::setFreeStalemateUndoCount(-3);
  // The fallback 99 tells a stored 0 from a missing key: -3 is raised to 0 when written.
  EXPECT_EQ(P::getInt("FreeStalemateUndoCount", 99), 0);
  P::addFreeStalemateUndoCount(-1);
  EXPECT_EQ(P::getFreeStalemateUndoCount(), 0);
  EXPECT_FALSE(P::hasHighlightingPiecesWithMoves());
  // Storing false still counts as having made a choice: the has-accessor reports that a value
  // exists, not what it is.
  P::setHighlightingPiecesWithMoves(false);
  EXPECT_TRUE(P::hasHighlightingPiecesWithMoves());
}

}  // namespace
