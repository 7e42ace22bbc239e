/*
 * Shows a piece by resolving a theme, choosing the flat or the relief image and giving it the
 * theme's sprite. Show runs Initialize, which finds the child images, restores the piece from its
 * letter and follows the style preference; Hide undoes the subscription and the link to the board
 * so that the widget can be shown again. Changes of piece or theme go through update2D_3DPiece
 * first, which picks _image, and then updateImage, which fills it. Selection, check, hiding and
 * shaking are separate states on top.
 */
#include "ChessGame/ChessPieceObject.h"

#include <cmath>
#include <numbers>

#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/ChessPiecesTheme.h"
#include "QmPlayerPrefs.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

using platform::ui::Image;
using platform::ui::Vec2;

// The piece itself is not copied, but its letter is, and Initialize rebuilds the piece from that.
// The child images are left null so that findChildren looks them up among the clone's own
// children.
ChessPieceObject::ChessPieceObject(const ChessPieceObject& other)
    : Clonable(other),
      _pieceChar(other._pieceChar),
      _cross(other._cross),
      is2DPiece(other.is2DPiece),
      themeId(other.themeId),
      _deadTransperancy(other._deadTransperancy),
      _movableByUser(other._movableByUser) {}

void ChessPieceObject::Show() {
  BaseCanvasUIElement::Show();
  Initialize();
}

void ChessPieceObject::Hide() {
  BaseCanvasUIElement::Hide();
  // Ends the preference callbacks while the widget is hidden. Clearing _initialized lets the next
  // Show set everything up again; the letter stays, so the same piece returns unless it was
  // changed.
  _styleSubscription.reset();
  _chessBoardObject = nullptr;
  _initialized = false;
}

void ChessPieceObject::findChildren() {
  // The flat image marks the search as done. Methods that touch overlays call this themselves, so
  // they work before Show as well.
  if (_pieceImage != nullptr) return;
  auto imageNamed = [this](std::string_view name) -> Image* {
    platform::GameObject* child = findByName(name);
    return child != nullptr ? child->getComponent<Image>() : nullptr;
  };
  _bg = imageNamed("bg");
  _selected = imageNamed("selected");
  _checked = imageNamed("checked");
  _checkedMate = imageNamed("checkedMate");
  _pieceImage = imageNamed("piece");
  _piece3DImage = imageNamed("piece3D");
}

void ChessPieceObject::Initialize() {
  if (_initialized) return;
  findChildren();
  update2D_3DPiece(true);
  _piece = tarnlock::Piece::fromChar(_pieceChar);
  // Force is needed because _piece was just assigned, and setPiece would otherwise take it for an
  // unchanged piece and skip the drawing. Check marks are left as they are.
  setPiece(_piece, false, true);
  _selectedState = false;
  setOverlay(_selected, 0);
  _styleSubscription = QmPlayerPrefs::subscribeOnSet2DPieces([this](bool) { TryUpdateTheme(); });
  _initialized = true;
}

void ChessPieceObject::setOverlay(Image* overlay, float alpha) {
  if (overlay != nullptr) overlay->color = {1, 1, 1, alpha};
}

void ChessPieceObject::setPiece(tarnlock::Piece piece, bool shouldResetChecked, bool force) {
  if (!piece.isValid()) piece = tarnlock::Piece::empty();
  // Runs before the early return below, so setting the same piece again still clears the
  // selection.
  setSelected(false, false, false);
  if (!piece.isEmpty() && _hidePiece) {
    _hidePiece = false;
    if (_image != nullptr) _image->setEnabled(true);
  }
  const char letter = piece.isEmpty() ? 0 : piece.toChar();
  // The letter is compared too, because it is a public field and may have been changed without the
  // piece.
  if (_piece == piece && _pieceChar == letter && !force) {
    if (shouldResetChecked) resetChecked();
    return;
  }
  _piece = piece;
  _pieceChar = letter;
  if (shouldResetChecked) resetChecked();
  update2D_3DPiece(true);
  updateImage();
  if (_cross != nullptr && _cross->activeSelf()) _cross->setActive(false);
}

tarnlock::Piece ChessPieceObject::getPiece() const {
  // A widget switched off, itself or through a parent, counts as holding no piece, although _piece
  // is kept.
  if (!gameObject().activeInHierarchy()) return tarnlock::Piece::empty();
  return _piece;
}

void ChessPieceObject::UpdatePieceChar(char c) {
  _pieceChar = c;
  // A letter of 0 is stored but leaves the piece and its picture alone.
  if (c != 0 && tarnlock::Piece::fromChar(c) != _piece) setPiece(tarnlock::Piece::fromChar(c), true, false);
}

void ChessPieceObject::UpdateThemeId(const std::string& id) {
  if (id == themeId) return;
  themeId = id;
  update2D_3DPiece(true);
  updateImage();
}

void ChessPieceObject::TryUpdateTheme() {
  update2D_3DPiece(true);
  updateImage();
}

void ChessPieceObject::setSelected(bool selected, bool, bool uiStateOnly) {
  // With uiStateOnly just the overlay changes, so isSelected and isShowingSelection can then give
  // different answers.
  if (!uiStateOnly) _selectedState = selected;
  findChildren();
  setOverlay(_selected, selected ? 1.0f : 0.0f);
}

bool ChessPieceObject::isShowingSelection() const {
  return _selected != nullptr && _selected->color.a > 0;
}

void ChessPieceObject::resetChecked() {
  findChildren();
  setOverlay(_checked, 0);
  setOverlay(_checkedMate, 0);
}

bool ChessPieceObject::isChecked() const {
  return _checked != nullptr && _checked->color.a > 0;
}
bool ChessPieceObject::isCheckedMate() const {
  return _checkedMate != nullptr && _checkedMate->color.a > 0;
}

void ChessPieceObject::MarkDead() {
  // Lasts until something rewrites the alpha: updateImage, ResetState and setHidePiece all do.
  if (_image != nullptr) _image->color.a = _deadTransperancy;
}

void ChessPieceObject::setHidePiece(bool hide) {
  _hidePiece = hide;
  if (_image != nullptr) {
    _image->setEnabled(!hide);
    _image->color.a = hide ? 0.0f : 1.0f;
  }
  auto& rect = platform::ui::rectOf(gameObject());
  // Takes back the enlargement made by triggerPieceScaleUpAnimation, whether the piece is being
  // hidden or shown.
  rect.setLocalScale({1, 1});
  platform::ui::layout::rebuildImmediate(rect);
}

void ChessPieceObject::ResetState() {
  _hidePiece = false;
  if (_image != nullptr) {
    _image->setEnabled(true);
    _image->color = {1, 1, 1, 1};
  }
  setSelected(false, false, false);
  resetChecked();
}

void ChessPieceObject::triggerPieceScaleUpAnimation() {
  platform::ui::rectOf(gameObject()).setLocalScale({kDragScale, kDragScale});
}

void ChessPieceObject::ShakePiece() {
  if (_hidePiece) return;
  auto* rect = gameObject().getComponent<platform::ui::RectTransform>();
  if (rect == nullptr) return;
  // An interrupted shake keeps its rest position.
  if (!_shaking) _shakeOriginalAnchoredPosition = rect->anchoredPosition();
  _shaking = true;
  _shakeElapsed = 0;
}

void ChessPieceObject::onUpdate() {
  if (!_shaking) return;
  auto& rect = platform::ui::rectOf(gameObject());
  const double t = _shakeElapsed;
  if (t >= kShakeSeconds) {
    // The shake lasts 0.18 * 15 = 2.7 swings, so the exact rest position is written back at the
    // end and not left to the last computed offset.
    rect.setAnchoredPosition(_shakeOriginalAnchoredPosition);
    _shaking = false;
    return;
  }
  // A sine whose swing shrinks evenly to zero. At 0.09 s, halfway, it is 0.5 * 5 * sin(2 * pi *
  // 1.35), about 2.0 units to the right.
  const double x =
      (1 - t / kShakeSeconds) * kShakeAmplitude * std::sin(2 * std::numbers::pi * kShakeHertz * t);
  rect.setAnchoredPosition(_shakeOriginalAnchoredPosition + Vec2{static_cast<float>(x), 0});
  platform::Scene* scene = gameObject().scene();
  if (scene != nullptr && scene->runtime() != nullptr)
    _shakeElapsed += scene->runtime()->time().unscaledDeltaTime();
}

// The widget's own theme wins over the board's, and the player's choice for the preferred style is
// the last resort.
std::string ChessPieceObject::getThemeId() const {
  if (!themeId.empty()) return themeId;
  const ChessBoardObject* board = getChessBoardObject();
  if (board != nullptr && !board->themeId.empty()) return board->themeId;
  return QmPlayerPrefs::getSelectedPiecesItemId(QmPlayerPrefs::is2DPieces());
}

ChessPiecesTheme* ChessPieceObject::theme() {
  // A found registry is kept for the widget's lifetime; a failed search is repeated on the next
  // call.
  if (_chessPiecesTheme == nullptr)
    _chessPiecesTheme =
        Utils::findComponentRecursively<ChessPiecesTheme>(Utils::getTopLevelGameObject(&gameObject()));
  return _chessPiecesTheme;
}

// The theme's style is read first, but with updateIsPiece2D the forced style or the player's
// preference replaces it. With false the theme's answer stands.
void ChessPieceObject::update2D_3DPiece(bool updateIsPiece2D) {
  const std::string t = getThemeId();
  if (!t.empty() && theme() != nullptr) _is2DPiece = theme()->is2DTheme(t);
  if (updateIsPiece2D) {
    switch (is2DPiece) {
      case Force2D::force_2d:
        _is2DPiece = true;
        break;
      case Force2D::force_3d:
        _is2DPiece = false;
        break;
      case Force2D::no_force:
        _is2DPiece = QmPlayerPrefs::is2DPieces();
        break;
    }
  }
  // Comes after both choices above, so this letter is flat whatever the theme or preference says.
  if (_pieceChar == 's') _is2DPiece = true;
  findChildren();
  if (_pieceImage != nullptr) _pieceImage->setEnabled(_is2DPiece && !_hidePiece);
  if (_piece3DImage != nullptr) _piece3DImage->setEnabled(!_is2DPiece && !_hidePiece);
  // At most one of the two images is enabled, and _image follows the style even while the piece is
  // hidden. It is null if that child does not exist.
  _image = _is2DPiece ? _pieceImage : _piece3DImage;
}

// Tries the resolved theme, then the board's theme, then the board's own pictures, so a theme that
// lacks a piece can still yield one. Besides the results in scale and offset it may change
// _is2DPiece, which the caller has to check. Without a board the last two steps are skipped and
// the result may be null.
platform::render::SpritePtr ChessPieceObject::getPieceSprite(tarnlock::Piece piece, float& scale,
                                                             Vec2& offset) {
  scale = 1;
  offset = {0.5f, 0.5f};
  ChessPiecesTheme* registry = theme();
  const std::string t = getThemeId();
  if (!t.empty() && registry != nullptr) {
    _is2DPiece = registry->is2DTheme(t);
    if (auto sprite = registry->findPiece(piece.get(), scale, offset, t, 0)) return sprite;
  }
  ChessBoardObject* board = getChessBoardObject();
  if (board == nullptr) return nullptr;
  if (!board->themeId.empty() && registry != nullptr) {
    _is2DPiece = registry->is2DTheme(board->themeId);
    if (auto sprite = registry->findPiece(piece.get(), scale, offset, board->themeId, 0)) return sprite;
  }
  return board->getPieceSpritePrefab(piece, scale, offset, _is2DPiece);
}

void ChessPieceObject::updateImage() {
  // The star is let through whatever isEmpty says of it, so it still gets a picture.
  if (_piece.isEmpty() && _piece != tarnlock::Piece::star()) return;
  const bool was2D = _is2DPiece;
  platform::render::SpritePtr sprite = getPieceSprite(_piece, _themeScale, _themeOffset);
  if (!sprite || _image == nullptr) return;
  // The sprite lookup may have switched style, and then the other image must take over. False
  // keeps the preference from overriding the theme's style.
  if (_is2DPiece != was2D) update2D_3DPiece(false);
  // Checked again because the switch above may have chosen an image that does not exist.
  if (_image == nullptr) return;
  _image->sprite = sprite;
  // Full alpha also removes the dimming from MarkDead and the transparency from setHidePiece.
  _image->color = {1, 1, 1, 1};
  _image->setEnabled(!_hidePiece);
  if (_image == _pieceImage) {
    auto& rect = _image->rectTransform();
    // A theme scale of 1 gives 0.8 of the cell, and 1.25 fills it.
    const float s = kFlatImageScale * _themeScale;
    rect.setLocalScale({s, s});
    // The default offset 0.5, 0.5 gives anchors 0, 0 to 1, 1, which cover the parent. An offset of
    // 0.6, 0.5 gives 0.1, 0 to 1.1, 1, a shift of a tenth of its width. The zero size and position
    // below make the picture match the anchors exactly.
    rect.setAnchors(_themeOffset - Vec2{0.5f, 0.5f}, _themeOffset + Vec2{0.5f, 0.5f});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
  }
}

tarnlock::Position ChessPieceObject::getChessPosition() const {
  platform::GameObject* cell = getCellObject();
  // The square is read from the parent's name, so renaming cells would break this lookup. Without
  // a parent the result is Position::end().
  return cell != nullptr ? tarnlock::Position::fromString(cell->name()) : tarnlock::Position::end();
}

platform::GameObject* ChessPieceObject::getGridObject() const {
  platform::GameObject* cell = getCellObject();
  // Relies on the cell being a direct child of its grid.
  return cell != nullptr ? cell->parent() : nullptr;
}

void ChessPieceObject::remapAfterClone(const platform::CloneMap& map) {
  BaseCanvasUIElement::remapAfterClone(map);
  // The one child reference the copy constructor takes over, so the one that must be pointed at
  // the clone's own object.
  _cross = map.map(_cross);
}
