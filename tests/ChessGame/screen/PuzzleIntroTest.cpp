/*
 * Opens puzzles through the shared game screen fixture and reads the introduction panel back: its
 * title, the side the user plays and the goal. No move is recorded while the panel waits for the
 * puzzle to start; with the remote setting that skips it, the computer's first move follows by
 * itself. Language and remote settings live in shared instances that outlast a test, so TearDown
 * puts both back. The last test draws the panel offscreen in two languages and saves the pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ChessGame/dialogs/PuzzleGamePanels.h"
#include "ChessGame/screen/GameScreenFixture.h"
#include "Puzzles/PuzzlesFile.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/ui/Text.h"

namespace gamescreen {
namespace {

using Lang = QmLanguage::Lang;

constexpr const char* kBlackToMove = "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR b KQkq - 3 3";
constexpr const char* kWhiteToMove = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// The computer opens the line and the sides alternate, so even indexes are its moves and odd ones
// the user's. Four entries hold two user moves, and the user plays the side that is not on move in
// the FEN.
const std::vector<std::string> kBlackLine{"a7a6", "d2d3", "b7b6", "b1c3"};
const std::vector<std::string> kWhiteLine{"e2e4", "e7e5", "g1f3", "b8c6"};

class PuzzleIntroTest : public GameScreenTest {
 protected:
  void TearDown() override {
    LanguageDictionary::setInstanceLanguage(Lang::English);
    QmSingleton::Instance().setRemoteConfigs({});
    GameScreenTest::TearDown();
  }
  const std::string& title() { return game()._puzzleIntroTitle->text(); }
  const std::string& side() { return game()._puzzleIntroContent->text(); }
  const std::string& goal() { return game()._puzzleIntroContent1->text(); }
  bool introShown() { return game()._puzzleIntroPanel->IsDisplayed(); }
};

TEST_F(PuzzleIntroTest, TheIntroductionNamesTheBandAndNumberTheSideAndTheGoal) {
  const int bandSize = PuzzlesFile::TOTAL_VISIBLE_PUZZLES();
  struct Case {
    const char* name;
    int band;
    int inBand;
    int button;  // -1: the daily puzzle
    bool whiteToMove;
    const char* completionType;
    const char* title;
    const char* side;
    const char* goal;
  };
  // Kept in a named string because the case table stores only the pointer from c_str(), which must
  // stay valid through the loop.
  const std::string lastUltimate = std::string("Ultimate No. ").append(std::to_string(bandSize));
  // The title counts from the place inside the band plus one, not from the button: place 34 reads
  // No. 35, and place bandSize - 1 with button 3 reads No. bandSize. With the same four-move line,
  // type "1" announces a mate in 1, "M" a mate in 2, and an empty type the best 2 moves.
  const Case cases[] = {
      {"first easy", 0, 0, 0, false, "1", "Easy No. 1", "You play White", "Checkmate in 1 move"},
      {"hard, last of a page", 2, 34, 34, true, "", "Hard No. 35", "You play Black", "Find the best 2 moves"},
      {"last of the catalogue", 4, bandSize - 1, 3, false, "", lastUltimate.c_str(), "You play White",
       "Find the best 2 moves"},
      {"daily", 1, 7, -1, true, "M", "Daily puzzle", "You play Black", "Checkmate in 2 moves"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int index = PuzzlesFile::getDifficultyStartIndex(c.band) + c.inBand;
    showPuzzle(c.whiteToMove ? kWhiteToMove : kBlackToMove, c.whiteToMove ? kWhiteLine : kBlackLine, false,
               c.button, index, c.completionType);
    EXPECT_TRUE(introShown());
    EXPECT_EQ(title(), c.title);
    EXPECT_EQ(side(), c.side);
    EXPECT_EQ(goal(), c.goal);
    EXPECT_TRUE(game()._moves().empty()) << "the puzzle waits for its start";
    // Hidden and given a frame, so the next case finds the panel closed and its introShown() check
    // means something.
    game().Hide();
    frame();
  }
}

TEST_F(PuzzleIntroTest, TheIntroductionFollowsALanguageChangeWhileItShows) {
  showPuzzle(kBlackToMove, kBlackLine, false, 0, 0, "1");
  // The language changes after the panel was filled, so the texts must be written again by the
  // next frame, not just when a puzzle opens.
  LanguageDictionary::setInstanceLanguage(Lang::French);
  frame();
  EXPECT_EQ(title(), LanguageDictionary::get("puzzles_menu_easy") + " No. 1");
  EXPECT_EQ(side(), "Vous jouez les blancs");
  EXPECT_EQ(goal(), LanguageDictionary::get("check_mate_1_move"));
}

TEST_F(PuzzleIntroTest, WithTheIntroductionSwitchedOffThePuzzleStartsAtOnce) {
  QmSingleton::Instance().setRemoteConfigs({{ParameterKey::QM_PUZZLE_SKIP_CONSIGNE, "True"}});
  showPuzzle(kBlackToMove, kBlackLine);
  EXPECT_FALSE(introShown());
  EXPECT_EQ(title(), "") << "nothing is written for an introduction that does not show";
  frames(1.5);
  ASSERT_EQ(game()._moves().size(), 1u);
  EXPECT_EQ(game()._moves()[0].toEngineString(), "a7a6");
  EXPECT_EQ(game()._ponderMove, "d2d3") << "the first hint is the move after the computer's";
}

// The introduction over the board, kept as <build>/artefacts/game-puzzle-intro-<id>.png.
TEST_F(PuzzleIntroTest, TheIntroductionIsDrawnWholeInEnglishAndArabic) {
  platform::render::OffscreenTarget target(540, 960);
  ASSERT_TRUE(target.valid());
  ui_.setPainter(&target.painter());
  for (const Lang language : {Lang::English, Lang::Arabic}) {
    const std::string id = QmLanguage::getLanguageId(language);
    SCOPED_TRACE(id);
    LanguageDictionary::setInstanceLanguage(language);
    showPuzzle(kWhiteToMove, kWhiteLine, false, 5, PuzzlesFile::getDifficultyStartIndex(1) + 5, "1");
    frames(0.5);
    for (platform::ui::Text* text :
         {game()._puzzleIntroTitle, game()._puzzleIntroContent, game()._puzzleIntroContent1}) {
      // Checked first because an empty text has no glyph to miss and would pass the next check.
      EXPECT_FALSE(text->text().empty());
      EXPECT_EQ(text->missingGlyphs(), 0) << text->text();
    }
    const std::filesystem::path artefact =
        std::filesystem::path(CHESS_BINARY_DIR) / "artefacts" / ("game-puzzle-intro-" + id + ".png");
    std::filesystem::create_directories(artefact.parent_path());
    ASSERT_TRUE(target.savePng(artefact.string()));
    game().Hide();
    frame();
  }
  // The target is a local of this test, so the pointer to its painter is taken back before it goes
  // out of scope.
  ui_.setPainter(nullptr);
}

}  // namespace
}  // namespace gamescreen
