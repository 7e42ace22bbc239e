#pragma once

#include "scenes/board/BoardView.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Label.h"

class ChessGameObject;

namespace scenes {

// The board screen: the top bar (back, title and subtitle, settings), the board with its two strips, the
// turn message with the busy dots, and the button rows of a game, a puzzle and the review. Its controller
// is the screen component itself.
struct GameScreen {
  platform::ui::RectTransform* rect = nullptr;
  ChessGameObject* controller = nullptr;
  board::BoardView board;
  kit::IconButton back, settings;
  platform::ui::Text *title = nullptr, *subtitle = nullptr;
  kit::Label yourTurn;
};

// Named "scene_GameScene", hidden, under the scene's canvas root; the scene needs the piece pool.
GameScreen buildGameScreen(platform::GameObject& canvasRoot, const board::PiecePool& pool);

}  // namespace scenes
