/*
 * Declares the grid that turns board squares into cell objects and passes pieces, moves, hints and
 * drag feedback on to them. Cells are held in lazily built tables: both enabling the grid and
 * asking for its cells run initIfRequired first, so whichever happens earlier does the set-up. The
 * remaining state records what is shown at the moment, such as markers, hint cells and the
 * playable square.
 */
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "UI/Abstractions/CustomQuellant.h"
#include "chessapi/Piece.h"
#include "chessapi/Position.h"
#include "platform/core/Geometry.h"
#include "platform/render/Sprite.h"
#include "platform/render/Sprites.h"

class ChessBoardObject;
class ChessCellObject;
class ChessPieceObject;
class QmGridLayoutPosition;
namespace platform::ui {
class RectTransform;
}

// One of a board's three square grids (pieces and dots; highlights and drag feedback; arrows): 64 cell
// children named "a1" to "h8", placed by the grid's 8 x 8 layout with a8 at the top left.
class ChessGridObject : public platform::Clonable<ChessGridObject, CustomQuellant> {
 public:
  static constexpr float kCircleScale = 2.1f;

  platform::GameObject* _dragPanel = nullptr;
  platform::render::NamedSprite cellAuthorised, cellPreview, cellForbidden;
  platform::render::NamedSprite cellCircle, cellCircleBlack, cellCircleGreen;

  ChessGridObject() = default;
  // Being written by hand, this copies just what it names; a field added to the class and not
  // handled there takes its default initializer in a clone.
  ChessGridObject(const ChessGridObject& other);

  // The board the grid belongs to, handed on to each of its cells.
  void setBoard(ChessBoardObject* board);
  ChessCellObject* getCellObject(tarnlock::Position square);
  platform::GameObject* getCellGameObject(tarnlock::Position square);
  ChessPieceObject* getChessPieceObject(tarnlock::Position square);
  tarnlock::Position findSelectedPosition();
  tarnlock::Position getMousePositionCell(platform::ui::Vec2 pointer);
  bool setPiece(tarnlock::Piece piece, tarnlock::Position square);
  void clearPieces(bool hardClear);
  // An absent piece is a different argument from Piece::empty(), so callers must not swap one for
  // the other.
  bool setCellMove(std::optional<tarnlock::Piece> piece, tarnlock::Position source,
                   tarnlock::Position destination, bool animate, bool forceEndAnimation,
                   std::function<void()> completion);
  void forceEndMoveAnimation();
  void setShowHint(tarnlock::Position square, bool show, bool alternative);
  void hideShownHintCells();
  void setShowYellowCellHint(tarnlock::Position square, bool show);
  void hideYellowCellHints();
  bool isShowingAnyYellowHint();
  void updatePlayableStateOfPiece(bool whiteTurn, bool canUserMoveWhitePieces, bool canUserMoveBlackPieces);
  void updateCellsOrder();
  void showPlayablePosition(std::optional<tarnlock::Position> square, bool canPlayAt, bool isInitialPos,
                            bool preview, bool update);
  void clearPlayablePositions();
  void showCellCircle(tarnlock::Position square, bool canPlayAt, bool isInitialPos);
  void clearCellCircle();
  // Places `toPlace` over `reference`; borders are (left, right, top, bottom) insets.
  static void SuperposeBoxframe(const platform::ui::RectTransform& reference,
                                platform::ui::RectTransform& toPlace, std::array<float, 4> borderOffset);

  // Not const because it may have to build the tables first. The result refers to the member
  // itself, so it follows later changes to the list.
  const std::vector<ChessCellObject*>& cells() {
    initIfRequired();
    return _cellsList;
  }
  // The drag feedback markers now shown.
  const std::vector<platform::GameObject*>& shownMarkers() const { return _showedCells; }

 protected:
  void onCreated() override;
  void onEnabled() override { initIfRequired(); }
  void onDisabled() override;

 private:
  void initIfRequired();
  void clearShowedCells();
  platform::render::SpritePtr circleSprite() const;

  ChessBoardObject* _board = nullptr;
  // The braces set all 64 slots to null, so a slot read before set-up is null and not garbage.
  std::array<std::array<ChessCellObject*, 8>, 8> _cells{};
  bool _hasTable = false;
  std::vector<ChessCellObject*> _cellsList;
  // Position::end() stands for no square here, as it does in ChessPieceObject::getChessPosition.
  tarnlock::Position _playablePosition = tarnlock::Position::end();
  std::vector<platform::GameObject*> _showedCells;
  std::vector<ChessCellObject*> _shownHintCells;
  std::vector<QmGridLayoutPosition*> _cellPositionsCache;
  std::array<ChessCellObject*, 64> _orderedCellsCache{};
  // Kept beside the fixed array of 64, which cannot tell by its own size how many entries were
  // cached.
  int _cachedCellsCount = 0;
};
