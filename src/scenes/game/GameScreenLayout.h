#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "scenes/board/BoardView.h"

namespace scenes {

// The board screen's places inside the safe area: the header at the top, which shares the height with the
// body below it (ResponsiveGameHeaderLayout), and in the body the board area (the board and its two strips)
// and the controls (the turn row above the button rows). A window taller than wide stacks them, the
// board area as high as the screen is wide while there is room (ChessGameFlexibleHeight); a window wider than
// tall puts the controls beside the board (AspectRatioBuckets).
struct GameScreenLayout {
  platform::GameObject* safeArea = nullptr;
  platform::ui::RectTransform* body = nullptr;
  platform::GameObject* boardArea = nullptr;
  platform::GameObject* turnRow = nullptr;
  platform::GameObject* buttonRows = nullptr;
  // What changes with the window's shape.
  platform::ui::VerticalLayoutGroup* stacked = nullptr;
  platform::ui::HorizontalLayoutGroup* beside = nullptr;
  platform::ui::LayoutElement* boardShare = nullptr;
  platform::ui::LayoutElement* controlsShare = nullptr;
};

// The width of the controls beside the board: the widest button row and its margins.
inline constexpr float kGameControlsWidth = 880;
inline constexpr float kGameTurnRowHeight = 96;

// Under `screen`; the header is built into the safe area and then handed to shareHeightWithHeader.
GameScreenLayout buildGameScreenLayout(platform::GameObject& screen);
// The header (a child of the safe area) takes the top of the height and the body the rest.
void shareHeightWithHeader(const GameScreenLayout& layout, platform::ui::RectTransform& header);
// A band behind each captured-pieces strip of the board view in the board area, so that the strips have
// their place on screen before anything is captured.
void shadeStrips(const board::BoardView& view);
// Stacks the board and the controls, or puts the controls beside the board.
void arrangeGameScreen(const GameScreenLayout& layout, bool controlsBeside);

}  // namespace scenes
