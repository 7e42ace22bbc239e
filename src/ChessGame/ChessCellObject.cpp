/*
 * Keeps one square's piece widget, move dot and yellow hint as children of the cell, where sibling
 * order decides which is drawn on top. setPiece takes widgets from the pool and gives them back.
 * movePieceFrom builds on it: it empties the source cell, puts a widget here and slides it in from
 * the source widget's old place. A captured widget stays underneath until releaseKilled hands it
 * back, normally at the slide's last update. Pointer events go to the board together with the
 * cell's square, so the cell itself decides no move.
 */
#include "ChessGame/ChessCellObject.h"

#include <algorithm>

#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/ChessCellHintObject.h"
#include "ChessGame/ChessGridObject.h"
#include "ChessGame/ChessPieceObject.h"
#include "Quillmarsh/utils/animation/AnimatedRatio.h"
#include "Quillmarsh/utils/fps/FpsContext.h"
#include "platform/scene/Clone.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "utils/GlobalPool.h"

using Chess::Util::Pooling::GlobalPool;
using platform::ui::Vec2;

namespace {

// Accepts null, so callers needn't check for a piece first. Without a pool the widget is merely
// hidden and stays a child of its cell.
void returnToPool(ChessPieceObject* widget) {
  if (widget == nullptr) return;
  if (GlobalPool* pool = GlobalPool::Instance()) {
    pool->ReturnChessPiece(widget);
  } else {
    widget->Hide();
  }
}

// Stretched over its parent, so a widget fills its cell.
void fillParent(platform::GameObject& object) {
  auto& rect = platform::ui::rectOf(object);
  rect.setAnchors({0, 0}, {1, 1});
  rect.setAnchoredPosition({0, 0});
  rect.setSizeDelta({0, 0});
}

}  // namespace

std::function<float(float)> ChessCellObject::EaseInOutStrong(float timeStart, float valueStart, float timeEnd,
                                                             float valueEnd) {
  // Equal times would make the division below a division by zero, so the curve becomes a constant.
  if (timeStart == timeEnd) return [valueStart](float) { return valueStart; };
  // Cubic Hermite segments through (0, 0), (0.5, 0.5) and (1, 1) in normalised time, flat at the ends.
  constexpr float kMidSlope = 2.899206f;
  return [=](float time) {
    const float u = std::clamp((time - timeStart) / (timeEnd - timeStart), 0.0f, 1.0f);
    const bool first = u < 0.5f;
    const float t = first ? u * 2 : (u - 0.5f) * 2;
    const float p0 = first ? 0.0f : 0.5f, p1 = first ? 0.5f : 1.0f;
    // Slopes are given per unit of u, but each segment covers half of that range, hence the factor
    // 0.5. With u = 0.25, t is 0.5 and v = 0.5 * 0.5 - 0.125 * 1.449603, about 0.069, so the move
    // starts slowly.
    const float m0 = (first ? 0.0f : kMidSlope) * 0.5f, m1 = (first ? kMidSlope : 0.0f) * 0.5f;
    const float t2 = t * t, t3 = t2 * t;
    const float v =
        (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
    return valueStart + (valueEnd - valueStart) * v;
  };
}

tarnlock::Position ChessCellObject::getChessPosition() const {
  // The object's name is what tells a cell its square, so renaming the object changes the square
  // it reports to the board.
  return tarnlock::Position::fromString(gameObject().name());
}

ChessPieceObject* ChessCellObject::getChessPieceObject() const {
  // A widget destroyed elsewhere counts as no piece, even though the pointer is still set.
  return _chessPiece != nullptr && !_chessPiece->gameObject().isDestroyed() ? _chessPiece : nullptr;
}

tarnlock::Piece ChessCellObject::getPiece() const {
  ChessPieceObject* widget = getChessPieceObject();
  return widget != nullptr ? widget->getPiece() : tarnlock::Piece::empty();
}

Vec2 ChessCellObject::getPiecePosition() const {
  ChessPieceObject* widget = getChessPieceObject();
  return widget != nullptr ? platform::ui::rectOf(widget->gameObject()).worldPosition() : Vec2{};
}

void ChessCellObject::setBoard(ChessBoardObject* board) {
  _chessBoard = board;
  if (ChessPieceObject* widget = getChessPieceObject()) widget->setBoard(board);
}

ChessGridObject* ChessCellObject::grid() const {
  platform::GameObject* parent = gameObject().parent();
  return parent != nullptr ? parent->getComponent<ChessGridObject>() : nullptr;
}

void ChessCellObject::onStarted() {
  if (_yellowHint == nullptr) _yellowHint = findByName("YellowCellHint");
  // A ratio that is already there keeps its handlers. A cell-only square gets none, and
  // movePieceFrom then places pieces without a slide.
  if (_cellOnly || _rMovePiece != nullptr) return;
  _rMovePiece = &AnimatedRatio::addRatio(gameObject(), "rMovePiece");
  _rMovePiece->onAnimationFirstUpdate = [this] { FpsContext::addFpsContext(this); };
  _rMovePiece->onAnimationUpdate = [this] { placeMovingPiece(); };
  // The captured piece is given back here and not at the start of the move, so it stays visible
  // until the arriving one covers it.
  _rMovePiece->onAnimationLastUpdate = [this] {
    releaseKilled();
    FpsContext::removeFpsContext(this);
  };
  _rMovePiece->onAnimationFinished = [this] {
    std::vector<std::function<void()>> completions;
    // Swapped out before the calls: a completion may start another move on this cell and add its
    // own completion, which must wait for that move and must not change the list being walked.
    completions.swap(_completions);
    for (auto& completion : completions) completion();
  };
}

void ChessCellObject::onDisabled() {
  // Being disabled ends a drag from the cell's side, so no frame-rate request is left behind and
  // later taps are not ignored.
  FpsContext::removeFpsContext(this);
  _dragging = false;
}

void ChessCellObject::addCompletion(std::function<void()> completion) {
  if (completion) _completions.push_back(std::move(completion));
}

// The start is a stored world position, while the target is read from the cell on each call, so
// the slide still ends on the cell if the layout moves it meanwhile. From x = 100 to x = 300 an
// eased value of 0.5 gives 200.
void ChessCellObject::placeMovingPiece() {
  ChessPieceObject* widget = getChessPieceObject();
  if (widget == nullptr || _rMovePiece == nullptr) return;
  const float e = _animationCurve(std::clamp(_rMovePiece->getCurrentValue(), 0.0f, 1.0f));
  const Vec2 target = platform::ui::rectOf(gameObject()).worldPosition();
  platform::ui::rectOf(widget->gameObject())
      .setWorldPosition(_oldPiecePosition + (target - _oldPiecePosition) * e);
}

void ChessCellObject::releaseKilled() {
  if (_chessPieceKilled == nullptr) {
    // The copy constructor doesn't carry this pointer over, so a captured widget is also looked
    // for by the name movePieceFrom gave it.
    if (platform::GameObject* killed = findByName("ChessPieceKilled"))
      _chessPieceKilled = killed->getComponent<ChessPieceObject>();
  }
  if (_chessPieceKilled == nullptr) return;
  ChessPieceObject* killed = _chessPieceKilled;
  _chessPieceKilled = nullptr;
  // The name is restored before the widget goes back, or a later search in the cell that next
  // holds it would take it for a captured piece.
  killed->gameObject().setName("ChessPiece");
  returnToPool(killed);
}

// An empty piece or hardClear empties the cell. Otherwise a widget already here is reused with the
// new piece, and one is fetched from the pool only when the cell has none. If none can be had, the
// cell stays empty.
void ChessCellObject::setPiece(tarnlock::Piece piece, bool hardClear) {
  releaseKilled();
  if (!hardClear && !piece.isEmpty()) {
    if (_chessPiece == nullptr) {
      GlobalPool* pool = GlobalPool::Instance();
      _chessPiece = pool != nullptr ? pool->GetChessPiece(piece) : nullptr;
      if (_chessPiece == nullptr) return;
      _chessPiece->setBoard(_chessBoard);
      _chessPiece->gameObject().setParent(&gameObject());
      fillParent(_chessPiece->gameObject());
      // A new parent changes no field of the rectangle: the drawing is told it moved.
      platform::ui::layout::markDirty();
      _chessPiece->gameObject().setName("ChessPiece");
    } else {
      // Last among the children, so the piece is drawn over the cell's hints.
      _chessPiece->gameObject().setSiblingIndex(gameObject().childCount() - 1);
      // A widget hidden since it came forgets its board.
      _chessPiece->setBoard(_chessBoard);
    }
    _chessPiece->setPiece(piece, true, true);
    return;
  }
  returnToPool(_chessPiece);
  _chessPiece = nullptr;
}

void ChessCellObject::movePieceFrom(tarnlock::Position source, tarnlock::Piece piece, bool animate) {
  ChessGridObject* parentGrid = grid();
  ChessCellObject* from = parentGrid != nullptr ? parentGrid->getCellObject(source) : nullptr;
  if (from == nullptr) return;
  // Position and piece are read before the source is emptied, since setPiece gives its widget back
  // to the pool and the cell then reports an empty piece and a zero position.
  _oldPiecePosition = from->getPiecePosition();
  const tarnlock::Piece sourcePiece = from->getPiece();
  from->setPiece(tarnlock::Piece::empty(), false);
  releaseKilled();
  ChessPieceObject* captured = getChessPieceObject();
  // With the pointer cleared, setPiece below fetches a second widget and leaves the captured one
  // alone, so both can be on the cell during the slide.
  _chessPiece = nullptr;
  // An empty argument means the piece that stood on the source; a non-empty one arrives in its
  // place.
  setPiece(piece.isEmpty() ? sourcePiece : piece, false);
  if (captured != nullptr) {
    captured->gameObject().setName("ChessPieceKilled");
    _chessPieceKilled = captured;
    captured->MarkDead();
    // Under the arriving piece.
    captured->gameObject().setSiblingIndex(0);
  }
  // Without a ratio there is no last update to release the captured widget, so it goes back at
  // once.
  if (_rMovePiece == nullptr) {
    releaseKilled();
    return;
  }
  placeMovingPiece();
  if (animate) {
    _rMovePiece->setValue(0, false, false);
    _rMovePiece->rampValue(0, 1, kMoveSeconds);
  } else {
    _rMovePiece->setValue(1, false, true, kMoveSeconds);
  }
}

void ChessCellObject::forceEndAnimation() {
  // Idle cells are left untouched, which lets the grid call this on all its cells before each
  // change.
  if (_rMovePiece == nullptr || !_rMovePiece->isAnimationRunning()) return;
  _rMovePiece->stopAnimation(true);
  _rMovePiece->setValue(1, false, true);
}

void ChessCellObject::bringPieceToFront() {
  if (ChessPieceObject* widget = getChessPieceObject())
    widget->gameObject().setSiblingIndex(gameObject().childCount() - 1);
}

// The dot is created on first use and then kept. Hiding sets its alpha to 0, so isShowingMoveDot
// stays true afterwards while isMoveDotShown turns false.
void ChessCellObject::setShowMoveDot(bool show, bool alternative) {
  ChessBoardObject* owner = board();
  if (show) {
    if (_moveDot == nullptr) {
      if (owner == nullptr || owner->_moveDotPrefab == nullptr) return;
      _moveDot = &platform::instantiate(*owner->_moveDotPrefab, &gameObject());
      _moveDot->setActive(true);
      fillParent(*_moveDot);
      _moveDot->setName("MoveDot");
    }
    if (auto* dot = _moveDot->getComponent<ChessCellHintObject>()) {
      // These fields are set before setShown, which is the call that writes them into the images.
      dot->_color.a = 1;
      dot->_alternative = alternative;
      dot->setShown(true, false);
      ChessPieceObject* held = getChessPieceObject();
      // An occupied square asks the board for the capture picture, an empty one for the plain dot.
      const bool capture = held != nullptr && !held->getPiece().isEmpty();
      dot->SetSprites(owner->getMoveDotSprite(capture), owner->getCastleMoveDotSprite());
    }
  } else if (_moveDot != nullptr) {
    if (auto* dot = _moveDot->getComponent<ChessCellHintObject>()) dot->setShown(false, false);
  }
  // The piece goes to the front first and a shown dot after it, so the dot ends up over the piece.
  // In the opposite order a capture's dot would lie beneath the piece it marks.
  bringPieceToFront();
  if (show && _moveDot != nullptr) _moveDot->setSiblingIndex(gameObject().childCount() - 1);
}

bool ChessCellObject::isMoveDotShown() const {
  if (_moveDot == nullptr) return false;
  auto* dot = _moveDot->getComponent<ChessCellHintObject>();
  return dot != nullptr && dot->isShown();
}

void ChessCellObject::setShowYellowCellHint(bool show) {
  ChessBoardObject* owner = board();
  if (show) {
    if (_yellowHint != nullptr) {
      // Raised above the other children here, then covered again by the piece at the end of the
      // method, so the highlight lies directly below the piece.
      _yellowHint->setSiblingIndex(gameObject().childCount() - 1);
    } else {
      if (owner == nullptr || owner->_yellowCellHintPrefab == nullptr) return;
      _yellowHint = &platform::instantiate(*owner->_yellowCellHintPrefab, &gameObject());
      _yellowHint->setActive(true);
      fillParent(*_yellowHint);
      _yellowHint->setName("YellowCellHint");
    }
    if (auto* image = _yellowHint->getComponent<platform::ui::Image>()) {
      image->color = {1, 1, 1, 1};
      if (owner != nullptr) image->sprite = owner->getYellowCellHintSprite();
    }
  } else if (_yellowHint != nullptr) {
    // Hidden through its alpha and kept for the next use, which is why isYellowHintShown tests the
    // alpha and not the pointer.
    if (auto* image = _yellowHint->getComponent<platform::ui::Image>()) image->color = {1, 1, 1, 0};
  }
  bringPieceToFront();
}

bool ChessCellObject::isYellowHintShown() const {
  if (_yellowHint == nullptr) return false;
  auto* image = _yellowHint->getComponent<platform::ui::Image>();
  return image != nullptr && image->color.a > 0;
}

// Tested again at each step of a drag, because the piece can be captured or lose its permission to
// move while the finger is down.
bool ChessCellObject::holdsMovableWidget() const {
  ChessPieceObject* widget = getChessPieceObject();
  return widget != nullptr && widget->isPieceMovableByUser() && widget->gameObject().activeInHierarchy();
}

void ChessCellObject::triggerClickAction() {
  // A tap during a drag is dropped, so one gesture is not reported to the board both ways.
  if (_cellOnly || _dragging) return;
  if (ChessBoardObject* owner = board()) owner->touchPosition(getChessPosition(), true);
}

void ChessCellObject::onPointerClick(platform::ui::PointerEventData&) {
  triggerClickAction();
}

void ChessCellObject::onBeginDrag(platform::ui::PointerEventData& event) {
  if (!holdsMovableWidget()) return;
  FpsContext::addFpsContext(this);
  _dragging = true;
  if (_cellOnly) return;
  // The second argument tells the board the phase of the drag: -1 at the start, 0 while moving, 1
  // at the end.
  if (ChessBoardObject* owner = board()) owner->dragPosition(getChessPosition(), -1, event.position);
}

void ChessCellObject::onDrag(platform::ui::PointerEventData& event) {
  if (!_dragging || !holdsMovableWidget() || _cellOnly) return;
  if (ChessBoardObject* owner = board()) owner->dragPosition(getChessPosition(), 0, event.position);
}

void ChessCellObject::onEndDrag(platform::ui::PointerEventData& event) {
  // A drag that onBeginDrag refused, or that onDisabled ended, has nothing to finish here.
  if (!_dragging) return;
  // Cleared even when the dragged piece was taken meanwhile, so the cell takes taps again and gives its
  // frame-rate request back.
  FpsContext::removeFpsContext(this);
  _dragging = false;
  if (_cellOnly || !holdsMovableWidget()) return;
  if (ChessBoardObject* owner = board()) owner->dragPosition(getChessPosition(), 1, event.position);
}
