#include "scenes/game/GameScreen.h"

#include <string>

#include "ChessGame/screen/ChessGameObject.h"
#include "QmSceneManager.h"
#include "UI/ChessLoading.h"
#include "UI/LoadingDarkPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/game/GameScreenControls.h"
#include "scenes/game/GameScreenLayout.h"
#include "scenes/game/GameScreenMessage.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Header.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/kit/RightToLeftMirror.h"
#include "scenes/kit/Screen.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/SpriteNames.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
using kit::sprites::Icon;

namespace {

constexpr float kDotSize = 20;
constexpr int kBusyDots = 6;
constexpr float kDarkOpacity = 0.35f;
constexpr float kTurnMarkerSize = 56;
constexpr float kInfoButtonSize = 72;

ChessLoading& busyDots(GameObject& parent) {
  kit::Row dots = kit::row(parent, theme::kSpacing1);
  dots.rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  dots.rect->setSizeDelta({kDotSize * kBusyDots * 2, kDotSize});
  dots.rect->gameObject().setName("Loading");
  dots.group->childAlignment = Alignment::MiddleCenter;
  for (int i = 0; i < kBusyDots; ++i) {
    RectTransform& dot = kit::sizedWidget(
        dots.rect->gameObject(), std::string("Dot_").append(std::to_string(i)), {kDotSize, kDotSize});
    auto& image = dot.gameObject().addComponent<Image>();
    image.sprite = kit::sprites::circle(kDotSize);
    image.color = theme::kTextMuted;
    image.raycastTarget = false;
  }
  auto& loading = dots.rect->gameObject().addComponent<ChessLoading>();
  loading._nDiamonds = kBusyDots;
  return loading;
}

LoadingDarkPanel& darkPanel(GameObject& boardArea) {
  RectTransform& rect = addWidget(boardArea, "LoadingPanel");
  rect.stretchToParent();
  auto& image = rect.gameObject().addComponent<Image>();
  image.color = {0, 0, 0, 0};
  image.raycastTarget = false;
  auto& panel = rect.gameObject().addComponent<LoadingDarkPanel>();
  panel.image = &image;
  panel.opacityMax = kDarkOpacity;
  rect.gameObject().setActive(false);
  return panel;
}

// A title line of the header's middle: the controller writes its text, built from dictionary texts and
// the level's figures.
Text& titleLine(GameObject& middle, const std::string& name, float size, Color colour, bool bold) {
  return *kit::writtenLabel(middle, name, {size, colour, bold, Alignment::MiddleCenter}, {-1, size * 1.4f})
              .text;
}

// The king of one colour before the turn message: the user's side.
GameObject& turnMarker(GameObject& row, const std::string& name, char king) {
  RectTransform& rect = kit::sizedWidget(row, name, {kTurnMarkerSize, kTurnMarkerSize});
  auto& image = rect.gameObject().addComponent<Image>();
  image.setSpriteByName(sprites::names::piece(sprites::kDefaultPieces, king));
  image.preserveAspect = true;
  image.raycastTarget = false;
  return rect.gameObject();
}

// The turn message with the marker of the user's colour; the game shows one marker of the two.
void turnMessage(GameScreen& s, GameObject& turnRow, ChessGameObject& game) {
  kit::Row message = kit::row(turnRow, theme::kSpacing2);
  message.rect->stretchToParent();
  message.group->childAlignment = Alignment::MiddleCenter;
  GameObject& row = message.rect->gameObject();
  row.setName("YourTurnText");
  game._yourTurnWhite = &turnMarker(row, "WhiteTurnMarker", 'K');
  game._yourTurnBlack = &turnMarker(row, "BlackTurnMarker", 'k');
  s.yourTurn = kit::label(row, "your_turn", {theme::kBodySize, theme::kText, true, Alignment::MiddleCenter});
  game._yourTurnText = &row;
}

// The small information button at the end of the turn row, shown after an en passant capture.
void enPassantButton(GameObject& turnRow, ChessGameObject& game) {
  kit::IconButton info = kit::iconButton(turnRow, Icon::info, kInfoButtonSize, theme::kSecondary);
  RectTransform& rect = *info.rect;
  rect.setAnchors({1, 0.5f}, {1, 0.5f});
  rect.setPivot({1, 0.5f});
  rect.setAnchoredPosition({-theme::kSpacing3, 0});
  rect.setSizeDelta({kInfoButtonSize, kInfoButtonSize});
  rect.gameObject().setName("EnPassantButton");
  rect.gameObject().addComponent<kit::RightToLeftMirror>().placement = true;
  info.button->onClick().subscribe([&game] { game.onEnPassantButtonClick(); });
  game._enPassantButton = &rect.gameObject();
  rect.gameObject().setActive(false);
}

// The header: back, the title and subtitle of the game in the middle, settings.
RectTransform& topBar(GameScreen& s, GameObject& safeArea) {
  kit::Header header = kit::header(safeArea, {true, true});
  s.back = header.back;
  s.settings = header.settings;
  GameObject& middle = header.middle.rect->gameObject();
  header.middle.group->childAlignment = Alignment::MiddleCenter;
  s.title = &titleLine(middle, "Title", theme::kBodySize, theme::kText, true);
  s.subtitle = &titleLine(middle, "SubTitle", theme::kCaptionSize, theme::kTextMuted, false);
  return *header.bar.rect;
}

// The taps of the screen's header; the controls wire their own rows with the dialogs they open.
void wireHeaderTaps(const GameScreen& s, ChessGameObject& game) {
  s.back.button->onClick().subscribe([&game] { game.onBackButton(); });
  s.settings.button->onClick().subscribe([] { QmSceneManager::loadSettings(); });
}

}  // namespace

GameScreen buildGameScreen(GameObject& canvasRoot, const board::PiecePool& pool) {
  GameScreen s;
  // The controller is the screen component itself.
  const kit::ScreenOf<ChessGameObject> root = kit::screen<ChessGameObject>(canvasRoot, "scene_GameScene");
  s.rect = root.rect;
  s.controller = root.screen;
  GameObject& screen = s.rect->gameObject();
  ChessGameObject& game = *s.controller;
  const GameScreenLayout layout = buildGameScreenLayout(screen);
  shareHeightWithHeader(layout, topBar(s, *layout.safeArea));
  wireHeaderTaps(s, game);
  s.board = board::buildBoardView(*layout.boardArea, pool);
  shadeStrips(s.board);
  game._chessBoardObject = s.board.board;
  game._title = s.title;
  game._subTitle = s.subtitle;
  game._loadingPanel = &darkPanel(s.board.rect->gameObject());
  game._message = &gameMessage(*layout.boardArea);

  // The turn message and the busy dots take the same place: one shows at the user's turn, the other while
  // the computer thinks.
  turnMessage(s, *layout.turnRow, game);
  game._loading = &busyDots(*layout.turnRow);
  enPassantButton(*layout.turnRow, game);
  buildGameControls(screen, *layout.buttonRows, game);

  game._uciWhiteGoType = ChessGameObject::timeMillis;
  game._uciBlackGoType = ChessGameObject::timeMillis;
  return s;
}

}  // namespace scenes
