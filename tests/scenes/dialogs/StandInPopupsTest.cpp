/*
 * Checks three popups and the avatar menu against the views built for them: the end of game popup,
 * the rating popup and the menu with the player's pseudonym. The end of game popup is shown again
 * and again with other outcomes, and the test compares its titles, its visible parts and the
 * events its buttons raise. The other two are checked against the stored preferences, which the
 * rating popup writes and the avatar menu reads.
 */
#include <string>
#include <vector>

#include "QmPlayerPrefs.h"
#include "Quillmarsh/language/widgets/LanguageUpdater.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/dialogs/DialogsFixture.h"
#include "scenes/dialogs/StandInPopupViews.h"
#include "scenes/theme/Theme.h"

namespace {

using platform::GameObject;

class StandInPopupsTest : public DialogsTest {};

// One outcome passed to showEndGame, followed by what the popup must then show.
struct OutcomeCase {
  int isPuzzle;
  // 1 is a win, 0 a draw and -1 a loss, as the expected titles tell.
  int result;
  int drawReason;
  std::string title;
  std::string drawTitle;  // empty: hidden
  // The names of the visible parts in the order the loop below visits them, since the vectors are
  // compared element by element.
  std::vector<std::string> groups;
};

TEST_F(StandInPopupsTest, TheEndOfGamePopupShowsTheResultAndTheButtonsOfItsOutcome) {
  ChessEndGamePopup& popup = scenes::endGamePopup(screen());
  frame();
  const int game = ChessEndGamePopup::kGame, grid = ChessEndGamePopup::kGridPuzzle,
            daily = ChessEndGamePopup::kDailyPuzzle;
  // The draw reason picks the second title: 4 gives the threefold repetition, 1 the stalemate, and
  // 9 has no text, so the line stays hidden while the popup still says draw.
  const std::vector<OutcomeCase> cases{
      {game, 1, 0, "game_win_title", "", {"GameWin"}},
      {game, 0, 4, "game_draw_title", "game_draw_threefold_repetition", {"GameLoseDraw"}},
      {game, 0, 1, "game_draw_title", "game_draw_stalemate", {"GameLoseDraw"}},
      {game, 0, 9, "game_draw_title", "", {"GameLoseDraw"}},
      {game, -1, 0, "game_lost_title", "", {"GameLoseDraw"}},
      {grid, 1, 0, "dialog_puzzle_level_completed", "", {"PuzzleWin", "NextPuzzleButton"}},
      {grid, -1, 0, "dialog_puzzle_level_failed", "", {"PuzzleLose"}},
      {daily, 1, 0, "dialog_puzzle_level_completed", "", {"PuzzleWin", "ChallengesButton"}},
      {daily, -1, 0, "dialog_puzzle_level_failed", "", {"PuzzleLose", "ChallengesButton"}},
  };
  // The same popup serves each row, so a row also checks that the parts of the row before are
  // gone: "GameWin" from the first must be hidden in the second.
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.isPuzzle) + " " + std::to_string(c.result) + " " +
                 std::to_string(c.drawReason));
    popup.showEndGame(c.isPuzzle, c.result, c.drawReason, 10, true, 3, 0, 0, 0, 0, 0, -1);
    frame();
    EXPECT_TRUE(popup.IsDisplayed());
    EXPECT_EQ(popup.title->key, c.title);
    EXPECT_EQ(shown(&popup.drawTitle->gameObject()), !c.drawTitle.empty());
    if (!c.drawTitle.empty()) {
      EXPECT_EQ(popup.drawTitle->key, c.drawTitle);
    }
    std::vector<std::string> groups;
    for (GameObject* part : {popup.gameWin, popup.gameLoseDraw, popup.puzzleWin, popup.puzzleLose,
                             popup.nextPuzzleButton, popup.challengeWinButton, popup.challengeLoseButton})
      if (shown(part)) groups.push_back(part->name());
    EXPECT_EQ(groups, c.groups);
  }
}

TEST_F(StandInPopupsTest, TheEndOfGameButtonsRaiseTheEventsTheGameScreenSubscribes) {
  ChessEndGamePopup& popup = scenes::endGamePopup(screen());
  // The handlers append to one list, so the comparison at the end checks the order and the number
  // of events as well as their names.
  std::vector<std::string> raised;
  popup.onNewGame.subscribe([&] { raised.push_back("new"); });
  popup.onNextIa.subscribe([&] { raised.push_back("next level"); });
  popup.onTryAgain.subscribe([&] { raised.push_back("try again"); });
  popup.onNextPuzzle.subscribe([&] { raised.push_back("next puzzle"); });
  popup.onGameView.subscribe([&] { raised.push_back("view"); });
  // Looks among the direct children only. If no child has the name, nothing is tapped and the gap
  // shows in the list compared at the end.
  const auto tapNamed = [&](GameObject& group, const std::string& name) {
    for (GameObject* child : group.children())
      if (child->name() == name) tap(centreOf(*child));
  };
  popup.showEndGame(ChessEndGamePopup::kGame, 1, 0, 10, true, 3, 0, 0, 0, 0, 0, -1);
  frame();
  tapNamed(*popup.gameWin, "NewGameButton");
  tapNamed(*popup.gameWin, "NextLevelButton");
  // The try again button sits in the group for a lost or drawn game, so the popup is shown again
  // with a loss to bring that group up.
  popup.showEndGame(ChessEndGamePopup::kGame, -1, 0, 10, true, 3, 0, 0, 0, 0, 0, -1);
  frame();
  tapNamed(*popup.gameLoseDraw, "TryAgainButton");
  popup.showEndGame(ChessEndGamePopup::kGridPuzzle, 1, 0, 10, true, 3, 0, 0, 0, 0, 0, 4);
  frame();
  tap(centreOf(*popup.nextPuzzleButton));
  // Called directly and not tapped. It raises "view", the last entry expected, and hides the
  // popup.
  popup.onCrossButtonClick();
  EXPECT_EQ(raised, (std::vector<std::string>{"new", "next level", "try again", "next puzzle", "view"}));
  EXPECT_FALSE(popup.IsDisplayed());
}

TEST_F(StandInPopupsTest, RatingNeedsAStarAndStoresThatThePlayerRated) {
  RateUsPopup& popup = scenes::rateUsPopup(screen());
  popup.Show();
  frame();
  EXPECT_FALSE(shown(popup.submit));
  // The submit button is hidden and cannot be tapped, so its handler is called directly. Without a
  // star it must leave the popup open.
  popup.onSubmit();  // nothing chosen yet
  EXPECT_TRUE(popup.IsDisplayed());
  // iStar takes the index in stars: a tap on stars[3] gives 3 and colours that star gold, while
  // stars[4] keeps another colour.
  tapOn(*popup.stars[3]);
  EXPECT_EQ(popup.iStar, 3);
  EXPECT_TRUE(shown(popup.submit));
  EXPECT_EQ(popup.stars[3]->color, theme::kGold);
  EXPECT_NE(popup.stars[4]->color, theme::kGold);
  tap(centreOf(*popup.submit));
  EXPECT_FALSE(popup.IsDisplayed());
  EXPECT_TRUE(QmPlayerPrefs::getRateUsDone());
}

TEST_F(StandInPopupsTest, TheAvatarMenuReadsThePseudonymEachTimeItOpens) {
  AvatarMenu& menu = scenes::avatarMenu(screen());
  // The stored name holds tags, and the text must keep them unchanged with the widget marked as
  // escaped.
  QmPlayerPrefs::setUserPseudo("<b>Knight</b>");
  menu.gameObject().setActive(true);
  frame();
  EXPECT_EQ(menu.pseudo->text(), "<b>Knight</b>");
  EXPECT_TRUE(menu.pseudo->escaped());
  EXPECT_NE(menu.avatar->sprite, nullptr);
  // The name changes while the menu is closed, so "Rook" can appear only if activation reads the
  // preference again.
  menu.gameObject().setActive(false);
  QmPlayerPrefs::setUserPseudo("Rook");
  menu.gameObject().setActive(true);
  frame();
  EXPECT_EQ(menu.pseudo->text(), "Rook");
}

}  // namespace
