#include "scenes/game/GameScreenLayout.h"

#include "ChessGame/ChessGameFlexibleHeight.h"
#include "ChessGame/ChessPiecesEaten.h"
#include "Quillmarsh/layout/AspectRatioBuckets.h"
#include "Quillmarsh/layout/ResponsiveGameHeaderLayout.h"
#include "Quillmarsh/layout/SafeAreaLayout.h"
#include "Quillmarsh/layout/StretchLayout.h"
#include "platform/ui/LayoutRebuilder.h"
#include "scenes/dialogs/GameButtonView.h"
#include "scenes/kit/Containers.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr float kPadding = theme::kSpacing4;
constexpr Color kStripShade = theme::kSurface.withAlpha(0.55f);

template <typename Group>
Group& bodyGroup(GameObject& body) {
  auto& group = body.addComponent<Group>();
  group.spacing = theme::kSpacing4;
  group.padding = {kPadding, kPadding, theme::kSpacing2, kPadding};
  group.childControlWidth = group.childControlHeight = true;
  group.childAlignment = Alignment::MiddleCenter;
  return group;
}

// A place that keeps its height when the window is short: the board gives way instead.
GameObject& fixedHeight(GameObject& parent, const std::string& name, float height) {
  RectTransform& rect = kit::sizedWidget(parent, name, {-1, height});
  rect.gameObject().getComponent<LayoutElement>()->minHeightValue = height;
  return rect.gameObject();
}

}  // namespace

GameScreenLayout buildGameScreenLayout(GameObject& screen) {
  GameScreenLayout layout;
  // On a phone the safe area leaves out the notch and the advert; on the desktop it is the whole window.
  RectTransform& safeArea = addWidget(screen, "SafeArea");
  safeArea.stretchToParent();
  safeArea.gameObject().addComponent<SafeAreaLayout>();
  layout.safeArea = &safeArea.gameObject();

  RectTransform& body = addWidget(safeArea.gameObject(), "Body");
  layout.body = &body;
  GameObject& bodyObject = body.gameObject();
  layout.stacked = &bodyGroup<VerticalLayoutGroup>(bodyObject);
  layout.stacked->childForceExpandWidth = true;
  layout.stacked->childForceExpandHeight = false;
  layout.beside = &bodyGroup<HorizontalLayoutGroup>(bodyObject);
  layout.beside->childForceExpandWidth = false;
  layout.beside->childForceExpandHeight = true;

  // The board view keeps its proportions inside the area and centres itself in it.
  RectTransform& boardArea = kit::sizedWidget(bodyObject, "BoardArea", {-1, -1, 0});
  layout.boardArea = &boardArea.gameObject();
  layout.boardShare = boardArea.gameObject().getComponent<LayoutElement>();
  auto& flexible = boardArea.gameObject().addComponent<ChessGameFlexibleHeight>();
  flexible.rectParent = &body;
  flexible.layoutElement = layout.boardShare;

  kit::Column controls = kit::column(bodyObject, theme::kSpacing2, {-1, -1, 0});
  controls.rect->gameObject().setName("Controls");
  controls.group->childAlignment = Alignment::MiddleCenter;
  controls.group->childForceExpandHeight = false;
  layout.controlsShare = controls.rect->gameObject().getComponent<LayoutElement>();
  layout.turnRow = &fixedHeight(controls.rect->gameObject(), "TurnRow", kGameTurnRowHeight);
  layout.buttonRows = &fixedHeight(controls.rect->gameObject(), "ButtonRows", kGameButtonRowHeight);

  auto& shape = bodyObject.addComponent<AspectRatioBuckets>();
  shape.setBucketSize(AspectRatioBuckets::BucketSize::Biggest);
  shape.onRatioChange.subscribe([layout](bool wide, float) { arrangeGameScreen(layout, wide); });
  arrangeGameScreen(layout, false);
  return layout;
}

void shareHeightWithHeader(const GameScreenLayout& layout, RectTransform& header) {
  auto& shares = layout.safeArea->addComponent<ResponsiveGameHeaderLayout>();
  shares.headerLayout = &header.gameObject().addComponent<StretchLayout>();
  shares.boardLayout = &layout.body->gameObject().addComponent<StretchLayout>();
  // The header's share is the kit's header on the reference canvas, never lower than the kit's header;
  // the body keeps its own padding below it.
  shares.initialHeaderRHeight = kit::kHeaderHeight / theme::kReferenceResolution.y;
  shares.spaceBetween = 0;
  shares.headerMinHeight = kit::kHeaderHeight;
  shares.resized();
}

void shadeStrips(const board::BoardView& view) {
  for (ChessPiecesEaten* strip : {view.stripTop, view.stripBottom}) {
    GameObject& object = strip->gameObject();
    const RectTransform& place = rectOf(object);
    // A sibling drawn before the strip: the strip's own children are its pieces.
    kit::Panel shade = kit::panel(*object.parent(), kStripShade, theme::kButtonRadius);
    shade.rect->gameObject().setName(object.name() + "Shade");
    shade.rect->gameObject().setSiblingIndex(object.siblingIndex());
    shade.rect->setAnchors(place.anchorMin(), place.anchorMax());
    shade.rect->setOffsetMin({0, 0});
    shade.rect->setOffsetMax({0, 0});
    shade.image->raycastTarget = true;
  }
}

void arrangeGameScreen(const GameScreenLayout& layout, bool controlsBeside) {
  layout.stacked->setEnabled(!controlsBeside);
  layout.beside->setEnabled(controlsBeside);
  // Beside the controls, the board takes the width they leave.
  layout.boardShare->flexibleWidthValue = controlsBeside ? 1 : 0;
  layout.controlsShare->preferredWidthValue = controlsBeside ? kGameControlsWidth : -1;
  layout::markDirty();
}

}  // namespace scenes
