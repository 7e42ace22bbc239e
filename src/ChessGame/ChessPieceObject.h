#pragma once

#include <string>

#include "UI/Abstractions/BaseCanvasUIElement.h"
#include "chessapi/Piece.h"
#include "chessapi/Position.h"
#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

class ChessBoardObject;
class ChessPiecesTheme;

// One chess piece on screen: a flat or a relief image from the resolved piece theme, with overlays for
// selection, check and mate, a dimmed look while captured, a hidden state while dragged, a cross mark and
// a refusal shake. It takes no input: taps and drags reach the cell beneath it.
class ChessPieceObject
    : public platform::Clonable<ChessPieceObject, Chess::UI::Abstractions::BaseCanvasUIElement> {
 public:
  enum class Force2D { no_force = 0, force_2d = 1, force_3d = 2 };

  static constexpr float kShakeSeconds = 0.18f, kShakeAmplitude = 5, kShakeHertz = 15;
  static constexpr float kDragScale = 2.5f;
  // Share of the cell a flat picture of scale factor 1 covers.
  static constexpr float kFlatImageScale = 0.8f;

  char _pieceChar = 0;
  platform::GameObject* _cross = nullptr;
  Force2D is2DPiece = Force2D::no_force;
  std::string themeId;
  float _deadTransperancy = 0.6f;

  ChessPieceObject() = default;
  ChessPieceObject(const ChessPieceObject& other);

  void Show() override;
  void Hide() override;
  void Initialize();

  void setPiece(tarnlock::Piece piece, bool shouldResetChecked, bool force);
  tarnlock::Piece getPiece() const;
  void UpdatePieceChar(char c);
  void UpdateThemeId(const std::string& id);
  void TryUpdateTheme();
  void update2DState() { setPiece(_piece, true, false); }

  void setSelected(bool selected, bool animate, bool uiStateOnly);
  bool isSelected() const { return _selectedState; }
  bool isShowingSelection() const;
  void setChecked() { setOverlay(_checked, 1); }
  void setCheckedMate() { setOverlay(_checkedMate, 1); }
  void resetChecked();
  bool isChecked() const;
  bool isCheckedMate() const;
  void MarkDead();
  void setHidePiece(bool hide);
  bool IsHidden() const { return _hidePiece; }
  void ResetState();
  void setPieceMovableByUser(bool movable) { _movableByUser = movable; }
  bool isPieceMovableByUser() const { return _movableByUser; }
  void triggerPieceScaleUpAnimation();
  void ShakePiece();
  bool isShaking() const { return _shaking; }

  std::string getThemeId() const;
  platform::render::SpritePtr getPieceSprite(tarnlock::Piece piece, float& scale, platform::ui::Vec2& offset);
  void update2D_3DPiece(bool updateIsPiece2D);
  void updateImage();
  bool is2DPieceInUse() const { return _is2DPiece; }
  // The image in use (flat or relief).
  platform::ui::Image* image() const { return _image; }

  // The board the widget stands on, handed over by its cell (or by the board for its floating piece); it
  // lends the board's theme and pictures. None while the widget is in its pool.
  void setBoard(ChessBoardObject* board) { _chessBoardObject = board; }
  ChessBoardObject* getChessBoardObject() const { return _chessBoardObject; }
  tarnlock::Position getChessPosition() const;
  platform::GameObject* getCellObject() const { return gameObject().parent(); }
  platform::GameObject* getGridObject() const;

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onUpdate() override;

 private:
  void findChildren();
  ChessPiecesTheme* theme();
  static void setOverlay(platform::ui::Image* overlay, float alpha);

  tarnlock::Piece _piece = tarnlock::Piece::empty();
  platform::ui::Image* _image = nullptr;
  platform::ui::Image* _bg = nullptr;
  platform::ui::Image* _selected = nullptr;
  platform::ui::Image* _checked = nullptr;
  platform::ui::Image* _checkedMate = nullptr;
  platform::ui::Image* _pieceImage = nullptr;
  platform::ui::Image* _piece3DImage = nullptr;
  ChessPiecesTheme* _chessPiecesTheme = nullptr;
  ChessBoardObject* _chessBoardObject = nullptr;
  bool _movableByUser = true;
  bool _hidePiece = false;
  bool _is2DPiece = true;
  bool _selectedState = false;
  bool _initialized = false;
  float _themeScale = 1;
  platform::ui::Vec2 _themeOffset{0.5f, 0.5f};
  bool _shaking = false;
  double _shakeElapsed = 0;
  platform::ui::Vec2 _shakeOriginalAnchoredPosition;
  platform::Subscription _styleSubscription;
};
