// Reading the lessons document: what each attribute becomes, the faults that end a load (reported, never
// thrown, with the categories read before them kept), and the progress questions over the stored ranks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Lessons/LessonsXml.h"
#include "platform/io/Files.h"
#include "support/DamagedCopies.h"
#include "support/PlayerDataFixture.h"

namespace {

using tarnlock::Position;
using Victory = LessonsXml::VictoryType;
using Opponent = LessonsXml::OpponentType;

class LessonsXmlTest : public testsupport::PlayerDataTest {};

// `extra` is pasted in as raw attribute text, so a case can add hints or moves, well formed or
// not. The board holds a lone rook, as only the reading is tested.
std::string exercise(const std::string& id, const std::string& extra = "",
                     const std::string& victory = "move", const std::string& opponent = "") {
  return "<exercise id=\"" + id +
         "\" fen=\"8/8/8/8/8/8/8/R7 w - - 0 1\" stars=\"1;2\" descTitle=\"\" descContent=\"d\" opponent=\"" +
         opponent + "\" victory=\"" + victory + "\" " + extra + "/>";
}

std::string lesson(const std::string& id, const std::string& body) {
  return "<lesson id=\"" + id + "\" title=\"t_" + id + "\" subtitle=\"s\" pieceType=\"\"><exercises>" + body +
         "</exercises></lesson>";
}

std::string category(const std::string& title, const std::string& body) {
  return "<category title=\"" + title + "\">" + body + "</category>";
}

TEST_F(LessonsXmlTest, ReadsEveryAttributeOfAnExercise) {
  LessonsXml document;
  const std::string xml =
      "<lessons>" +
      category(
          "c",
          lesson(
              "l",
              R"(<exercise id="e" fen="4k3/8/8/8/8/8/8/4K2R w K - 0 1" stars="3;5" descTitle="h" descContent="d" opponent="punish" victory="king_castle" hintsBefore="e1g1 -e8e1x" hintsAfter="h1f1" moves="e1g1q e8d8"/>)")) +
      "</lessons>";
  ASSERT_TRUE(document.loadFromString(xml).ok);
  ASSERT_EQ(document.categories.size(), 1u);
  const LessonsXml::Lesson& read = *document.categories[0]->lessons.at(0);
  // Lessons and exercises point back at their owners, so these must be the addresses of the
  // objects in the document, not of copies made while reading.
  EXPECT_EQ(read.parentCategory, document.categories[0].get());
  const LessonsXml::Exercise& e = *read.exercises.at(0);
  EXPECT_EQ(e.parentLesson, &read);
  EXPECT_EQ(e.stars, "3;5");
  EXPECT_EQ(e.descTitle, "h");
  EXPECT_EQ(e.victory, Victory::king_castle);
  EXPECT_EQ(e.opponent, Opponent::punish);
  ASSERT_EQ(e.hintsBefore.size(), 2u);
  EXPECT_EQ(e.hintsBefore[0].from, Position::fromString("e1"));
  EXPECT_FALSE(e.hintsBefore[0].red);
  // In "-e8e1x" the minus sets red and is skipped before the squares e8 and e1 are read; the x
  // after those four characters is ignored.
  EXPECT_TRUE(e.hintsBefore[1].red);
  EXPECT_EQ(e.hintsBefore[1].to, Position::fromString("e1"));
  ASSERT_EQ(e.hintsAfter.size(), 1u);
  ASSERT_EQ(e.moves.size(), 2u);
  // The fifth character of e1g1q does not disturb the reading of the target square.
  EXPECT_EQ(e.moves[0].to, Position::fromString("g1"));
  EXPECT_EQ(e.moves[1].from, Position::fromString("e8"));
}

// Both attributes take a name or its number: 6 reads as the goal eat_stars, 2 as the opponent
// puzzle. With the goal puzzle the opponent attribute is overruled, so "punish" still becomes
// puzzle.
TEST_F(LessonsXmlTest, EnumerationsByExactNameOrValueAndPuzzleForcesItsOpponent) {
  struct Case {
    const char* victory;
    const char* opponent;
    Victory wantVictory;
    Opponent wantOpponent;
  };
  const Case cases[] = {
      {"eat_all", "", Victory::eat_all, Opponent::none},
      {"6", "random", Victory::eat_stars, Opponent::random},
      {"check_mate", "2", Victory::check_mate, Opponent::puzzle},
      {"puzzle", "punish", Victory::puzzle, Opponent::puzzle},
      {"10", "", Victory::puzzle, Opponent::puzzle},
  };
  for (const Case& c : cases) {
    LessonsXml document;
    const std::string ex =
        std::string(
            "<exercise id=\"e\" fen=\"8/8/8/8/8/8/8/8 w - - 0 1\" stars=\"\" descTitle=\"\" "
            "descContent=\"\" opponent=\"") +
        c.opponent + "\" victory=\"" + c.victory + "\" moves=\"e2e4\"/>";
    ASSERT_TRUE(document.loadFromString(category("c", lesson("l", ex))).ok) << c.victory;
    const LessonsXml::Exercise& e = *document.categories[0]->lessons[0]->exercises[0];
    EXPECT_EQ(e.victory, c.wantVictory) << c.victory;
    EXPECT_EQ(e.opponent, c.wantOpponent) << c.victory;
  }
}

TEST_F(LessonsXmlTest, FindsCategoriesAnywhereButOnlyDirectLessonsAndTheFirstExercises) {
  LessonsXml document;
  // Category a sits one level down inside a group and is found. In category b the lesson inside
  // `wrap` is passed over, and of the two exercises elements of l2 only the first is read, so e3
  // is there and e4 is not.
  const std::string xml = "<root><group>" + category("a", lesson("l1", exercise("e1"))) + "</group>" +
                          category("b", "<wrap>" + lesson("hidden", exercise("e2")) + "</wrap>" +
                                            R"(<lesson id="l2" title="t" subtitle="s" pieceType="">)" +
                                            "<exercises>" + exercise("e3") + "</exercises><exercises>" +
                                            exercise("e4") + "</exercises></lesson>") +
                          "</root>";
  ASSERT_TRUE(document.loadFromString(xml).ok);
  ASSERT_EQ(document.categories.size(), 2u);
  EXPECT_EQ(document.categories[1]->lessons.size(), 1u);
  EXPECT_EQ(document.findLessonById("hidden"), nullptr);
  const LessonsXml::Lesson* second = document.findLessonById("l2");
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->exercises.size(), 1u);
  EXPECT_EQ(second->exercises[0]->id, "e3");
}

TEST_F(LessonsXmlTest, AFaultEndsTheLoadKeepingTheCategoriesReadBeforeIt) {
  const std::string good = category("first", lesson("l1", exercise("e1")));
  struct Case {
    const char* name;
    std::string bad;
  };
  // The last cases show how strictly the lists are split: one space between entries, none at
  // either end. In the short hint the minus does not count toward the four characters, so -e2e is
  // one short. The goal value 11 fails because 10, puzzle, is the last one.
  const Case cases[] = {
      {"missing attribute",
       category(
           "c",
           lesson("l", R"(<exercise id="e" fen="" stars="" descTitle="" descContent="" victory="move"/>)"))},
      {"missing exercises", category("c", R"(<lesson id="l" title="t" subtitle="s" pieceType=""/>)")},
      {"missing lesson attribute",
       category("c", R"(<lesson id="l" title="t" subtitle="s"><exercises/></lesson>)")},
      {"missing title", "<category>" + lesson("l", exercise("e")) + "</category>"},
      {"victory in another case", category("c", lesson("l", exercise("e", "", "Move")))},
      {"unknown opponent", category("c", lesson("l", exercise("e", "", "move", "smart")))},
      {"victory value out of range", category("c", lesson("l", exercise("e", "", "11")))},
      {"short hint", category("c", lesson("l", exercise("e", "hintsBefore=\"e2e4 -e2e\"")))},
      {"short move", category("c", lesson("l", exercise("e", "moves=\"e2e\"")))},
      {"two spaces", category("c", lesson("l", exercise("e", "moves=\"e2e4  e7e5\"")))},
      {"leading space", category("c", lesson("l", exercise("e", "hintsAfter=\" e2e4\"")))},
      {"trailing space", category("c", lesson("l", exercise("e", "moves=\"e2e4 \"")))},
  };
  for (const Case& c : cases) {
    LessonsXml document;
    const LessonsXml::Outcome outcome = document.loadFromString("<lessons>" + good + c.bad + "</lessons>");
    EXPECT_FALSE(outcome.ok) << c.name;
    EXPECT_FALSE(outcome.reason.empty()) << c.name;
    // The category being read when the fault appears is not kept in part: of the two in the text
    // only the first remains.
    ASSERT_EQ(document.categories.size(), 1u) << c.name;
    EXPECT_EQ(document.categories[0]->title, "first") << c.name;
  }
}

TEST_F(LessonsXmlTest, TextThatIsNoXmlIsReportedAndReadsAsNoLesson) {
  // Unlike a fault in an attribute, broken XML leaves no category behind, not even the one that
  // the second text opens and never closes.
  for (const std::string& text :
       {std::string(), std::string("<lessons><category title=\"c\">"), std::string("\xff\xfe<")}) {
    LessonsXml document;
    EXPECT_FALSE(document.loadFromString(text).ok);
    EXPECT_TRUE(document.categories.empty());
    EXPECT_FALSE(document.hasNotOpenedLesson());
  }
}

TEST_F(LessonsXmlTest, ADoctypeIsNeitherFollowedNorExpanded) {
  const std::filesystem::path secret = resourceFolder() / "secret.txt";
  std::ofstream(secret) << "SECRET";
  LessonsXml document;
  const std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY x SYSTEM \"file://" +
                          secret.string() + "\">]>" + category("&x;", lesson("l", exercise("e")));
  // The outcome is left unchecked: refusing the text and keeping the entity unexpanded are both
  // accepted. What may not happen is that the file's content turns up in a title, so the loop has
  // nothing to check when no category was read.
  document.loadFromString(xml);
  for (const auto& c : document.categories) EXPECT_EQ(c->title.find("SECRET"), std::string::npos);
}

TEST_F(LessonsXmlTest, DamagedCopiesOfTheShippedDocumentNeverThrow) {
  const auto shipped =
      platform::readWholeFile(std::filesystem::path(CHESS_SOURCE_DIR) / "resources/lessons.xml");
  ASSERT_TRUE(shipped);
  for (const testsupport::DamagedCopy& copy : testsupport::damagedCopies(*shipped)) {
    writeResource("lessons.xml", copy.bytes);
    LessonsXml document;
    LessonsXml::Outcome outcome;
    // The outcome is assigned inside the macro but declared outside, so it can be examined
    // afterwards. The static question further down reads the same damaged resource by itself.
    EXPECT_NO_THROW(outcome = document.loadFromResources()) << copy.name;
    // A flipped byte may fall inside a description and leave a readable document, so that copy
    // must only not throw. The other kinds of damage must be reported.
    if (std::string(copy.name) != "byte-flipped") {
      EXPECT_FALSE(outcome.ok) << copy.name;
    }
    EXPECT_NO_THROW(LessonsXml::getNotOpenedLesson()) << copy.name;
  }
}

TEST_F(LessonsXmlTest, AMissingResourceMeansNoLessonAndNoRedDot) {
  LessonsXml document;
  EXPECT_FALSE(document.loadFromResources().ok);
  // This test writes no lessons.xml, so the static call has nothing to read and answers false.
  EXPECT_FALSE(LessonsXml::getNotOpenedLesson());
}

TEST_F(LessonsXmlTest, ProgressComesFromTheStoredRanks) {
  // Three categories side by side without a common root are accepted. The middle one has no
  // lessons, which puts a gap between l2 and l3.
  writeResource("lessons.xml",
                category("a", lesson("l1", exercise("e1") + exercise("e2")) + lesson("l2", exercise("e3"))) +
                    category("empty", "") + category("b", lesson("l3", exercise("e4"))));
  LessonsXml document;
  ASSERT_TRUE(document.loadFromResources().ok);
  const LessonsXml::Lesson* l1 = document.findLessonById("l1");
  ASSERT_NE(l1, nullptr);
  EXPECT_FALSE(l1->isDone());
  EXPECT_EQ(l1->findRank(), 0);
  l1->exercises[0]->setRank(3);
  l1->exercises[1]->setRank(2);
  l1->exercises[1]->setRank(1);  // never lowered
  EXPECT_TRUE(l1->isDone());
  // A lesson's rank is the lowest of its exercises: 3 and 2 give 2, and before any stars were
  // stored it was 0.
  EXPECT_EQ(l1->findRank(), 2);
  EXPECT_EQ(l1->getExercisesRanks(), (std::vector<int>{3, 2}));

  EXPECT_EQ(l1->findLessonIndex(), 0);
  EXPECT_EQ(l1->getNextLesson(), document.findLessonById("l2"));
  // The search for the next lesson steps over the empty category, while the category index still
  // counts it: b has index 2.
  EXPECT_EQ(document.findLessonById("l2")->getNextLesson(), document.findLessonById("l3"));
  EXPECT_EQ(document.findLessonById("l3")->getNextLesson(), nullptr);
  EXPECT_EQ(document.categories[2]->findCategoryIndex(), 2);
  EXPECT_EQ(document.categories[2]->getNextCategory(), nullptr);

  EXPECT_TRUE(document.hasNotOpenedLesson());
  // One unopened lesson is enough for a true answer, so all three are marked before the question
  // is asked again.
  for (const char* id : {"l1", "l2", "l3"}) document.findLessonById(id)->setOpenedOnce();
  EXPECT_FALSE(document.hasNotOpenedLesson());
  // A second document on the same resource sees the same progress.
  EXPECT_FALSE(LessonsXml::getNotOpenedLesson());
}

}  // namespace
