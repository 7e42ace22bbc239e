#include <gtest/gtest.h>

#include "Models/LeagueProfileEdit.h"
#include "QmPlayerPrefs.h"
#include "support/PlayerDataFixture.h"

namespace {

class LeagueProfileEditTest : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    QmPlayerPrefs::setUserPseudo("Stored");
    QmPlayerPrefs::setUserFlag("flag-france");
    edit.open();
  }
  LeagueProfileEdit edit;
};

TEST_F(LeagueProfileEditTest, OnlyATrimmedNameWithSomethingLeftIsStored) {
  const struct {
    const char* typed;
    const char* stored;  // nullptr: nothing stored
  } cases[] = {
      {"", nullptr},
      {"   ", nullptr},
      {" \t\r\n ", nullptr},
      {"\xC2\xA0\xE3\x80\x80 ", nullptr},  // no-break and ideographic spaces only
      {"  Ann  ", "Ann"},
      {"\tAnn Lee\n", "Ann Lee"},
      {"\xE3\x80\x80\xE5\x90\x8D\xE5\x89\x8D\xC2\xA0", "\xE5\x90\x8D\xE5\x89\x8D"},
      {" <b>Bo</b> ", "<b>Bo</b>"},  // kept as typed: rows show names escaped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QmPlayerPrefs::setUserPseudo("Stored");
    edit.open();
    EXPECT_EQ(edit.save(c.typed), c.stored != nullptr);
    EXPECT_EQ(QmPlayerPrefs::getUserPseudo(), c.stored ? c.stored : "Stored");
    EXPECT_EQ(QmPlayerPrefs::getUserFlag(), "flag-france") << "no flag chosen, none stored";
  }
}

TEST_F(LeagueProfileEditTest, PendingValuesAreShownAndOnlySaveStoresThem) {
  EXPECT_EQ(edit.shownPseudo(), "Stored");
  EXPECT_EQ(edit.shownFlag(), "flag-france");
  edit.typePseudo("Typed");
  edit.chooseFlag("flag-brazil");
  EXPECT_EQ(edit.shownPseudo(), "Typed");
  EXPECT_EQ(edit.shownFlag(), "flag-brazil");
  EXPECT_EQ(QmPlayerPrefs::getUserFlag(), "flag-france") << "nothing stored before Save";

  // Closed without saving, then opened again: the pending values are gone.
  edit.open();
  EXPECT_EQ(edit.shownFlag(), "flag-france");
  EXPECT_FALSE(edit.save(""));

  // Only the flag changed: the name stays; an emptied field stores no name.
  edit.chooseFlag("flag-brazil");
  EXPECT_TRUE(edit.save("  "));
  EXPECT_EQ(QmPlayerPrefs::getUserFlag(), "flag-brazil");
  EXPECT_EQ(QmPlayerPrefs::getUserPseudo(), "Stored");

  // An empty line of the flag list chosen leaves the pending flag empty: no flag is stored.
  edit.open();
  edit.chooseFlag("");
  EXPECT_FALSE(edit.save(""));
  EXPECT_EQ(QmPlayerPrefs::getUserFlag(), "flag-brazil");
}

TEST_F(LeagueProfileEditTest, ThePlayersRowIsFoundByItsDataIndex) {
  auto user = [](const std::string& id) {
    auto record = std::make_shared<LeaderBoard::User>();
    record->id = id;
    return record;
  };
  EXPECT_EQ(
      LeagueProfileEdit::playerRowIndex({user("4"), user("9"), LeaderBoard::getCurrentUser(), user("1")}), 2);
  EXPECT_EQ(LeagueProfileEdit::playerRowIndex({user("4"), user("9")}), std::nullopt);
  EXPECT_EQ(LeagueProfileEdit::playerRowIndex({}), std::nullopt);
}

}  // namespace
