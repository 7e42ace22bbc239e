/*
 * Builds rows of promotion piece buttons from bare widgets and checks how they pick a drawing
 * style, cross-fade on selection and deselect their siblings, then follows the real promotion
 * panel on the board. The first tests wire each button by hand and let a frame start it; the last
 * two use the panel that the board fixture provides. Selections are logged as button digits in one
 * string, so a single comparison shows which callbacks ran, how often and in what order.
 */
#include <array>
#include <string>

#include "BoardFixture.h"
#include "ChessGame/ChessPieceButton.h"
#include "ChessGame/ChessPromotionPanel.h"
#include "QmPlayerPrefs.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "platform/ui/Image.h"

namespace {

using Style = ChessPieceButton::Force2DPiece;
using platform::ui::Image;

// Three piece buttons side by side, each with its two backgrounds and its four own pictures.
class PieceButtonTest : public BoardFixture {
 protected:
  struct Pictures {
    Image *flat, *flatSelected, *relief, *reliefSelected;
  };

  // Each call adds a new row and points the arrays at its buttons, so a test may build several
  // times and the checks see only the latest row.
  void build(Style style) {
    platform::GameObject& row = platform::ui::addWidget(view_.rect->gameObject(), "Row").gameObject();
    for (size_t i = 0; i < buttons_.size(); ++i) {
      platform::GameObject& object = platform::ui::addWidget(row, "Button" + std::to_string(i)).gameObject();
      auto picture = [&](const char* name) {
        return &platform::ui::addWidget(object, name).gameObject().addComponent<Image>();
      };
      ChessPieceButton& button = object.addComponent<ChessPieceButton>();
      button._bgHollow = picture("Hollow");
      button._bgFull = picture("Full");
      pictures_[i] = {picture("Flat"), picture("FlatSelected"), picture("Relief"), picture("ReliefSelected")};
      button._piece2D = pictures_[i].flat;
      button._piece2DSelected = pictures_[i].flatSelected;
      button._piece = pictures_[i].relief;
      button._pieceSelected = pictures_[i].reliefSelected;
      button.is2D = style;
      button.onSelect = [this, i] { selections_ += std::to_string(i); };
      buttons_[i] = &button;
    }
    // The buttons start in this frame, after their pictures and style are set. Whatever a button
    // reads at its start, such as the preference, must therefore be in place before build is
    // called.
    frame();
  }

  std::array<ChessPieceButton*, 3> buttons_{};
  std::array<Pictures, 3> pictures_{};
  std::string selections_;
};

TEST_F(PieceButtonTest, TheStyleIsTheForcedOneOrThePreferenceWhenTheButtonStarts) {
  struct Case {
    Style style;
    bool preferFlat;
    bool flat;
  };
  for (const Case& c : {Case{Style::force_2D, false, true}, Case{Style::force_3D, true, false},
                        Case{Style::no_force, true, true}, Case{Style::no_force, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.style) * 2 + c.preferFlat);
    QmPlayerPrefs::set2DPieces(c.preferFlat);
    build(c.style);
    // A later change of the preference does not reach a started button.
    QmPlayerPrefs::set2DPieces(!c.preferFlat);
    frames(0.1);
    const Pictures& shown = pictures_[0];
    // Both pictures of the chosen style stay enabled, the selected one included: selection changes
    // only their alpha, while the style decides which pair is enabled at all.
    EXPECT_EQ(buttons_[0]->isShowing2D(), c.flat);
    EXPECT_EQ(shown.flat->enabled(), c.flat);
    EXPECT_EQ(shown.flatSelected->enabled(), c.flat);
    EXPECT_EQ(shown.relief->enabled(), !c.flat);
    EXPECT_EQ(shown.reliefSelected->enabled(), !c.flat);
  }
}

TEST_F(PieceButtonTest, SelectingCrossFadesThePicturesAndDeselectsTheSiblingsOnce) {
  build(Style::force_2D);
  // With both flags false the pictures have their final alpha when the call returns, as no frame
  // runs before the checks. It also raises no callback: the log further down reads "1", not "01".
  buttons_[0]->setSelected(true, false, false);
  EXPECT_FLOAT_EQ(pictures_[0].flatSelected->color.a, 1);
  EXPECT_FLOAT_EQ(pictures_[0].flat->color.a, 0);
  EXPECT_TRUE(buttons_[0]->_bgFull->enabled());
  EXPECT_FALSE(buttons_[0]->_bgHollow->enabled());

  buttons_[1]->onButtonClicked();
  EXPECT_TRUE(buttons_[1]->isSelected());
  EXPECT_FALSE(buttons_[0]->isSelected());
  EXPECT_FALSE(buttons_[2]->isSelected());
  EXPECT_EQ(selections_, "1");
  EXPECT_EQ(sounds_, 1);
  // Half-way through the fade both looks show; at its end only the selected one.
  frames(0.15);
  EXPECT_GT(pictures_[1].flatSelected->color.a, 0.2f);
  EXPECT_LT(pictures_[1].flatSelected->color.a, 0.8f);
  // Together with the frames above this makes 0.45, past the end of the fade on the newly selected
  // button and on the one it replaced.
  frames(0.3);
  EXPECT_FLOAT_EQ(pictures_[1].flatSelected->color.a, 1);
  EXPECT_FLOAT_EQ(pictures_[1].flat->color.a, 0);
  EXPECT_FLOAT_EQ(pictures_[0].flatSelected->color.a, 0);
  EXPECT_FLOAT_EQ(pictures_[0].flat->color.a, 1);

  // Selecting the selected button again raises nothing and leaves the others alone.
  buttons_[2]->setSelected(true, false, false);
  // Buttons 1 and 2 are now both selected, which a click would not bring about. If this click ran
  // the deselecting pass again, button 2 would lose its selection.
  buttons_[1]->onButtonClicked();
  EXPECT_EQ(selections_, "1");
  EXPECT_TRUE(buttons_[2]->isSelected());
}

TEST_F(PieceButtonTest, ThePieceBelowAButtonTakesTheButtonsStyle) {
  ChessPieceButton& queen = *board()._chessPromotionPanel->_queen;
  ChessPieceObject& widget = *Utils::findComponentRecursively<ChessPieceObject>(&queen.gameObject());
  queen.setPiece(tarnlock::Piece::Queen());
  Image* images[2] = {};
  for (bool flat : {false, true}) {
    SCOPED_TRACE(flat ? "flat" : "relief");
    queen.set2DPiece(flat);
    EXPECT_EQ(widget.is2DPieceInUse(), flat);
    // The flag is the index: images[0] is the relief picture and images[1] the flat one. The loop
    // ends on flat, so the relief picture must be disabled afterwards.
    images[flat] = widget.image();
    ASSERT_NE(images[flat], nullptr);
    EXPECT_TRUE(images[flat]->enabled());
    EXPECT_NE(images[flat]->sprite, nullptr);
  }
  EXPECT_NE(images[0], images[1]);
  EXPECT_FALSE(images[0]->enabled());
}

TEST_F(PieceButtonTest, TheChooserOpenedForBlackShowsWhitePiecesAndGivesABlackOne) {
  board().setUserMovePieceFromBoard(true, false);
  board().setUserMovePieceFromBoard(false, true);
  load("k7/8/8/8/8/8/p7/7K b - - 0 1");
  ChessPromotionPanel& panel = *board()._chessPromotionPanel;
  // The black pawn on a2 is one step from promotion and a1 is empty, so the second tap opens the
  // chooser instead of completing the move.
  tap("a2");
  tap("a1");
  ASSERT_TRUE(panel.gameObject().activeSelf());
  EXPECT_EQ(panel._queen->getPiece(), tarnlock::Piece::Queen());
  EXPECT_EQ(panel._rook->getPiece(), tarnlock::Piece::Rook());
  // The click only chooses the rook; the move is made by the OK below. The button holds the white
  // Rook(), while the panel returns the black rook().
  panel._rook->onButtonClicked();
  EXPECT_EQ(panel.getPromotedPiece(), tarnlock::Piece::rook());
  panel.onOkClicked();
  frames(0.3);
  EXPECT_EQ(shown("a1"), 'r');
  EXPECT_EQ(board().getFen(), "k7/8/8/8/8/8/8/r6K w - - 0 2");
}

}  // namespace
