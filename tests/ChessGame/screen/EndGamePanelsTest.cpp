/*
 * Checks the panels around the end of a game: which command a button reaches, that hiding clears
 * them away, and that input comes back afterwards. Clicks are raised straight on the button's
 * event, with no pointer or hit test in between. The commands are recognised by the markers they
 * leave in the activity log, which the fixture switches on through the remote configuration. As
 * that log grows during a test, markers are compared before and after a click rather than counted
 * from zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChessGame/dialogs/CancelMenuPanel.h"
#include "ChessGame/dialogs/ChessEndGamePopup.h"
#include "ChessGame/dialogs/ConfirmGamePanel.h"
#include "ChessGame/dialogs/GameWinPanel.h"
#include "ChessGame/dialogs/PuzzleGamePanels.h"
#include "ChessGame/screen/GameScreenFixture.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace gamescreen {
namespace {

using Panel = Chess::UI::Abstractions::SceneCanvasUI;

// The game screen with the activity log on, so that each command's marker can be counted.
class EndGamePanelsTest : public GameScreenTest {
 protected:
  // The base fixture sets up first, then the log is switched on; TearDown() undoes the two in the
  // reverse order.
  void SetUp() override {
    GameScreenTest::SetUp();
    QmSingleton::Instance().setRemoteConfigs({{ParameterKey::QM_LOG, "1"}});
  }
  void TearDown() override {
    QmSingleton::Instance().setRemoteConfigs({});
    GameScreenTest::TearDown();
  }
  // Counts by plain text search, so a command whose name began with another's would be counted for
  // both. None of the commands used here does.
  static int markers(const std::string& command) {
    const std::string marker = "@CGO." + command;
    const std::string log = QmSingleton::Instance().log();
    int count = 0;
    for (std::size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) ++count;
    return count;
  }
  // The raycaster sits on the parent of the game's object, so switching it off blocks input to the
  // screen as a whole.
  platform::ui::GraphicRaycaster& input() {
    return *game().gameObject().parent()->getComponent<platform::ui::GraphicRaycaster>();
  }
};

TEST_F(EndGamePanelsTest, EachButtonOfTheWonPanelReachesItsCommandOnceWhileTheScreenShows) {
  struct Way {
    const char* name;
    // A pointer to the panel's getter, so that one table can drive the same check for different
    // buttons.
    platform::ui::Button* (GameWinPanel::*button)() const;
    const char* command;
  };
  const Way ways[] = {
      {"cross", &GameWinPanel::CrossButton, "onGameEndGameViewButton"},
      {"next game", &GameWinPanel::NextGameButton, "onGameEndNewGameButton"},
      {"new game", &GameWinPanel::NewGameButton, "onGameEndNewGameButton"},
      {"weekly challenge", &GameWinPanel::NextGreenButton, "onGameEndShowWeeklyChallengePopup"},
      {"next puzzle", &GameWinPanel::NextPuzzleButton, "onGameEndMenuButton"},
      {"next level", &GameWinPanel::NextLevelGameButton, "onGameEndNextIALevelButton"},
  };
  GameWinPanel& panel = *game()._gameWinPanel;
  open(1, 5);
  // Shown a second time without being hidden: still one answer per click.
  game().Show();
  frame();
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    platform::ui::Button* button = (panel.*way.button)();
    ASSERT_NE(button, nullptr);
    // Two of the buttons share onGameEndNewGameButton, and the log keeps earlier clicks, so the
    // count starts from what is already there.
    const int before = markers(way.command);
    button->onClick().raise();
    EXPECT_EQ(markers(way.command), before + 1);
  }
  game().Hide();
  frame();
  // The same buttons are raised again on the hidden screen. The event still fires, so an unchanged
  // count shows that nobody is listening any more.
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const int before = markers(way.command);
    (panel.*way.button)()->onClick().raise();
    EXPECT_EQ(markers(way.command), before) << "no subscription outlives the screen";
  }
}

TEST_F(EndGamePanelsTest, HidingTheEndOfGamePanelsLeavesNoneShownAndGivesInputBack) {
  open(1, 5);
  ChessGameObject& g = game();
  // The test makes this panel itself and hands it to the game before the lists are built, so that
  // hideEndGamePanels() has one to hide.
  platform::GameObject& lostDraw = platform::ui::addWidget(g.gameObject(), "LostDrawPanel").gameObject();
  g._gameLostDrawPanel = &lostDraw;
  const std::vector<Panel*> panels{g._puzzleYouLoseGamePanel, g._quitGamePanel, g._resetGamePanel,
                                   g._cancelGamePanel, g.chessEndGamePopup};
  const std::vector<platform::GameObject*> activated{&g._gameWinPanel->gameObject(),
                                                     g._gameWeeklyChallengeCompleted,
                                                     &lostDraw,
                                                     g._puzzleYouWonGamePanel,
                                                     g._drawProposal,
                                                     g._enPassantPopup,
                                                     g._stalematePopupOpponent,
                                                     g._stalematePopupAlly};
  // Two kinds of things are put on view: plain objects by activating them, panels by Show(). The
  // won panel needs both, as it is in the first list and is shown as well.
  for (platform::GameObject* object : activated) object->setActive(true);
  for (Panel* panel : panels) panel->Show();
  g._gameWinPanel->Show();
  // Input is switched off beforehand, otherwise the last check would hold even if hiding the
  // panels did nothing about it.
  input().setEnabled(false);
  frame();

  g.hideEndGamePanels();
  frame();
  for (Panel* panel : panels) EXPECT_FALSE(panel->IsDisplayed()) << panel->gameObject().name();
  for (platform::GameObject* object : activated) EXPECT_FALSE(object->activeInHierarchy()) << object->name();
  EXPECT_TRUE(input().enabled());
}

TEST_F(EndGamePanelsTest, TheWeeklyChallengeButtonLeavesTheWonPanelForTheChallengesPopup) {
  open(1, 5);
  GameWinPanel& panel = *game()._gameWinPanel;
  // The won panel is brought up by hand, without playing a game to its end.
  panel.gameObject().setActive(true);
  panel.Show();
  frame();
  panel.NextGreenButton()->onClick().raise();
  frames(0.5);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  platform::GameObject& weekly = *game()._gameWeeklyChallengeCompleted;
  EXPECT_TRUE(weekly.activeInHierarchy());
  // The search goes through the whole tree below the popup, so the button may sit at any depth.
  platform::GameObject* ok = Utils::findRecursivelyByName(&weekly, "OkButton");
  ASSERT_NE(ok, nullptr);
  ok->getComponent<platform::ui::Button>()->onClick().raise();
  EXPECT_FALSE(weekly.activeSelf()) << "its OK closes the stand-in";
}

}  // namespace
}  // namespace gamescreen
