/*
 * Opens the game's dialogs one after another, saves a picture of each and checks that its texts
 * are complete, once per language. All views are built on one page first, and each is listed with
 * its root and the way it is opened. Only then is the painter attached and the list walked: open,
 * let it settle, save, check, close. Closing matters, because the dialogs share the page and one
 * left open would appear in the next picture.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/OffscreenTarget.h"
#include "platform/ui/Text.h"
#include "scenes/dialogs/DialogsFixture.h"
#include "scenes/dialogs/EnPassantPopupView.h"
#include "scenes/dialogs/GameButtonView.h"
#include "scenes/dialogs/GamePanelViews.h"
#include "scenes/dialogs/StandInPopupViews.h"
#include "scenes/kit/Containers.h"

namespace {

using Lang = QmLanguage::Lang;
using platform::GameObject;

// Every dialog drawn in a language of the shipped texts, kept as
// <build>/artefacts/game-dialog-<name>-<id>.png; each text shows whole, with no missing letter.
class DialogPicturesTest : public DialogsTest, public ::testing::WithParamInterface<Lang> {
 protected:
  // The base constructor has already chosen English, and its destructor returns to it. The
  // language has to be set before the test builds any view.
  void SetUp() override { LanguageDictionary::setInstanceLanguage(GetParam()); }

  // Gives a dialog just opened twenty frames to come to rest before its picture is taken.
  void settle() {
    for (int i = 0; i < 20; ++i) frame();
  }
  void save(platform::render::OffscreenTarget& target, const std::string& name) {
    // The language id is part of the name, so the runs for the two languages do not overwrite each
    // other's pictures.
    const std::filesystem::path artefact =
        std::filesystem::path(CHESS_BINARY_DIR) / "artefacts" /
        ("game-dialog-" + name + "-" + QmLanguage::getLanguageId(GetParam()) + ".png");
    std::filesystem::create_directories(artefact.parent_path());
    ASSERT_TRUE(target.savePng(artefact.string()));
  }
  // No text under `root` lacks a letter or shows a key the dictionary does not hold ("?key?").
  static void expectWholeTexts(GameObject& root) {
    if (const auto* text = root.getComponent<platform::ui::Text>()) {
      // Adds the text to any failure below, which would otherwise not tell which label is meant.
      SCOPED_TRACE(text->text());
      EXPECT_EQ(text->missingGlyphs(), 0);
      const std::string& shown = text->text();
      EXPECT_FALSE(shown.size() > 2 && shown.front() == '?' && shown.back() == '?');
    }
    for (GameObject* child : root.children()) expectWholeTexts(*child);
  }
};

TEST_P(DialogPicturesTest, EveryDialogReadsWholeInTheLanguage) {
  GameObject& page = screen();
  scenes::kit::Panel backdrop = scenes::kit::panel(page, theme::kBackgroundBottom, 0);
  backdrop.rect->stretchToParent();
  scenes::kit::Row buttons = scenes::kit::row(page, theme::kSpacing4);
  buttons.rect->setAnchors({0, 0.5f}, {1, 0.5f});
  buttons.rect->setSizeDelta({0, 200});
  buttons.group->childAlignment = platform::ui::Alignment::MiddleCenter;
  struct Face {
    int value;
    bool enabled, unlimited;
  };
  // One button for each look: a single-digit count, a wide one, none left, unlimited and disabled.
  for (const Face face : {Face{3, true, false}, Face{12, true, false}, Face{0, true, false},
                          Face{5, true, true}, Face{3, false, false}}) {
    scenes::GameButtonView view = scenes::gameButton(
        buttons.rect->gameObject(), "HintButton", scenes::kit::sprites::Icon::lightbulb, "game_button_hint");
    // These are requests only; the button draws them on the next frame, which comes with settle()
    // below.
    view.counter->setValue(face.value);
    view.counter->buttonEnable = face.enabled;
    view.counter->infinite = face.unlimited;
  }

  struct Dialog {
    std::string name;
    // The object whose texts are checked and which is closed again; `open` may do more than
    // activate it.
    GameObject* root;
    std::function<void()> open;
  };
  std::vector<Dialog> dialogs;
  // For panels opened through Show(). The lambda keeps a reference, so the panel has to stay alive
  // on the page until the loop below has run.
  const auto shownPanel = [&](const std::string& name, Chess::UI::Abstractions::SceneCanvasUI& panel) {
    dialogs.push_back({name, &panel.gameObject(), [&panel] { panel.Show(); }});
  };
  // For popups that appear when their object is activated.
  const auto activated = [&](const std::string& name, GameObject& root) {
    dialogs.push_back({name, &root, [&root] { root.setActive(true); }});
  };
  shownPanel("reset", scenes::resetGamePanel(page));
  shownPanel("quit", scenes::quitGamePanel(page));
  shownPanel("pause", scenes::cancelMenuPanel(page));
  shownPanel("puzzle-intro", *scenes::puzzleIntroPanel(page).panel);
  shownPanel("puzzle-lose", scenes::puzzleLosePanel(page));
  activated("continue", scenes::continueGamePopup(page).popup->gameObject());
  activated("draw-offer", *scenes::drawProposalPopup(page).root);
  scenes::AnswerPopupView ally = scenes::stalemateAllyPopup(page);
  // Switched on by hand so that this part is in the picture and its texts are drawn too.
  ally.rewarded->setActive(true);
  activated("stalemate-ally", *ally.root);
  activated("stalemate-opponent", *scenes::stalemateOpponentPopup(page).root);
  activated("en-passant", scenes::enPassantPopup(page).gameObject());
  ChessEndGamePopup& end = scenes::endGamePopup(page);
  dialogs.push_back(
      {"end-draw", &end.gameObject(), [&end] { end.showEndGame(-1, 0, 4, 10, true, 3, 0, 0, 0, 0, 0, -1); }});
  shownPanel("bonuses", scenes::bonusesPopup(page));
  RateUsPopup& rate = scenes::rateUsPopup(page);
  // The stars are clicked after Show(), so the picture has the popup as it looks with three
  // chosen.
  dialogs.push_back({"rate-us", &rate.gameObject(), [&rate] {
                       rate.Show();
                       rate.onStarClick(3);
                     }});
  activated("avatar", scenes::avatarMenu(page).gameObject());
  GameWinPanel& win = scenes::gameWinPanel(page);
  dialogs.push_back({"game-win", &win.gameObject(), [&win] {
                       win.gameObject().setActive(true);
                       win.Show();
                     }});
  activated("weekly-challenge", scenes::weeklyChallengeCompletedPopup(page));

  platform::render::OffscreenTarget target(static_cast<int>(kWidth), static_cast<int>(kHeight));
  ASSERT_TRUE(target.valid());
  // Attached after everything is built; from here on each frame is drawn into the target that
  // save() writes out.
  ui_.setPainter(&target.painter());
  settle();
  // Taken before any dialog is open, so that nothing covers the row of buttons.
  save(target, "buttons");
  expectWholeTexts(buttons.rect->gameObject());
  for (const Dialog& dialog : dialogs) {
    // Names the dialog in every failure, as the same checks run for each of them.
    SCOPED_TRACE(dialog.name);
    dialog.open();
    settle();
    save(target, dialog.name);
    expectWholeTexts(*dialog.root);
    // A root with a SceneCanvasUI is hidden by its own method and its object stays active. A root
    // without one, or one that carries a ContinueGamePopup, is switched off as a whole by the next
    // statement.
    if (auto* panel = dialog.root->getComponent<Chess::UI::Abstractions::SceneCanvasUI>()) panel->Hide();
    dialog.root->setActive(dialog.root->getComponent<Chess::UI::Abstractions::SceneCanvasUI>() != nullptr &&
                           dialog.root->getComponent<ContinueGamePopup>() == nullptr);
  }
}

// Each language runs the whole test on a fresh fixture, and its id becomes the end of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Languages, DialogPicturesTest, ::testing::Values(Lang::English, Lang::Arabic),
                         [](const auto& language) { return QmLanguage::getLanguageId(language.param); });

}  // namespace
