#pragma once

#include <functional>
#include <vector>

#include "Quillmarsh/utils/fps/IFpsContext.h"
#include "UI/Abstractions/CustomQuellant.h"
#include "chessapi/Piece.h"
#include "chessapi/Position.h"
#include "platform/core/Geometry.h"
#include "platform/ui/PointerEvents.h"

class AnimatedRatio;
class ChessBoardObject;
class ChessGridObject;
class ChessPieceObject;

// One square of a board grid, named after its square ("a1" to "h8"). On the piece grid it holds at most
// one piece widget, reports taps and drags to the board its grid was handed, and animates a piece arriving
// over 0.15 s.
class ChessCellObject : public platform::Clonable<ChessCellObject, CustomQuellant>,
                        public platform::ui::PointerClickHandler,
                        public platform::ui::BeginDragHandler,
                        public platform::ui::DragHandler,
                        public platform::ui::EndDragHandler,
                        public IFpsContext {
 public:
  static constexpr float kMoveSeconds = 0.15f;
  static constexpr int kFps = 120;

  bool _cellOnly = false;

  ChessCellObject() = default;
  ChessCellObject(const ChessCellObject& other) : Clonable(other), _cellOnly(other._cellOnly) {}

  // The board whose square this is: it takes the taps and drags and lends the dots' pictures. A cell
  // hands it on to the piece widgets it holds.
  void setBoard(ChessBoardObject* board);
  ChessBoardObject* board() const { return _chessBoard; }
  tarnlock::Position getChessPosition() const;
  ChessPieceObject* getChessPieceObject() const;
  tarnlock::Piece getPiece() const;
  platform::ui::Vec2 getPiecePosition() const;
  void setPiece(tarnlock::Piece piece, bool hardClear);
  void movePieceFrom(tarnlock::Position source, tarnlock::Piece piece, bool animate);
  void forceEndAnimation();
  // Runs once when this cell's next move animation finishes or is stopped.
  void addCompletion(std::function<void()> completion);
  void setShowMoveDot(bool show, bool alternative);
  bool isShowingMoveDot() const { return _moveDot != nullptr; }
  bool isMoveDotShown() const;
  void setShowYellowCellHint(bool show);
  bool isShowingYellowHint() const { return _yellowHint != nullptr; }
  bool isYellowHintShown() const;
  void triggerClickAction();
  bool isDragging() const { return _dragging; }
  int GetFps() override { return kFps; }

  // The easing of the move: flat at both ends, slope 2.899206 through (0.5, 0.5).
  static std::function<float(float)> EaseInOutStrong(float timeStart, float valueStart, float timeEnd,
                                                     float valueEnd);

  void onPointerClick(platform::ui::PointerEventData& event) override;
  void onBeginDrag(platform::ui::PointerEventData& event) override;
  void onDrag(platform::ui::PointerEventData& event) override;
  void onEndDrag(platform::ui::PointerEventData& event) override;

 protected:
  void onStarted() override;
  void onDisabled() override;

 private:
  ChessGridObject* grid() const;
  bool holdsMovableWidget() const;
  void releaseKilled();
  void placeMovingPiece();
  void bringPieceToFront();

  AnimatedRatio* _rMovePiece = nullptr;
  platform::ui::Vec2 _oldPiecePosition;
  ChessPieceObject* _chessPiece = nullptr;
  ChessPieceObject* _chessPieceKilled = nullptr;
  ChessBoardObject* _chessBoard = nullptr;
  platform::GameObject* _moveDot = nullptr;
  platform::GameObject* _yellowHint = nullptr;
  bool _dragging = false;
  std::function<float(float)> _animationCurve = EaseInOutStrong(0, 0, 1, 1);
  std::vector<std::function<void()>> _completions;
};
