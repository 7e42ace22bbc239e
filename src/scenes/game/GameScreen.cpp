#include "scenes/game/GameScreen.h"

#include <string>

#include "ChessGame/screen/ChessGameObject.h"
#include "QmSceneManager.h"
#include "UI/ChessLoading.h"
#include "UI/LoadingDarkPanel.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/game/GameScreenControls.h"
#include "scenes/game/GameScreenMessage.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/kit/RightToLeftMirror.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/SpriteNames.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
using kit::sprites::Icon;

namespace {

constexpr float kBoardTop = kit::kHeaderHeight + theme::kSpacing2;
// The board is full width; its two strips add their share above and below it.
constexpr float kBoardHeight = theme::kReferenceResolution.x * (1 + 2 * board::kStripShare);
constexpr float kTurnRowHeight = 96;
constexpr float kRowsHeight = 200;
constexpr float kDotSize = 20;
constexpr int kBusyDots = 6;
constexpr float kDarkOpacity = 0.35f;
constexpr float kTurnMarkerSize = 56;
constexpr float kInfoButtonSize = 72;

RectTransform& band(GameObject& parent, const std::string& name, float top, float height) {
  RectTransform& rect = addWidget(parent, name);
  rect.setAnchors({0, 1}, {1, 1});
  rect.setPivot({0.5f, 1});
  rect.setAnchoredPosition({0, -top});
  rect.setSizeDelta({0, height});
  return rect;
}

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

// A title line: the controller writes its text, built from dictionary texts and the level's figures.
Text& titleLine(GameObject& parent, const std::string& name, float size, Color colour, bool bold) {
  RectTransform& rect = kit::sizedWidget(parent, name, {-1, size * 1.4f});
  auto& text = rect.gameObject().addComponent<Text>();
  text.setFontSize(size);
  text.color = colour;
  text.setBold(bold);
  text.setAlignment(Alignment::MiddleCenter);
  text.raycastTarget = false;
  return text;
}

// The king of one colour before the turn message: the user's side.
GameObject& turnMarker(GameObject& row, const std::string& name, char king) {
  RectTransform& rect = kit::sizedWidget(row, name, {kTurnMarkerSize, kTurnMarkerSize});
  auto& image = rect.gameObject().addComponent<Image>();
  image.sprite = render::SpriteStore::shared().get(sprites::names::piece(sprites::kDefaultPieces, king));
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

void topBar(GameScreen& s, GameObject& screen) {
  kit::Row header = kit::headerSlot(screen);
  GameObject& bar = header.rect->gameObject();
  s.back = kit::iconButton(bar, Icon::arrowLeft);
  s.back.rect->gameObject().setName("BackButton");
  s.back.icon->gameObject().addComponent<kit::RightToLeftMirror>().mirrorsGraphic = true;
  kit::Column titles = kit::column(bar, 0, {-1, -1, 1});
  titles.group->childAlignment = Alignment::MiddleCenter;
  s.title = &titleLine(titles.rect->gameObject(), "Title", theme::kBodySize, theme::kText, true);
  s.subtitle =
      &titleLine(titles.rect->gameObject(), "SubTitle", theme::kCaptionSize, theme::kTextMuted, false);
  s.settings = kit::iconButton(bar, Icon::gear);
  s.settings.rect->gameObject().setName("SettingsButton");
}

}  // namespace

GameScreen buildGameScreen(GameObject& canvasRoot, const board::PiecePool& pool) {
  GameScreen s;
  RectTransform& rect = addWidget(canvasRoot, "scene_GameScene");
  rect.stretchToParent();
  auto& catcher = rect.gameObject().addComponent<Image>();
  catcher.color = {0, 0, 0, 0};
  s.rect = &rect;
  GameObject& screen = rect.gameObject();
  s.controller = &screen.addComponent<ChessGameObject>();
  s.controller->OnValidate();
  ChessGameObject& game = *s.controller;
  topBar(s, screen);
  s.back.button->onClick().subscribe([&game] { game.onBackButton(); });
  s.settings.button->onClick().subscribe([] { QmSceneManager::loadSettings(); });

  RectTransform& boardArea = band(screen, "BoardArea", kBoardTop, kBoardHeight);
  s.board = board::buildBoardView(boardArea.gameObject(), pool);
  game._chessBoardObject = s.board.board;
  game._title = s.title;
  game._subTitle = s.subtitle;
  game._loadingPanel = &darkPanel(s.board.rect->gameObject());
  game._message = &gameMessage(boardArea.gameObject());

  RectTransform& turnRow =
      band(screen, "TurnRow", kBoardTop + kBoardHeight + theme::kSpacing2, kTurnRowHeight);
  // The turn message and the busy dots take the same place: one shows at the user's turn, the other while
  // the computer thinks.
  turnMessage(s, turnRow.gameObject(), game);
  game._loading = &busyDots(turnRow.gameObject());
  enPassantButton(turnRow.gameObject(), game);

  RectTransform& rows =
      band(screen, "ButtonRows", kBoardTop + kBoardHeight + theme::kSpacing2 + kTurnRowHeight, kRowsHeight);
  buildGameControls(screen, rows.gameObject(), game);

  game._uciWhiteGoType = ChessGameObject::timeMillis;
  game._uciBlackGoType = ChessGameObject::timeMillis;
  return s;
}

}  // namespace scenes
