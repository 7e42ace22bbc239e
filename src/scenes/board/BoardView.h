#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

class ChessBoardObject;
class ChessCustomBoard;
class ChessPiecesEaten;
class ChessPiecesTheme;
class PreviewBoardPopup;
namespace Chess::Util::Pooling {
class GlobalPool;
}
namespace platform {
class Runtime;
class Scene;
}  // namespace platform

// The board's widget tree, declared once for every screen that shows a board.
namespace scenes::board {

// Share of the board's width a captured-pieces strip is high.
inline constexpr float kStripShare = 0.09f;

struct PiecePool {
  Chess::Util::Pooling::GlobalPool* pool = nullptr;
  ChessPiecesTheme* themes = nullptr;
};
// The scene's one pool of piece widgets and the piece theme registry, under `parent` (the canvas root,
// so that every board of the scene finds them).
PiecePool buildPiecePool(platform::GameObject& parent);

struct BoardView {
  // Stretched over its parent, keeping the proportions of the board and its two strips.
  platform::ui::RectTransform* rect = nullptr;
  ChessBoardObject* board = nullptr;
  ChessCustomBoard* skin = nullptr;
  ChessPiecesEaten* stripTop = nullptr;
  ChessPiecesEaten* stripBottom = nullptr;
};
// A board with its three grids of 64 cells, labels, drag piece, blocker, promotion chooser, hand hint and
// both strips. The scene needs a piece pool (buildPiecePool).
BoardView buildBoardView(platform::GameObject& parent, const PiecePool& pool);

// The shop's preview of a skin or a piece set: a popup over `screen` holding a board that takes no taps.
PreviewBoardPopup& buildPreviewBoardPopup(platform::GameObject& screen, const PiecePool& pool);

// Shows the background picture of the remote background index on a screen canvas's background.
void addChessBackground(platform::GameObject& canvasRoot);

// A screen canvas showing one board alone, on the start position: the board test scene.
BoardView buildBoardTestScene(platform::Scene& scene);
inline constexpr const char* kBoardTestSceneName = "BoardTest";
void registerBoardTestScene(platform::Runtime& runtime);

}  // namespace scenes::board
