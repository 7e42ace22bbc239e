/*
 * Finds the grid's cells by their names, keeps them in a table by square, and passes piece, move
 * and hint requests to the cell concerned. The table is built on demand by initIfRequired, which
 * the lookups call first. Moves end in the destination cell, which pulls the piece from the source
 * cell. Drag feedback is handled here as well: a marker image is placed inside the target cell and
 * a circle is laid over that cell on the drag panel.
 */
#include "ChessGame/ChessGridObject.h"

#include <algorithm>
#include <cctype>

#include "ChessGame/ChessCellObject.h"
#include "ChessGame/ChessPieceObject.h"
#include "QmSingleton.h"
#include "Quillmarsh/config/ParameterKey.h"
#include "Quillmarsh/layout/QmGridLayout.h"
#include "Quillmarsh/layout/QmGridLayoutPosition.h"
#include "platform/io/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using platform::GameObject;
using platform::ui::RectTransform;
using tarnlock::Position;

// The cell table is left out because its pointers name the source grid's cells; a copy builds its
// own from its own children.
ChessGridObject::ChessGridObject(const ChessGridObject& other)
    : Clonable(other),
      _dragPanel(other._dragPanel),
      cellAuthorised(other.cellAuthorised),
      cellPreview(other.cellPreview),
      cellForbidden(other.cellForbidden),
      cellCircle(other.cellCircle),
      cellCircleBlack(other.cellCircleBlack),
      cellCircleGreen(other.cellCircleGreen) {}

void ChessGridObject::onCreated() {
  // Position::end() stands for no square, here and as the result of the searches below.
  _playablePosition = Position::end();
}

void ChessGridObject::onDisabled() {
  hideShownHintCells();
}

void ChessGridObject::setBoard(ChessBoardObject* board) {
  // Stored as well as passed on, since a table built later gives _board to the cells it finds.
  _board = board;
  for (ChessCellObject* cell : cells()) cell->setBoard(board);
}

// Once the table holds a cell it is not rebuilt here, so children added or renamed after that are
// not picked up.
void ChessGridObject::initIfRequired() {
  // A grid enabled before its cells were added builds its table when it first finds cells.
  if (_hasTable && _cachedCellsCount > 0) return;
  _hasTable = true;
  _cells = {};
  _cellsList.clear();
  _cellPositionsCache.clear();
  for (GameObject* child : gameObject().children()) {
    const Position square = Position::fromString(child->name());
    auto* cell = child->getComponent<ChessCellObject>();
    // Other children, such as a drag panel, have no square for a name or no cell component and are
    // passed over.
    if (!square.isValid() || cell == nullptr) continue;
    cell->setBoard(_board);
    _cellsList.push_back(cell);
    _cells[square.getY()][square.getX()] = cell;
    // A missing layout position is stored as null, which keeps this list in step with _cellsList:
    // updateCellsOrder reads both with the same index.
    _cellPositionsCache.push_back(child->getComponent<QmGridLayoutPosition>());
  }
  _cachedCellsCount = static_cast<int>(_cellsList.size());
}

ChessCellObject* ChessGridObject::getCellObject(Position square) {
  initIfRequired();
  // An invalid square gives null before it can be used as an index, and callers treat that like a
  // missing cell.
  return square.isValid() ? _cells[square.getY()][square.getX()] : nullptr;
}

GameObject* ChessGridObject::getCellGameObject(Position square) {
  ChessCellObject* cell = getCellObject(square);
  return cell != nullptr ? &cell->gameObject() : nullptr;
}

ChessPieceObject* ChessGridObject::getChessPieceObject(Position square) {
  ChessCellObject* cell = getCellObject(square);
  return cell != nullptr ? cell->getChessPieceObject() : nullptr;
}

Position ChessGridObject::findSelectedPosition() {
  initIfRequired();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      ChessCellObject* cell = _cells[y][x];
      ChessPieceObject* widget = cell != nullptr ? cell->getChessPieceObject() : nullptr;
      if (widget != nullptr && widget->isSelected()) return {x, y};
    }
  }
  return Position::end();
}

// The pointer is converted into each cell's own space, so the test holds when the board is moved
// or scaled.
Position ChessGridObject::getMousePositionCell(platform::ui::Vec2 pointer) {
  initIfRequired();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      ChessCellObject* cell = _cells[y][x];
      if (cell == nullptr) continue;
      const RectTransform& rect = platform::ui::rectOf(cell->gameObject());
      const platform::ui::Vec2 p = rect.worldToLocal(pointer);
      const platform::ui::Rect r = rect.rect();
      // The lower edges count as inside and the upper ones don't, so a point on the border between
      // two cells belongs to one of them. For a cell from 0 to 100, x = 0 hits and x = 100 falls
      // to its neighbour.
      if (p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height) return {x, y};
    }
  }
  return Position::end();
}

bool ChessGridObject::setPiece(tarnlock::Piece piece, Position square) {
  // Running slides are ended before the change, so a captured widget is released and waiting
  // completions see the position their move led to.
  forceEndMoveAnimation();
  ChessCellObject* cell = getCellObject(square);
  if (cell == nullptr) return false;
  cell->setPiece(piece, false);
  return true;
}

void ChessGridObject::clearPieces(bool hardClear) {
  initIfRequired();
  for (ChessCellObject* cell : _cellsList) cell->setPiece(tarnlock::Piece::empty(), hardClear);
}

// Returns false when the destination has no cell, and the completion is then not run.
bool ChessGridObject::setCellMove(std::optional<tarnlock::Piece> piece, Position source, Position destination,
                                  bool animate, bool forceEndAnimation, std::function<void()> completion) {
  ChessCellObject* cell = getCellObject(destination);
  if (cell == nullptr) return false;
  if (forceEndAnimation) forceEndMoveAnimation();
  // Added after the forced end, which would otherwise run it for the earlier move.
  cell->addCompletion(std::move(completion));
  cell->movePieceFrom(source, piece.value_or(tarnlock::Piece::empty()), animate);
  return true;
}

void ChessGridObject::forceEndMoveAnimation() {
  initIfRequired();
  for (ChessCellObject* cell : _cellsList) cell->forceEndAnimation();
}

void ChessGridObject::setShowHint(Position square, bool show, bool alternative) {
  ChessCellObject* cell = getCellObject(square);
  if (cell == nullptr) return;
  cell->setShowMoveDot(show, alternative);
  // Listed on hiding too, and possibly twice. Hiding a dot again changes nothing, so duplicates do
  // no harm.
  _shownHintCells.push_back(cell);
}

void ChessGridObject::hideShownHintCells() {
  for (ChessCellObject* cell : _shownHintCells) cell->setShowMoveDot(false, false);
  _shownHintCells.clear();
}

void ChessGridObject::setShowYellowCellHint(Position square, bool show) {
  if (ChessCellObject* cell = getCellObject(square)) cell->setShowYellowCellHint(show);
}

void ChessGridObject::hideYellowCellHints() {
  initIfRequired();
  for (ChessCellObject* cell : _cellsList) {
    if (cell->isShowingYellowHint()) cell->setShowYellowCellHint(false);
  }
}

bool ChessGridObject::isShowingAnyYellowHint() {
  initIfRequired();
  for (ChessCellObject* cell : _cellsList) {
    if (cell->isShowingYellowHint()) return true;
  }
  return false;
}

void ChessGridObject::updatePlayableStateOfPiece(bool whiteTurn, bool canUserMoveWhitePieces,
                                                 bool canUserMoveBlackPieces) {
  initIfRequired();
  for (ChessCellObject* cell : _cellsList) {
    ChessPieceObject* widget = cell->getChessPieceObject();
    if (widget == nullptr) continue;
    const bool white = widget->getPiece().isWhite();
    // A piece needs both its side's permission and its side's turn. With both permissions given
    // and white to move, white pieces can be moved and black ones can't.
    widget->setPieceMovableByUser(white ? canUserMoveWhitePieces && whiteTurn
                                        : canUserMoveBlackPieces && !whiteTurn);
  }
}

// Puts the cells into sibling order by their layout position, so that child order follows the
// order on screen.
void ChessGridObject::updateCellsOrder() {
  initIfRequired();
  bool reversed = false;
  if (auto* layout = gameObject().getComponent<QmGridLayout>()) reversed = layout->reversedY;
  _orderedCellsCache.fill(nullptr);
  for (size_t i = 0; i < _cellsList.size(); ++i) {
    const QmGridLayoutPosition* position = _cellPositionsCache[i];
    if (position == nullptr) continue;
    // Column 3 of row 2 gives 2 * 8 + 3 = 19. On a reversed grid it becomes 63 - 19 = 44, which
    // turns both rows and columns round.
    const int index = static_cast<int>(position->y * 8 + position->x);
    if (index < 0 || index > 63) continue;
    _orderedCellsCache[static_cast<size_t>(reversed ? 63 - index : index)] = _cellsList[i];
  }
  // Cells keep their places among the grid's other children (the drag panel stays on top).
  size_t firstSlot = gameObject().childCount();
  for (ChessCellObject* cell : _cellsList) firstSlot = std::min(firstSlot, cell->gameObject().siblingIndex());
  size_t n = firstSlot;
  for (ChessCellObject* cell : _orderedCellsCache) {
    if (cell == nullptr) continue;
    // Slots are filled upwards, so a cell still to be placed comes from a higher slot and the move
    // shifts none of those already set. Cells already in place are left alone to spare needless
    // changes.
    if (cell->gameObject().siblingIndex() != n) cell->gameObject().setSiblingIndex(n);
    ++n;
  }
}

// Marks the square a dragged piece is over. Repeated calls for the same square return early unless
// update is set, so the marker is not rebuilt on each pointer move. An invalid square removes the
// old marker and adds none.
void ChessGridObject::showPlayablePosition(std::optional<Position> square, bool canPlayAt, bool isInitialPos,
                                           bool preview, bool update) {
  if (square && *square == _playablePosition && !update) return;
  if (!square) {
    clearShowedCells();
    return;
  }
  _playablePosition = *square;
  clearShowedCells();
  if (!square->isValid()) return;
  // The first matching case wins: a preview comes before a playable square, and the piece's
  // starting square gets no picture where another unplayable one gets the forbidden picture.
  const platform::render::SpritePtr picture = preview        ? cellPreview.get()
                                              : canPlayAt    ? cellAuthorised.get()
                                              : isInitialPos ? nullptr
                                                             : cellForbidden.get();
  GameObject* cell = getCellGameObject(*square);
  if (cell == nullptr) return;
  RectTransform& marker = platform::ui::addWidget(*cell, "image");
  marker.stretchToParent();
  auto& image = marker.gameObject().addComponent<platform::ui::Image>();
  // The marker covers the whole cell, so it must not catch the pointer events meant for the cell.
  image.raycastTarget = false;
  image.sprite = picture;
  image.color = {1, 1, 1, 1};
  // Under the cell's piece.
  marker.gameObject().setSiblingIndex(0);
  _showedCells.push_back(&marker.gameObject());
  showCellCircle(*square, canPlayAt, isInitialPos);
}

void ChessGridObject::clearShowedCells() {
  stopAllRoutines();
  platform::Scene* scene = gameObject().scene();
  for (GameObject* marker : _showedCells) {
    // A marker may already have been destroyed along with its cell, so that is checked before
    // destroying it.
    if (scene != nullptr && scene->runtime() != nullptr && !marker->isDestroyed())
      scene->runtime()->destroyImmediate(*marker);
  }
  _showedCells.clear();
}

void ChessGridObject::clearPlayablePositions() {
  clearShowedCells();
}

platform::render::SpritePtr ChessGridObject::circleSprite() const {
  std::string variant = QmSingleton::GetConfigParam(ParameterKey::drag_circle, "");
  // Lower case makes the setting match however it is written. The cast to unsigned char is needed
  // because tolower is undefined for negative values other than EOF.
  for (char& c : variant) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (variant == "green") return cellCircleGreen.get();
  if (variant == "black") return cellCircleBlack.get();
  return cellCircle.get();
}

// One circle on the drag panel is moved from cell to cell. Its picture is chosen when it is
// created, so a changed setting shows after the circle has been cleared and made again.
void ChessGridObject::showCellCircle(Position square, bool, bool) {
  GameObject* cell = getCellGameObject(square);
  if (cell == nullptr || _dragPanel == nullptr) return;
  GameObject* circle = nullptr;
  for (GameObject* child : _dragPanel->children()) {
    if (child->name() == "imageCircle") circle = child;
  }
  if (circle == nullptr) {
    RectTransform& rect = platform::ui::addWidget(*_dragPanel, "imageCircle");
    rect.stretchToParent();
    auto& image = rect.gameObject().addComponent<platform::ui::Image>();
    image.raycastTarget = false;
    image.color = {1, 1, 1, 1};
    image.sprite = circleSprite();
    circle = &rect.gameObject();
  }
  RectTransform& rect = platform::ui::rectOf(*circle);
  SuperposeBoxframe(platform::ui::rectOf(*cell), rect, {0, 0, 0, 0});
  // The pivot was just set to the centre, so scaling leaves the circle centred on the cell.
  rect.setLocalScale({kCircleScale, kCircleScale});
}

void ChessGridObject::clearCellCircle() {
  if (_dragPanel == nullptr) return;
  platform::Scene* scene = gameObject().scene();
  for (GameObject* child : _dragPanel->children()) {
    if (child->name() == "imageCircle" && scene != nullptr && scene->runtime() != nullptr)
      scene->runtime()->destroyImmediate(*child);
  }
}

// Offsets are left, right, top, bottom in world units, and positive ones shrink the frame. A
// reference from (0, 0) to (100, 100) with {10, 10, 20, 5} gives (10, 5) to (90, 80).
void ChessGridObject::SuperposeBoxframe(const RectTransform& reference, RectTransform& toPlace,
                                        std::array<float, 4> borderOffset) {
  const auto corners = reference.worldCorners();
  const platform::ui::Vec2 lowerLeft = corners[0] + platform::ui::Vec2{borderOffset[0], borderOffset[3]};
  const platform::ui::Vec2 upperRight = corners[2] - platform::ui::Vec2{borderOffset[1], borderOffset[2]};
  RectTransform* parent = toPlace.parentRect();
  if (parent == nullptr) {
    platform::logError("SuperposeBoxframe: the rectangle to place must have a rectangle as its parent");
    return;
  }
  const platform::ui::Vec2 a = parent->worldToLocal(lowerLeft);
  const platform::ui::Vec2 b = parent->worldToLocal(upperRight);
  // With both anchors on one point the size delta is the full size; stretched anchors would add
  // the parent's size to it. The central pivot lets the midpoint of a and b serve as the position.
  toPlace.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  toPlace.setPivot({0.5f, 0.5f});
  toPlace.setSizeDelta(b - a);
  toPlace.setLocalPosition((a + b) * 0.5f);
}
