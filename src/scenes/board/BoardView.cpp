#include "scenes/board/BoardView.h"

#include <string>

#include "ChessGame/ChessArrowLayout.h"
#include "ChessGame/ChessBackground.h"
#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/ChessCellHintObject.h"
#include "ChessGame/ChessCellObject.h"
#include "ChessGame/ChessCustomBoard.h"
#include "ChessGame/ChessGridObject.h"
#include "ChessGame/ChessHandHint.h"
#include "ChessGame/ChessPieceButton.h"
#include "ChessGame/ChessPieceObject.h"
#include "ChessGame/ChessPiecesEaten.h"
#include "ChessGame/ChessPiecesTheme.h"
#include "ChessGame/ChessPromotionPanel.h"
#include "ChessGame/PreviewBoardPopup.h"
#include "Quillmarsh/layout/QmGridLayout.h"
#include "Quillmarsh/layout/QmGridLayoutPosition.h"
#include "chessapi/Fen.h"
#include "chessapi/Position.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "scenes/common/ScreenCanvas.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/kit/Popup.h"
#include "scenes/kit/Screen.h"
#include "scenes/sprites/BoardSprites.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/SpriteMakers.h"
#include "scenes/sprites/SpriteNames.h"
#include "scenes/theme/Theme.h"
#include "utils/GlobalPool.h"

namespace scenes::board {

namespace {

using platform::GameObject;
using platform::ui::Color;
using platform::ui::Image;
using platform::ui::RectTransform;
using platform::ui::Vec2;
using sprites::names::Overlay;

constexpr std::string_view kPieceLetters = "KQRBNPkqrbnp";
// The captured pieces a strip can show, in the order they appear, with a separator between kinds.
constexpr std::string_view kStripLetters = "Q|RR|BB|NN|PPPPPPPP";
// A captured piece's width for its height: narrow enough that fifteen, the gaps and the lead fit a row.
constexpr float kCapturedAspect = 0.6f;
constexpr float kScoreWidth = 120;

platform::render::SpritePtr sprite(const std::string& name) {
  return platform::render::SpriteStore::shared().get(name);
}

RectTransform& stretched(GameObject& parent, const std::string& name) {
  RectTransform& rect = platform::ui::addWidget(parent, name);
  rect.stretchToParent();
  return rect;
}

RectTransform& anchored(GameObject& parent, const std::string& name, Vec2 lo, Vec2 hi) {
  RectTransform& rect = stretched(parent, name);
  rect.setAnchors(lo, hi);
  return rect;
}

Image& image(GameObject& object, platform::render::SpritePtr picture, Color colour, bool raycast) {
  auto& result = object.addComponent<Image>();
  result.sprite = std::move(picture);
  result.color = colour;
  result.raycastTarget = raycast;
  return result;
}

Image& stretchedImage(GameObject& parent, const std::string& name, platform::render::SpritePtr picture,
                      Color colour, bool raycast = false) {
  return image(stretched(parent, name).gameObject(), std::move(picture), colour, raycast);
}

// The board screen is built at start but shown later: its overlays are loaded when first drawn.
Image& image(GameObject& object, Overlay which, Color colour, bool raycast) {
  Image& result = image(object, nullptr, colour, raycast);
  result.setSpriteByName(sprites::names::overlay(which));
  return result;
}

Image& stretchedImage(GameObject& parent, const std::string& name, Overlay which, Color colour) {
  return image(stretched(parent, name).gameObject(), which, colour, false);
}

constexpr Color kClear{1, 1, 1, 0};
constexpr Color kWhite{1, 1, 1, 1};

// The piece widget every pool copy and hand-placed piece starts from. Its pictures take no pointer: a
// tap or drag on a square is the cell's whatever piece stands on it, arrives or leaves meanwhile (a
// press on one widget and a release on another would be no tap), and flies over it.
ChessPieceObject& pieceWidget(GameObject& parent, const std::string& name) {
  RectTransform& rect = stretched(parent, name);
  GameObject& object = rect.gameObject();
  auto& widget = object.addComponent<ChessPieceObject>();
  widget.OnValidate();
  stretchedImage(object, "bg", nullptr, kClear);
  stretchedImage(object, "selected", Overlay::Selected, kClear);
  stretchedImage(object, "checked", Overlay::Check, kClear);
  stretchedImage(object, "checkedMate", Overlay::CheckMate, kClear);
  stretchedImage(object, "piece", nullptr, kWhite).preserveAspect = true;
  Image& relief = stretchedImage(object, "piece3D", nullptr, kWhite);
  relief.preserveAspect = true;
  // The relief pictures have the same margin as the flat ones (see the theme's scale factor).
  const float reliefScale = ChessPieceObject::kFlatImageScale * sprites::kPieceSpriteScale;
  relief.rectTransform().setLocalScale({reliefScale, reliefScale});
  Image& cross = stretchedImage(object, "cross", Overlay::Cross, kWhite);
  cross.gameObject().setActive(false);
  widget._cross = &cross.gameObject();
  return widget;
}

// 64 cells named after their squares, placed by the grid's layout with a8 at the top left.
ChessGridObject& grid(GameObject& board, const std::string& name, bool input, bool cellOnly) {
  RectTransform& rect = stretched(board, name);
  GameObject& object = rect.gameObject();
  auto& layout = object.addComponent<QmGridLayout>();
  layout.nRowsW = layout.nRowsH = 8;
  auto& result = object.addComponent<ChessGridObject>();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      RectTransform& cell = platform::ui::addWidget(object, tarnlock::Position(x, y).toString());
      auto& position = cell.gameObject().addComponent<QmGridLayoutPosition>();
      position.x = static_cast<float>(x);
      position.y = static_cast<float>(y);
      cell.gameObject().addComponent<ChessCellObject>()._cellOnly = cellOnly;
      if (input) image(cell.gameObject(), nullptr, kClear, true);
    }
  }
  return result;
}

QmGridLayout& labels(GameObject& board, const std::string& name, bool files) {
  RectTransform& rect = stretched(board, name);
  auto& layout = rect.gameObject().addComponent<QmGridLayout>();
  layout.nRowsW = files ? 8 : 1;
  layout.nRowsH = files ? 1 : 8;
  if (files)
    rect.setAnchors({0, 0}, {1, 0.125f});
  else
    rect.setAnchors({0, 0}, {0.125f, 1});
  for (int i = 0; i < 8; ++i) {
    RectTransform& label = platform::ui::addWidget(
        rect.gameObject(), files ? std::string(1, char('a' + i)) : std::to_string(8 - i));
    auto& text = label.gameObject().addComponent<platform::ui::Text>();
    text.setText(label.gameObject().name());
    text.setFontSize(theme::kCaptionSize);
    text.setBold(true);
    text.setAlignment(files ? platform::ui::Alignment::LowerRight : platform::ui::Alignment::UpperLeft);
    text.raycastTarget = false;
  }
  return layout;
}

// The board lays its grids out once, and a strip its pieces, and keeps them frozen; a new size (the window
// was resized, the screen rearranged) lays them out again.
template <class Target, void (Target::*LayOut)()>
class FrozenLayoutFollowsSize : public platform::Clonable<FrozenLayoutFollowsSize<Target, LayOut>>,
                                public platform::ui::DimensionsListener {
 public:
  Target* target = nullptr;
  void onRectDimensionsChanged() override {
    if (target != nullptr) (target->*LayOut)();
  }
};

ChessPiecesEaten& strip(GameObject& parent, const std::string& name, Vec2 lo, Vec2 hi,
                        const PiecePool& pool) {
  RectTransform& rect = anchored(parent, name, lo, hi);
  GameObject& object = rect.gameObject();
  // A light band under the pieces: a small black piece on the dark screen reads as its light outline.
  Image& band = image(object, kit::sprites::panel(theme::kButtonRadius), theme::kCapturedStrip, false);
  band.type = Image::Type::Sliced;
  auto& row = object.addComponent<platform::ui::HorizontalLayoutGroup>();
  row.padding.left = row.padding.right = theme::kSpacing1;
  row.childControlHeight = true;
  row.childForceExpandWidth = false;
  row.childAlignment = platform::ui::Alignment::MiddleLeft;
  auto& result = object.addComponent<ChessPiecesEaten>();
  object.addComponent<FrozenLayoutFollowsSize<ChessPiecesEaten, &ChessPiecesEaten::layOutPieces>>().target =
      &result;
  int separators = 0;
  for (char letter : kStripLetters) {
    if (letter == '|') {
      RectTransform& gap = platform::ui::addWidget(object, "Separator" + std::to_string(separators++));
      gap.setSizeDelta({theme::kSpacing2, 0});
      continue;
    }
    ChessPieceObject& widget = *platform::instantiate(pool.pool->_chessPiecePrefab->gameObject(), &object)
                                    .getComponent<ChessPieceObject>();
    widget.gameObject().setName(std::string("Captured_") + letter);
    widget._pieceChar = letter;
    widget.themeId = "default";
    widget.Show();
    auto& fitter = widget.gameObject().addComponent<platform::ui::AspectRatioFitter>();
    fitter.aspectMode = platform::ui::AspectRatioFitter::Mode::HeightControlsWidth;
    fitter.setAspectRatio(kCapturedAspect);
  }
  // The row leaves widths alone (the pieces size themselves): the gaps and the lead have theirs.
  platform::ui::addWidget(object, "Spacer").setSizeDelta({theme::kSpacing3, 0});
  RectTransform& score = platform::ui::addWidget(object, "Score");
  score.setSizeDelta({kScoreWidth, 0});
  auto& text = score.gameObject().addComponent<platform::ui::Text>();
  text.setFontSize(theme::kBodySize);
  text.setBold(true);
  text.color = theme::kCapturedStripText;
  text.setAlignment(platform::ui::Alignment::MiddleLeft);
  text.raycastTarget = false;
  return result;
}

ChessPieceButton& pieceButton(GameObject& row, const std::string& name, const PiecePool& pool) {
  RectTransform& rect = platform::ui::addWidget(row, name);
  GameObject& object = rect.gameObject();
  Image& face = image(object, Overlay::ButtonHollow, kWhite, true);
  face.type = Image::Type::Sliced;
  Image& full = stretchedImage(object, "Full", Overlay::ButtonFull, kWhite);
  full.type = Image::Type::Sliced;
  auto& button = object.addComponent<platform::ui::Button>();
  // The four share the row alike, whichever face shows.
  auto& share = object.addComponent<platform::ui::LayoutElement>();
  share.preferredWidthValue = 0;
  share.flexibleWidthValue = 1;
  GameObject& piece = platform::instantiate(pool.pool->_chessPiecePrefab->gameObject(), &object);
  piece.setName("ChessPiece");
  // The choices show the player's own set, in the style the button takes when it starts; the piece's
  // pictures take no taps, so they are the button's.
  piece.getComponent<ChessPieceObject>()->Show();
  auto& result = object.addComponent<ChessPieceButton>();
  result._bgHollow = &face;
  result._bgFull = &full;
  result._button = &button;
  return result;
}

ChessPromotionPanel& promotionPanel(GameObject& board, const PiecePool& pool) {
  RectTransform& rect = stretched(board, "Promotion");
  GameObject& object = rect.gameObject();
  auto& panel = object.addComponent<ChessPromotionPanel>();
  panel._bg = &image(object, nullptr, {0, 0, 0, 0}, true);
  RectTransform& row = anchored(object, "Choices", {0.05f, 0.4f}, {0.95f, 0.6f});
  auto& group = row.gameObject().addComponent<platform::ui::HorizontalLayoutGroup>();
  group.childControlWidth = group.childControlHeight = true;
  group.spacing = theme::kSpacing2;
  panel._queen = &pieceButton(row.gameObject(), "Queen", pool);
  panel._rook = &pieceButton(row.gameObject(), "Rook", pool);
  panel._knight = &pieceButton(row.gameObject(), "Knight", pool);
  panel._bishop = &pieceButton(row.gameObject(), "Bishop", pool);
  kit::IconButton ok = kit::iconButton(object, kit::sprites::Icon::check);
  ok.rect->setAnchors({0.5f, 0.25f}, {0.5f, 0.25f});
  ok.rect->setSizeDelta({kit::kIconButtonSize, kit::kIconButtonSize});
  ok.rect->gameObject().setName("Ok");
  panel._okButton = ok.button;
  object.setActive(false);
  return panel;
}

ChessHandHint& handHint(GameObject& board, ChessBoardObject& owner) {
  RectTransform& rect = stretched(board, "HandGrid");
  auto& layout = rect.gameObject().addComponent<QmGridLayout>();
  layout.nRowsW = layout.nRowsH = 8;
  RectTransform& hand = platform::ui::addWidget(rect.gameObject(), "Hand");
  auto& position = hand.gameObject().addComponent<QmGridLayoutPosition>();
  auto& hint = hand.gameObject().addComponent<ChessHandHint>();
  hint.chessBoardObject = &owner;
  hint.gridLayout = &layout;
  hint.gridLayoutPosition = &position;
  // The finger's tip touches the square's centre; the hand reaches below it.
  Image& up = image(anchored(hand.gameObject(), "FingerUp", {0.2f, -0.9f}, {1.4f, 0.6f}).gameObject(),
                    Overlay::HandUp, kClear, false);
  Image& down = image(anchored(hand.gameObject(), "FingerDown", {0.2f, -0.9f}, {1.4f, 0.6f}).gameObject(),
                      Overlay::HandDown, kClear, false);
  up.preserveAspect = down.preserveAspect = true;
  hint.fingerUp = &up;
  hint.fingerDown = &down;
  hand.gameObject().setActive(false);
  return hint;
}

// The arrow of the arrow grid: a picture turned about the middle of its rectangle.
GameObject& arrowTemplate(GameObject& templates) {
  RectTransform& rect = platform::ui::addWidget(templates, "ChessArrow");
  rect.gameObject().addComponent<QmGridLayoutPosition>();
  auto& arrow = rect.gameObject().addComponent<ChessArrowLayout>();
  RectTransform& picture = platform::ui::addWidget(rect.gameObject(), "Picture");
  arrow.hintArrow = &picture;
  arrow.tail = &image(platform::ui::addWidget(picture.gameObject(), "Tail").gameObject(), Overlay::ArrowTail,
                      kWhite, false);
  arrow.tail->type = Image::Type::Sliced;
  arrow.head = &image(platform::ui::addWidget(picture.gameObject(), "Head").gameObject(), Overlay::ArrowHead,
                      kWhite, false);
  return rect.gameObject();
}

GameObject& moveDotTemplate(GameObject& templates) {
  RectTransform& rect = stretched(templates, "MoveDot");
  auto& dot = rect.gameObject().addComponent<ChessCellHintObject>();
  dot._bg = &stretchedImage(rect.gameObject(), "Dot", nullptr, kClear);
  dot._bg2 = &stretchedImage(rect.gameObject(), "CastleDot", nullptr, kClear);
  return rect.gameObject();
}

// The test scene's owner: it puts the board on the start position once the scene is live and its pool
// is known, and after every move hands the board to the side to move, so that one player plays both.
class HotSeat : public platform::Clonable<HotSeat> {
 public:
  ChessBoardObject* board = nullptr;

 protected:
  void onStarted() override {
    board->setFen(tarnlock::Fen::startpos().toString());
    board->onPlayAt = [this](const tarnlock::Move&, const tarnlock::Fen&) { handOver(); };
    handOver();
  }

 private:
  void handOver() {
    const bool white = board->isWhiteTurn();
    board->setUserMovePieceFromBoard(true, white);
    board->setUserMovePieceFromBoard(false, !white);
    board->updatePlayableStateOfPiece();
  }
};

}  // namespace

PiecePool buildPiecePool(GameObject& parent) {
  sprites::registerSpriteMakers();
  RectTransform& rect = stretched(parent, "PiecePool");
  auto& themes = rect.gameObject().addComponent<ChessPiecesTheme>();
  auto& pool = rect.gameObject().addComponent<Chess::Util::Pooling::GlobalPool>();
  GameObject& templates = platform::ui::addWidget(rect.gameObject(), "Templates").gameObject();
  templates.setActive(false);
  pool._chessPiecePrefab = &pieceWidget(templates, "ChessPiece");
  pool._chessPieceObjectsContainer = &platform::ui::addWidget(rect.gameObject(), "Spares").gameObject();
  return {&pool, &themes};
}

BoardView buildBoardView(GameObject& parent, const PiecePool& pool) {
  sprites::registerSpriteMakers();
  constexpr float kStrip = kStripShare / (1 + 2 * kStripShare);
  RectTransform& root = stretched(parent, "BoardView");
  auto& fitter = root.gameObject().addComponent<platform::ui::AspectRatioFitter>();
  fitter.aspectMode = platform::ui::AspectRatioFitter::Mode::FitInParent;
  fitter.setAspectRatio(1 / (1 + 2 * kStripShare));

  BoardView view;
  view.rect = &root;
  view.stripTop = &strip(root.gameObject(), "StripTop", {0, 1 - kStrip}, {1, 1}, pool);
  view.stripBottom = &strip(root.gameObject(), "StripBottom", {0, 0}, {1, kStrip}, pool);

  GameObject& boardObject =
      anchored(root.gameObject(), "ChessBoard", {0, kStrip}, {1, 1 - kStrip}).gameObject();
  auto& board = boardObject.addComponent<ChessBoardObject>();
  view.board = &board;
  boardObject.addComponent<FrozenLayoutFollowsSize<ChessBoardObject, &ChessBoardObject::layOutFrozenGrids>>()
      .target = &board;

  // The skin's squares, a8 first.
  RectTransform& skinRect = stretched(boardObject, "Skin");
  auto& skin = skinRect.gameObject().addComponent<ChessCustomBoard>();
  for (const sprites::BoardSkin& each : sprites::kBoardSkins) {
    skin.boardsLight.push_back(sprites::names::boardSquare(each.id, false));
    skin.boardsDark.push_back(sprites::names::boardSquare(each.id, true));
  }
  for (int i = 0; i < 64; ++i) {
    const float x = static_cast<float>(i % 8), y = static_cast<float>(i / 8);
    image(
        anchored(skinRect.gameObject(), std::to_string(i), {x / 8, 1 - (y + 1) / 8}, {(x + 1) / 8, 1 - y / 8})
            .gameObject(),
        nullptr, kWhite, false);
  }
  view.skin = &skin;

  board._xAxis = &labels(boardObject, "Files", true);
  board._yAxis = &labels(boardObject, "Ranks", false);
  board._gridCells = &grid(boardObject, "Cells", false, true);
  GameObject& dragPanel = stretched(boardObject, "DragPanel").gameObject();
  board._gridPieces = &grid(boardObject, "Pieces", true, false);
  board._gridsArrow = &grid(boardObject, "Arrows", false, true);
  for (ChessGridObject* each : {board._gridCells, board._gridPieces}) {
    each->_dragPanel = &dragPanel;
    each->cellAuthorised = sprites::names::overlay(Overlay::DragAllowed);
    each->cellPreview = sprites::names::overlay(Overlay::DragPreview);
    each->cellForbidden = sprites::names::overlay(Overlay::DragForbidden);
    each->cellCircle = sprites::names::overlay(Overlay::DragCircle);
    each->cellCircleBlack = sprites::names::overlay(Overlay::DragCircleBlack);
    each->cellCircleGreen = sprites::names::overlay(Overlay::DragCircleGreen);
  }
  board._handHint = &handHint(boardObject, board);

  // Like every piece widget, the floating piece takes no pointer: the cell under it keeps the drag.
  ChessPieceObject& drag = pieceWidget(boardObject, "DragPiece");
  board._dragPiece = &drag;
  // Shown only while a piece is dragged.
  drag.gameObject().setActive(false);

  GameObject& templates = platform::ui::addWidget(boardObject, "Templates").gameObject();
  templates.setActive(false);
  board._moveDotPrefab = &moveDotTemplate(templates);
  board._yellowCellHintPrefab = &stretchedImage(templates, "YellowCellHint", nullptr, kWhite).gameObject();
  board._chessArrowPrefab = &arrowTemplate(templates);
  // Without an arrow grid the board shows this one arrow; with one it is unused but always present.
  GameObject& single = platform::instantiate(*board._chessArrowPrefab, &templates);
  board._hintArrow = single.getComponent<ChessArrowLayout>();

  board._chessPromotionPanel = &promotionPanel(boardObject, pool);
  GameObject& blocker = stretched(boardObject, "ClickBlocker").gameObject();
  image(blocker, nullptr, kClear, true);
  blocker.setActive(false);
  board._clickBlocker = &blocker;

  for (size_t i = 0; i < kPieceLetters.size(); ++i) {
    board._sprites2D[i] = sprites::names::fallbackPiece(kPieceLetters[i], false);
    board._sprites3D[i] = sprites::names::fallbackPiece(kPieceLetters[i], true);
  }
  board._star = sprites::names::piece("", 's');
  board._legalDotMoveSprite = sprites::names::overlay(Overlay::MoveDot);
  board._captureDotMoveSprite = sprites::names::overlay(Overlay::CaptureRing);
  board._castleDotMoveSprite = sprites::names::overlay(Overlay::CastleDot);
  board._previewDotMoveSprite = sprites::names::overlay(Overlay::PreviewDot);
  board._userHintSprite = board._engineHintSprite = sprites::names::overlay(Overlay::LastMove);
  board.chessPiecesEatenTop = view.stripTop;
  board.chessPiecesEatenBot = view.stripBottom;
  // Labels coloured and grids placed for white at the bottom until the owner says otherwise.
  board.flipBoard(true);
  return view;
}

PreviewBoardPopup& buildPreviewBoardPopup(GameObject& screen, const PiecePool& pool) {
  kit::Popup popup = kit::popup(screen, "shop_preview");
  popup.root->setName("popup_PreviewBoard");
  // The board spans the card's width; the strips above and below it stay empty on the start position.
  const float width = kit::kPopupCardWidth - 2 * theme::kCardPadding;
  RectTransform& area = kit::sizedWidget(popup.card.column->gameObject(), "PreviewArea",
                                         {width, width * (1 + 2 * kStripShare)});
  BoardView view = buildBoardView(area.gameObject(), pool);
  view.board->setClickBlocker(true);
  auto& preview = popup.root->addComponent<PreviewBoardPopup>();
  preview.chessCustomBoard = view.skin;
  preview.chessBoardObject = view.board;
  preview.fader = popup.fader;
  // The preview closes through its own handler, which also hides its pieces.
  popup.close.button->onClick().clear();
  popup.close.rect->gameObject().setName("PreviewCloseButton");
  preview.closeButton = popup.close.button;
  return preview;
}

void addChessBackground(GameObject& canvasRoot) {
  sprites::registerSpriteMakers();
  for (GameObject* child : canvasRoot.children()) {
    if (child->name() != "Background") continue;
    auto& background = child->addComponent<ChessBackground>();
    for (int i = 0; i < sprites::kBackgroundCount; ++i)
      background.sprites.push_back(sprite(sprites::names::background(i)));
    return;
  }
}

BoardView buildBoardTestScene(platform::Scene& scene) {
  GameObject& canvasRoot = buildScreenCanvas(scene, "BoardTest");
  addChessBackground(canvasRoot);
  const PiecePool pool = buildPiecePool(canvasRoot);
  kit::Screen screen = kit::screen(canvasRoot, "BoardScreen");
  RectTransform& area = stretched(screen.rect->gameObject(), "BoardArea");
  area.setOffsetMin({theme::kSpacing2, theme::kSpacing2});
  area.setOffsetMax({-theme::kSpacing2, -theme::kSpacing2});
  BoardView view = buildBoardView(area.gameObject(), pool);
  screen.screen->Show();
  area.gameObject().addComponent<HotSeat>().board = view.board;
  return view;
}

void registerBoardTestScene(platform::Runtime& runtime) {
  runtime.registerScene(kBoardTestSceneName, [](platform::Scene& scene) { buildBoardTestScene(scene); });
}

}  // namespace scenes::board
