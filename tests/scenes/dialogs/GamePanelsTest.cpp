/*
 * Drives the yes-or-no panels, the puzzle panels, the continue and answer popups and the en
 * passant popup with simulated taps, and checks what is shown, hidden and reported. A test builds
 * its views on the fixture's screen, runs frames, taps, and then reads the outcome from the
 * panel's display state, from the count of a log marker or from a counter it subscribed to a
 * button. The en passant tests share one popup that is built on first use, and read it back as a
 * short string of page and arrows.
 */
#include <functional>
#include <string>
#include <vector>

#include "QmPlayerPrefs.h"
#include "UI/Animated/CheckBoxButton.h"
#include "scenes/dialogs/DialogsFixture.h"
#include "scenes/dialogs/EnPassantPopupView.h"
#include "scenes/dialogs/GamePanelViews.h"

namespace {

using platform::ui::Button;

class GamePanelsTest : public DialogsTest {
 protected:
  // Runs the frames a popup's fade takes.
  void settle() {
    for (int i = 0; i < 20; ++i) frame();
  }
};

// The ways out of a yes-or-no panel: each refuses once, with its marker, and the game screen's Yes does not
// hide the panel by itself.
TEST_F(GamePanelsTest, AConfirmationPanelRefusesByItsShadeCrossAndNo) {
  // Holds a builder and not a panel, so the quit panel is built only when its turn in the loop
  // comes, after the reset panel has been hidden.
  struct Panel {
    std::string marker;
    std::function<ConfirmGamePanel&()> build;
  };
  const std::vector<Panel> panels{
      {"@CGO.onGameResetNo", [this]() -> ConfirmGamePanel& { return scenes::resetGamePanel(screen()); }},
      {"@CGO.onGameQuitNo", [this]() -> ConfirmGamePanel& { return scenes::quitGamePanel(screen()); }},
  };
  for (const Panel& kind : panels) {
    SCOPED_TRACE(kind.marker);
    ConfirmGamePanel& panel = kind.build();
    frame();
    EXPECT_FALSE(panel.IsDisplayed());
    int yes = 0;
    // The handler keeps a reference to a local of this pass, so this panel's Yes must not be
    // clicked once the pass is over. The pass ends with the panel hidden.
    panel.YesButton()->onClick().subscribe([&] { ++yes; });
    for (Button* way : {panel.PanelButton(), panel.CrossButton(), panel.NoButton()}) {
      // The marker's count grows with each way out, so the check is against the count just before:
      // a panel whose marker stands at 2 after the shade and the cross must reach 3 with No.
      const int before = logCount(kind.marker);
      panel.Show();
      panel.Show();  // shown twice, it still refuses once
      frame();
      if (way == panel.PanelButton()) {
        tap({40, 40});  // the shade, away from the card
      } else {
        tapOn(*way);
      }
      EXPECT_FALSE(panel.IsDisplayed());
      EXPECT_EQ(logCount(kind.marker), before + 1);
    }
    // Yes comes after the three refusals because it leaves the panel up, and the test then has to
    // call Hide itself.
    panel.Show();
    frame();
    tapOn(*panel.YesButton());
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(panel.IsDisplayed());
    panel.Hide();
    // Hidden, it takes no more taps and refuses nothing.
    const int before = logCount(kind.marker);
    tapOn(*panel.NoButton());
    EXPECT_EQ(logCount(kind.marker), before);
  }
}

TEST_F(GamePanelsTest, EveryButtonOfAPuzzlePanelHidesIt) {
  scenes::PuzzleIntroView intro = scenes::puzzleIntroPanel(screen());
  PuzzleLosePanel& lose = scenes::puzzleLosePanel(screen());
  frame();
  struct Way {
    SubscribingGamePanel* panel;
    Button* button;
  };
  // Pairs each button with the panel it must hide. A button appears in one row only, so it gets
  // one counting handler and one tap.
  const std::vector<Way> ways{
      {intro.panel, intro.panel->YesButton()},
      {intro.panel, intro.panel->NoButton()},
      {intro.panel, intro.panel->PanelButton()},
      {&lose, lose.CloseButton()},
      {&lose, lose.TryAgainButton()},
      {&lose, lose.MenuButton()},
      {&lose, lose.PanelButton()},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.button->gameObject().name());
    int screenSide = 0;
    // Subscribed beside whatever the panel has on the same button, so a count of 1 shows that
    // hiding the panel does not swallow the click.
    way.button->onClick().subscribe([&] { ++screenSide; });
    way.panel->Show();
    frame();
    if (way.button == way.panel->PanelButton()) {
      tap({40, 40});
    } else {
      tapOn(*way.button);
    }
    EXPECT_FALSE(way.panel->IsDisplayed());
    EXPECT_EQ(screenSide, 1);  // the game screen's own subscription runs too
  }
}

TEST_F(GamePanelsTest, TheContinuePopupShowsWhenActivatedAndAnAnswerPopupWaitsForItsAnswer) {
  scenes::ContinueGameView resume = scenes::continueGamePopup(screen());
  scenes::AnswerPopupView draw = scenes::drawProposalPopup(screen());
  frame();
  EXPECT_FALSE(shown(&resume.popup->gameObject()));
  // Show is not called here: activating the object has to be enough for the popup to count as
  // displayed.
  resume.popup->gameObject().setActive(true);
  frame();
  EXPECT_TRUE(resume.popup->IsDisplayed());
  // Taken away before the draw popup is tried, so that the tap at (40, 40) cannot land on this
  // one.
  resume.popup->gameObject().setActive(false);

  draw.root->setActive(true);
  settle();
  int refused = 0;
  draw.no->onClick().subscribe([&] { ++refused; });
  tap({40, 40});  // the shade neither answers nor closes
  EXPECT_TRUE(draw.root->activeSelf());
  tapOn(*draw.no);
  // One count after both taps also proves that the tap on the shade raised no refusal.
  EXPECT_EQ(refused, 1);
}

class EnPassantPopupTest : public GamePanelsTest {
 protected:
  // Builds, activates and settles the popup on the first call and returns the same one afterwards.
  // Later calls do not activate it again, so a test that closes the popup must reopen it itself.
  ChessGameEnPassantPopup& popup() {
    if (popup_ == nullptr) {
      popup_ = &scenes::enPassantPopup(screen());
      popup_->gameObject().setActive(true);
      settle();
    }
    return *popup_;
  }
  // The page shown, and whether each arrow can be tapped.
  std::string state() {
    // A page counts only if its description and its image are both shown, and -1 means that none
    // is. The arrows follow, with a dash for a disabled one: "0 ->" is the first page with only
    // next enabled, "2 <-" the last with only previous.
    ChessGameEnPassantPopup& p = popup();
    int page = -1;
    for (std::size_t i = 0; i < p.descriptionsGo.size(); ++i)
      if (shown(p.descriptionsGo[i]) && shown(p.imagesGo[i])) page = static_cast<int>(i);
    return std::to_string(page) + (p.previousButton->enabled() ? " <" : " -") +
           (p.nextButton->enabled() ? ">" : "-");
  }

  // Null until popup() is first called.
  ChessGameEnPassantPopup* popup_ = nullptr;
};

TEST_F(EnPassantPopupTest, PagesStopAtBothEndsAndKeepThePageBetweenOpenings) {
  EXPECT_EQ(state(), "0 ->");
  tapOn(*popup().previousButton);  // nothing before the first page
  EXPECT_EQ(state(), "0 ->");
  tapOn(*popup().nextButton);
  EXPECT_EQ(state(), "1 <>");
  tapOn(*popup().nextButton);
  EXPECT_EQ(state(), "2 <-");
  tapOn(*popup().nextButton);
  EXPECT_EQ(state(), "2 <-");
  popup().onPreviousPage();
  EXPECT_EQ(state(), "1 <>");

  // Closed on page 1 and activated again, the popup must come back on page 1 and not on page 0.
  popup().onCloseButton();
  EXPECT_FALSE(shown(&popup().gameObject()));
  popup().gameObject().setActive(true);
  settle();
  EXPECT_EQ(state(), "1 <>");
}

TEST_F(EnPassantPopupTest, TheTickedBoxStopsTheExplanationAndUntickingBringsItBack) {
  // The rest means something only if the explanation is still allowed at the start, so the test
  // stops here otherwise.
  ASSERT_TRUE(QmPlayerPrefs::canShowEnPassantInformations());
  CheckBoxButton& box = *popup().checkBoxButton;
  tapOn(box);
  // The preference is the opposite of the tick: box on, explanation off. Both are read after a
  // further frame.
  frame();
  EXPECT_TRUE(box.getToggleState());
  EXPECT_FALSE(QmPlayerPrefs::canShowEnPassantInformations());
  tapOn(box);
  frame();
  EXPECT_TRUE(QmPlayerPrefs::canShowEnPassantInformations());
}

}  // namespace
