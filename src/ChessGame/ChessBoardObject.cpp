/*
 * Holds the game position in _chessBoard and drives the widgets that draw it. Taps and drags lead
 * to startUserMove and on to requestMove; engine moves wait in _nextMove until onUpdate sends them
 * there too. requestMove lets the owner decide or calls playAt, which changes the position first
 * and the widgets second. The text fen is also an input: onUpdate loads it when it differs from
 * the position, so code that changes _chessBoard must write fen and _fen as well.
 */
#include "ChessGame/ChessBoardObject.h"

#include <cmath>
#include <exception>

#include "ChessGame/ChessArrowLayout.h"
#include "ChessGame/ChessCellObject.h"
#include "ChessGame/ChessGridObject.h"
#include "ChessGame/ChessPieceObject.h"
#include "ChessGame/ChessPiecesEaten.h"
#include "ChessGame/ChessPiecesTheme.h"
#include "ChessGame/ChessPromotionPanel.h"
#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "QmSingleton.h"
#include "Quillmarsh/layout/QmGridLayout.h"
#include "Quillmarsh/layout/QmGridLayoutPosition.h"
#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "chessapi/KingCheckState.h"
#include "platform/io/Log.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

using tarnlock::Move;
using tarnlock::Piece;
using tarnlock::Position;

namespace {

// A drag by a finger (or with no widget layer to tell): the dragged piece is drawn away from the pointer.
bool draggedByTouch() {
  const platform::ui::UiSystem* ui = platform::ui::UiSystem::current();
  return ui == nullptr || ui->pointerIsTouch();
}

// A letter's place is the index into both sprite arrays: N is 4 and n is 10. Reordering the
// letters means reordering the sprites.
constexpr std::string_view kPieceLetters = "KQRBNPkqrbnp";

platform::ui::GraphicRaycaster* parentReceiver(const platform::GameObject& board) {
  platform::GameObject* parent = board.parent();
  // Only the parent's own: a receiver further up serves the whole screen, not just the board.
  return parent != nullptr ? parent->getComponent<platform::ui::GraphicRaycaster>() : nullptr;
}

}  // namespace

// Copies the links, sprites and theme. The position, the queued move, the callbacks and the list
// of live arrows are not taken over, so the copy does not act on the source's game.
ChessBoardObject::ChessBoardObject(const ChessBoardObject& other)
    : Clonable(other),
      _sprites2D(other._sprites2D),
      _sprites3D(other._sprites3D),
      _star(other._star),
      _gridPieces(other._gridPieces),
      _gridCells(other._gridCells),
      _gridsArrow(other._gridsArrow),
      _clickBlocker(other._clickBlocker),
      _xAxis(other._xAxis),
      _yAxis(other._yAxis),
      _chessPromotionPanel(other._chessPromotionPanel),
      _hintArrow(other._hintArrow),
      _handHint(other._handHint),
      _dragPiece(other._dragPiece),
      _moveDotPrefab(other._moveDotPrefab),
      _yellowCellHintPrefab(other._yellowCellHintPrefab),
      _userHintSprite(other._userHintSprite),
      _engineHintSprite(other._engineHintSprite),
      _legalDotMoveSprite(other._legalDotMoveSprite),
      _castleDotMoveSprite(other._castleDotMoveSprite),
      _previewDotMoveSprite(other._previewDotMoveSprite),
      _captureDotMoveSprite(other._captureDotMoveSprite),
      _chessArrowPrefab(other._chessArrowPrefab),
      chessPiecesEatenTop(other.chessPiecesEatenTop),
      chessPiecesEatenBot(other.chessPiecesEatenBot),
      themeId(other.themeId) {}

// Each link to a scene object that the constructor copies needs its line here; without it the copy
// would go on driving the widgets of its source.
void ChessBoardObject::remapAfterClone(const platform::CloneMap& map) {
  _gridPieces = map.map(_gridPieces);
  _gridCells = map.map(_gridCells);
  _gridsArrow = map.map(_gridsArrow);
  _clickBlocker = map.map(_clickBlocker);
  _xAxis = map.map(_xAxis);
  _yAxis = map.map(_yAxis);
  _chessPromotionPanel = map.map(_chessPromotionPanel);
  _hintArrow = map.map(_hintArrow);
  _handHint = map.map(_handHint);
  _dragPiece = map.map(_dragPiece);
  _moveDotPrefab = map.map(_moveDotPrefab);
  _yellowCellHintPrefab = map.map(_yellowCellHintPrefab);
  _chessArrowPrefab = map.map(_chessArrowPrefab);
  chessPiecesEatenTop = map.map(chessPiecesEatenTop);
  chessPiecesEatenBot = map.map(chessPiecesEatenBot);
}

// Gives the grids and the dragged piece their way back to this board. It may run repeatedly, and
// links not yet set are skipped.
void ChessBoardObject::handDown() {
  for (ChessGridObject* grid : {_gridPieces, _gridCells, _gridsArrow})
    if (grid != nullptr) grid->setBoard(this);
  if (_dragPiece != nullptr) _dragPiece->setBoard(this);
}

void ChessBoardObject::onCreated() {
  Activatable::onCreated();
  handDown();
  _chessBoard = tarnlock::ChessBoard();
  // Both texts start equal, so onUpdate loads nothing until fen is given another text.
  _fen = fen = _chessBoard.toFenString();
  _promotionPiece = Piece::empty();
  _showPiecesMoves = QmPlayerPrefs::getShowingPieceMove();
}

// The builder sets the grids after the board is created: they learn their board once it starts too.
void ChessBoardObject::onStarted() {
  Activatable::onStarted();
  handDown();
}

void ChessBoardObject::onEnabled() {
  _promotionPiece = Piece::empty();
  _showMovablePieces = QmPlayerPrefs::getHighlightingPiecesWithMoves();
}

void ChessBoardObject::Activate() {
  Activatable::Activate();
  // The parent's receiver follows the active state, so the pointer does not reach the board
  // through it while the board is inactive.
  if (auto* receiver = parentReceiver(gameObject())) receiver->setEnabled(true);
}

void ChessBoardObject::Deactivate() {
  Activatable::Deactivate();
  if (auto* receiver = parentReceiver(gameObject())) receiver->setEnabled(false);
}

void ChessBoardObject::onUpdate() {
  if (!IsActive()) return;
  _fen = _chessBoard.toFenString();
  // This comes before the queued move because setFen clears the queue: a move waiting for the old
  // position is not tried on the new one. An empty fen is ignored.
  if (fen != _fen && !fen.empty()) setFen(fen);
  if (_nextMove.isValid()) {
    const Move move = _nextMove;
    // Emptied before the request, so that a move queued by a handler during requestMove is not
    // wiped afterwards.
    _nextMove = Move();
    // The position may have changed since the move was queued (an undo, a new game).
    const Piece mover = _chessBoard.get(move.getSrc());
    if (!mover.isEmpty() && mover.isWhite() == _chessBoard.isWhiteTurn() &&
        _chessBoard.canPlayAt(move.getSrc(), move.getDest())) {
      requestMove(move, true, true);
    } else {
      platform::logWarning("Board: the queued computer move " + move.toEngineString() + " is not legal on " +
                           _fen + "; dropped");
    }
  }
  if (QmSceneManager::isCurrentSceneSettingsMenu()) followSettings();
}

// The two settings can change only on the settings screen, where the board still shows behind it.
void ChessBoardObject::followSettings() {
  const bool movable = QmPlayerPrefs::getHighlightingPiecesWithMoves();
  if (movable != _showMovablePieces) {
    _showMovablePieces = movable;
    setShowMovablePieces(movable);
    // Position::end() stands for no square, so this call just removes the dots.
    if (!movable) showCellsLegalMovesPreview(Position::end());
  }
  const bool moves = QmPlayerPrefs::getShowingPieceMove();
  if (moves != _showPiecesMoves) {
    _showPiecesMoves = moves;
    // With the setting switched on, the dots of the piece already selected appear at once, without
    // another tap.
    showCellsLegalMovesPreview(moves && _gridPieces != nullptr ? _gridPieces->findSelectedPosition()
                                                               : Position::end());
  }
}

// ---- Loading and drawing

void ChessBoardObject::setFen(const std::string& text) {
  // Counted even if the text is then refused. An animated move remembers the count from its start
  // and is not reported through onPlayAt once the number has changed.
  ++numSetFens;
  _nextMove = Move();
  if (!_chessBoard.setFen(tarnlock::Fen(text))) {
    // Refused once: the text is replaced by the position kept, so the next frame does not load it again.
    platform::logWarning("Board: refused the position '" + text + "'");
    _fen = fen = _chessBoard.toFenString();
    return;
  }
  // The board's own spelling replaces the text given. Otherwise a text that means the same but is
  // written differently would differ from _fen and be loaded again on each update.
  _fen = fen = _chessBoard.toFenString();
  hideIndicators();
  redraw();
  updatePlayableStateOfPiece();
  reorderCells();
  // Comes last because hideIndicators has removed the marks. They return just for a side the user
  // may move, and setShowMovablePieces still checks the player's setting.
  if (hasPermission(_chessBoard.isWhiteTurn())) setShowMovablePieces(true);
}

// Clears the hints of the old position. The final call deselects the piece widgets as well, so the
// user's selection is lost here too.
void ChessBoardObject::hideIndicators() {
  if (_gridCells != nullptr) {
    _gridCells->clearPlayablePositions();
    _gridCells->clearCellCircle();
  }
  if (_gridPieces != nullptr) _gridPieces->hideShownHintCells();
  if (_gridCells != nullptr) _gridCells->hideYellowCellHints();
  hideHintArrows();
  hideHintHand();
  setShowMovablePieces(false);
}

void ChessBoardObject::redraw() {
  if (_gridPieces == nullptr) return;
  for (int y = 0; y < 8; ++y) {
    // Empty squares are written as well, which removes pieces left over from the position before.
    for (int x = 0; x < 8; ++x) _gridPieces->setPiece(_chessBoard.get(x, y), {x, y});
  }
}

void ChessBoardObject::reorderCells() {
  if (_gridCells != nullptr) _gridCells->updateCellsOrder();
  if (_gridPieces != nullptr) _gridPieces->updateCellsOrder();
}

// This and setPiece change the drawing alone: _chessBoard and fen stay as they are, and the next
// redraw paints the position over it.
void ChessBoardObject::clearPieces() {
  if (_gridPieces != nullptr) _gridPieces->clearPieces(false);
}

void ChessBoardObject::setPiece(Piece piece, Position square) {
  if (_gridPieces != nullptr) _gridPieces->setPiece(piece, square);
}

void ChessBoardObject::Init() {
  layOutFrozenGrids();
  if (_dragPiece != nullptr) _dragPiece->gameObject().setActive(false);
  handDown();
}

// Switches the axis and grid layouts on for one immediate rebuild and then off again. After that
// the cells stay where they were put, and a new arrangement has to be asked for, as flipBoard does
// through resized.
void ChessBoardObject::layOutFrozenGrids() {
  std::vector<platform::ui::LayoutGroup*> layouts;
  for (platform::ui::LayoutGroup* layout :
       std::initializer_list<platform::ui::LayoutGroup*>{_xAxis, _yAxis}) {
    if (layout != nullptr) layouts.push_back(layout);
  }
  for (ChessGridObject* grid : {_gridCells, _gridPieces}) {
    if (grid != nullptr) {
      if (auto* layout = grid->gameObject().getComponent<QmGridLayout>()) layouts.push_back(layout);
    }
  }
  for (auto* layout : layouts) layout->setEnabled(true);
  platform::ui::layout::rebuildImmediate(platform::ui::rectOf(gameObject()));
  for (auto* layout : layouts) layout->setEnabled(false);
}

// ---- Moves

tarnlock::Move ChessBoardObject::getMoveFromEngineString(const std::string& text) const {
  return _chessBoard.getMoveFromEngineString(text);
}

std::optional<tarnlock::Move> ChessBoardObject::getRandomMove() const {
  const std::vector<Move> moves = _chessBoard.getLegalMoves();
  // A finished game may have no legal move, and a random pick needs at least one entry.
  if (moves.empty()) return std::nullopt;
  return Utils::getRandomValue(moves);
}

void ChessBoardObject::setWhiteTurn(bool white) {
  _chessBoard.setWhiteTurn(white);
  // If fen kept the old text, the next onUpdate would see a difference, load it and undo the
  // change of turn.
  _fen = fen = _chessBoard.toFenString();
}

// Queues the move instead of playing it; onUpdate plays it once the board is active, so
// onEngineMoveMade fires before the position changes. A second call before that update replaces
// the first move. Text that gives no valid move is logged with the position and ends in a
// std::runtime_error, which the caller has to expect.
void ChessBoardObject::enginePlayAt(const std::string& engineMove, int level) {
  const Move move = getMoveFromEngineString(engineMove);
  if (!move.isValid()) {
    QmSingleton::addLog("unvalid move engine, move : '" + engineMove + "'fen : '" + fen + "' numSetFens " +
                        std::to_string(numSetFens) + " sablecrest " +
                        (QmPlayerPrefs::useSablecrestLevels() ? "true" : "false") + " difficulty " +
                        std::to_string(level));
    QmSingleton::sendLog();
    throw std::runtime_error("unvalid move engine");
  }
  _nextMove = move;
  if (onEngineMoveMade) onEngineMoveMade();
}

void ChessBoardObject::playUserMove(Position source, Position destination, bool highlight, bool animate) {
  Move move = _chessBoard.getMove(source, destination, _promotionPiece, false);
  // A dragged piece is already where the user dropped it, so a move without animation is recorded
  // as dragged.
  move.wasDragged = !animate;
  if (_gridPieces != nullptr) _gridPieces->hideShownHintCells();
  // Runs over a copy of the list, so a handler may add or remove handlers without breaking the
  // loop.
  for (const auto& handler : std::vector<std::function<void()>>(onPlayerMoveMade)) {
    if (handler) handler();
  }
  requestMove(move, highlight, animate);
}

// User moves and queued engine moves both pass here. With onMoveRequest set, the board changes
// nothing itself and the move takes effect when the owner calls playAt; without it the board plays
// the move at once and notifies.
void ChessBoardObject::requestMove(const Move& move, bool highlight, bool animate) {
  if (onMoveRequest)
    onMoveRequest(move, highlight, animate);
  else
    playAt(move, highlight, true, animate);
}

void ChessBoardObject::playAt(const Move& played, bool highlight, bool notify, bool animate) {
  // A copy of a move drops its dragged flag; the one handed to the owner keeps it.
  Move move = played;
  move.wasDragged = played.wasDragged;
  // IsUserTurn is false while this is false, so the user cannot start another move during the
  // animation.
  _hasMoveFullyFinished = !animate;
  // Taken before the position changes; both notifications hand it on as the position the move was
  // played from.
  const tarnlock::Fen before = _chessBoard.getFen();
  if (isDragging() && !move.getKilled().isEmpty()) {
    // In passing, the captured pawn is not on the destination square: a pawn going from e5 to d6
    // takes the one on d5. If the captured piece is the one being dragged, the drag ends here, as
    // its piece no longer exists.
    const Position captured = move.isTypeInPassing() ? move.getInPassingKilledPosition() : move.getDest();
    if (captured == _dragPiecePosition) {
      _dragPiece->gameObject().setActive(false);
      _dragPiecePosition = Position::end();
      if (_gridPieces != nullptr) _gridPieces->hideShownHintCells();
      if (_gridCells != nullptr) _gridCells->clearCellCircle();
    }
  }
  _chessBoard.playAt(move, false);
  // Sent when the position has changed but the widgets have not moved yet; onPlayAt follows once
  // they have arrived.
  if (notify && onPlayAtStarted) onPlayAtStarted(move, before);
  _fen = fen = _chessBoard.toFenString();
  if (animate) {
    // A new position cut short the animation: the move belongs to the position left and is not reported.
    updateFromMove(move, true, [this, move, before, notify, setFens = numSetFens] {
      // Set even when a new position cut the move short; otherwise the board would go on refusing
      // user moves.
      _hasMoveFullyFinished = true;
      if (notify && onPlayAt && setFens == numSetFens) onPlayAt(move, before);
      if (_gridCells != nullptr) _gridCells->clearPlayablePositions();
    });
    // Must follow updateFromMove, which begins by removing the yellow hints.
    if (highlight) setHighlighMove(move);
    return;
  }
  _hasMoveFullyFinished = true;
  updateFromMove(move, false, nullptr);
  if (notify && onPlayAt) onPlayAt(move, before);
  if (_gridCells != nullptr) _gridCells->clearPlayablePositions();
  if (highlight) setHighlighMove(move);
}

// Moves the widgets for a move that _chessBoard has already made; turn, check marks and movable
// pieces are read from the new position. The completion runs for animated moves only, so playAt
// does that work itself in the other case.
void ChessBoardObject::updateFromMove(const Move& move, bool animate, std::function<void()> completion) {
  if (_gridCells != nullptr) _gridCells->hideYellowCellHints();
  hideHintArrows();
  hideHintHand();
  reorderCells();
  if (_gridPieces != nullptr) {
    if (move.isTypeInPassing()) _gridPieces->setPiece(Piece::empty(), move.getInPassingKilledPosition());
    if (move.isTypeCastle()) {
      const int row = move.getDest().getY();
      const bool isShort = move.isTypeShortCastle();
      const Piece rook = Piece::Rook().withColor(move.getPiece().isWhite());
      // The rook goes from column 7 to 5 for short castling and from 0 to 3 for long, on the
      // king's row. It gets no completion, so the king's move below is the one that reports the
      // end.
      _gridPieces->setCellMove(rook, {isShort ? 7 : 0, row}, {isShort ? 5 : 3, row}, animate, true, nullptr);
    }
    // A promoting pawn arrives as the piece it has become.
    const Piece arriving = move.isTypePromotion() ? move.getPromotedPiece() : move.getPiece();
    std::function<void()> finished;
    if (animate) {
      finished = [this, completion] {
        // Runs first because its handlers may change the position; the check marks and movable
        // pieces after it are then read from the current one.
        if (completion) completion();
        updateCheckStatePanel(true);
        if (hasPermission(_chessBoard.isWhiteTurn())) setShowMovablePieces(true);
      };
    }
    _gridPieces->setCellMove(arriving, move.getSrc(), move.getDest(), animate, !move.isTypeCastle(),
                             std::move(finished));
  }
  updatePlayableStateOfPiece();
  // Old marks go first, or a king that has just left check would keep its mark.
  resetCheckMarks();
  // With the setting on, the king alone is marked now, and the completion of an animated move adds
  // the attackers.
  updateCheckStatePanel(!QmPlayerPrefs::attackingPieceCheckStateAfterAnimation());
  if (!animate && hasPermission(_chessBoard.isWhiteTurn())) setShowMovablePieces(true);
}

// ---- Input

bool ChessBoardObject::IsUserTurn() const {
  // The turn passes as soon as a move starts, so the second test is what keeps the user from
  // answering while the pieces are still moving.
  return hasPermission(_chessBoard.isWhiteTurn()) && _hasMoveFullyFinished;
}

bool ChessBoardObject::isDragging() const {
  return _dragPiece != nullptr && _dragPiece->gameObject().activeSelf() && _dragPiecePosition.isValid();
}

void ChessBoardObject::refuse(ChessPieceObject* widget, bool failSound) {
  AudioManager::playSound(*this, failSound ? AudioManager::Sound::fail : AudioManager::Sound::movePiece);
  if (widget != nullptr) widget->ShakePiece();
}

void ChessBoardObject::startUserMove(Position source, Position destination, bool animate) {
  const bool white = _chessBoard.isWhiteTurn();
  // The user has not chosen a piece yet, so a queen is assumed to find out whether the move
  // promotes. Without a promotion panel the queen is what gets played.
  const Piece queen = Piece::Queen().withColor(white);
  const Move move = _chessBoard.getMove(source, destination, queen, false);
  const bool moverWhite = move.getPiece().isWhite();
  if (moverWhite != white || !hasPermission(moverWhite)) return;
  if (move.isTypePromotion()) {
    _promotionPiece = queen;
    if (_chessPromotionPanel != nullptr) {
      // The callback keeps the squares and the side to move, because the choice comes later.
      // Nothing is played until it runs.
      _chessPromotionPanel->onOk = [this, source, destination, white] {
        // The position may have moved on while the chooser was open.
        if (!IsUserTurn() || _chessBoard.isWhiteTurn() != white ||
            !_chessBoard.canPlayAt(source, destination)) {
          platform::logWarning("Board: the promotion " + source.toString() + destination.toString() +
                               " is no longer legal; dropped");
          _promotionPiece = Piece::empty();
          return;
        }
        _promotionPiece = _chessPromotionPanel->getPromotedPiece();
        // Animated even if the pawn was dragged: the end of the drag showed it on its source
        // square again while the chooser was open.
        playUserMove(source, destination, QmPlayerPrefs::showPlayerLastMove(), true);
      };
      _chessPromotionPanel->showPromotionPanel(white);
      return;
    }
  }
  if (ChessPieceObject* widget = getChessPieceObject(source)) widget->setSelected(false, false, false);
  playUserMove(source, destination, QmPlayerPrefs::showPlayerLastMove(), animate);
}

// Decides what a tap on p means, given the square s selected before. A legal move from s to p is
// played or refused, a piece on another square takes over the preview, and a second tap on s
// clears the selection. With nothing selected, a piece on p shows its moves. dragPosition uses the
// same path, with Position::end() to drop a selection.
void ChessBoardObject::touchPosition(Position p, bool hideHandHint) {
  if (onTouchPosition) onTouchPosition(p);
  if (hideHandHint && isShowingHintHand()) hideHintHand();
  if (_hintArrow != nullptr && _hintArrow->isShowingArrow()) hideHintArrows();
  if (_gridPieces == nullptr) return;
  // Has to be read before setShowMovablePieces(false) below, which deselects the widgets.
  const Position s = _gridPieces->findSelectedPosition();
  ChessPieceObject* w = getChessPieceObject(s);
  const bool wasSelected = w != nullptr && w->isSelected();
  const Piece x = _chessBoard.get(p);
  if (!x.isEmpty()) {
    setShowMovablePieces(false);
    // Puts back the selection that the line above removed along with the movable marks.
    if (wasSelected) w->setSelected(true, false, false);
  }
  if (s.isValid() && s != p) {
    if (_chessBoard.canPlayAt(s, p)) {
      if (IsUserTurn()) {
        startUserMove(s, p, true);
      } else {
        // The move itself is legal but the user may not play now, so the piece shakes with the
        // move sound and not the fail sound.
        refuse(w, false);
      }
      return;
    }
    ChessPieceObject* y = getChessPieceObject(p);
    if (y != nullptr) {
      if (w != nullptr && w->isSelected()) w->setSelected(false, false, false);
      if (y->getPiece().isWhite() == _canUserMoveWhitePieces) y->setSelected(true, false, false);
      if (!y->getPiece().isEmpty()) showCellsLegalMovesPreview(p);
      return;
    }
    showCellsLegalMovesPreview(Position::end());
    if (w != nullptr) w->setSelected(false, false, false);
    if (!IsUserTurn()) refuse(w, true);
    return;
  }
  if (s.isValid() && s == p) {
    showCellsLegalMovesPreview(Position::end());
    if (w != nullptr) w->setSelected(false, false, false);
    return;
  }
  ChessPieceObject* y = getChessPieceObject(p);
  if (x.isEmpty() || y == nullptr) return;
  showCellsLegalMovesPreview(p);
  if (y->getPiece().isWhite() == _canUserMoveWhitePieces) y->setSelected(true, false, false);
}

void ChessBoardObject::showDragFeedback(Position source, platform::ui::Vec2 pointer, bool update) {
  if (_gridCells == nullptr) return;
  // Off the board this is not a valid square; it is handed on as no position, and the move counts
  // as impossible.
  const Position d = _gridCells->getMousePositionCell(pointer);
  const bool possible = source.isValid() && d.isValid() && _chessBoard.canPlayAt(source, d);
  _gridCells->showPlayablePosition(d.isValid() ? std::optional<Position>(d) : std::nullopt, possible,
                                   d == source, !IsUserTurn(), update);
}

// One drag in three stages, told apart by state: negative starts it, zero follows the pointer and
// positive drops the piece. The piece's own widget is hidden meanwhile and _dragPiece is drawn in
// its place.
void ChessBoardObject::dragPosition(Position s, int state, platform::ui::Vec2 pointer) {
  // Kept so that UpdateSelectedPiecesLegalMovesHint can redraw the feedback without a new pointer
  // event.
  _lastPointer = pointer;
  ChessPieceObject* v = getChessPieceObject(s);
  if (v == nullptr || _dragPiece == nullptr || _gridCells == nullptr) return;
  if (state < 0) {
    _gridCells->clearPlayablePositions();
    v->setHidePiece(true);
    _dragPiece->gameObject().setActive(true);
    _dragPiece->Show();
    // A hidden widget forgets its board.
    _dragPiece->setBoard(this);
    _dragPiece->setPiece(_chessBoard.get(s), true, false);
    _dragPiecePosition = s;
    if (platform::GameObject* cell = _gridCells->getCellGameObject(s)) {
      auto& rect = platform::ui::rectOf(_dragPiece->gameObject());
      ChessGridObject::SuperposeBoxframe(platform::ui::rectOf(*cell), rect, {0, 0, 0, 0});
    }
    _dragPiece->setHidePiece(false);
    _dragPiece->triggerPieceScaleUpAnimation();
    // Touching a selected square would deselect it, so the old selection is dropped first; the
    // next touch then selects the piece and shows its moves.
    if (v->isSelected()) touchPosition(Position::end(), true);
    touchPosition(s, true);
    return;
  }
  if (state == 0) {
    // A finger hides what it drags, so the piece goes above it; the mouse's pointer shows the piece under
    // it.
    platform::ui::Vec2 offset{0, 0};
    if (draggedByTouch()) {
      offset = {0, 0.3f};
      if (QmPlayerPrefs::isOffsetEnabled()) {
        const auto o = QmPlayerPrefs::getPieceDragOffsetFromMouse(dbgDragOffset.x, dbgDragOffset.y);
        offset = {o.x, o.y};
      }
    }
    // The offset is a share of the piece's size, so it grows with the board: 0.3 on a piece 100
    // high lifts it by 30.
    const platform::ui::Rect bounds = platform::ui::rectOf(v->gameObject()).worldBounds();
    platform::ui::rectOf(_dragPiece->gameObject())
        .setWorldPosition(pointer + platform::ui::Vec2{offset.x * bounds.width, offset.y * bounds.height});
    showDragFeedback(s, pointer, false);
    return;
  }
  const Position d = _gridCells->getMousePositionCell(pointer);
  // The drag state is cleared before any move starts, so isDragging is already false when playAt
  // looks for a captured piece in the user's hand.
  _gridCells->clearCellCircle();
  _gridCells->clearPlayablePositions();
  _dragPiece->setHidePiece(true);
  _dragPiece->gameObject().setActive(false);
  _dragPiecePosition = Position::end();
  v->setHidePiece(false);
  if (d.isValid()) {
    // Dropped where it came from: the selection made at the start stays, and the user can finish
    // the move by tapping a destination.
    if (d == s) return;
    if (_chessBoard.canPlayAt(s, d)) {
      // Outside the user's turn a legal drop does nothing more, and the piece is simply shown on
      // its source square again.
      if (IsUserTurn()) startUserMove(s, d, false);
      return;
    }
  }
  // An impossible destination or a drop off the board ends with the selection cleared.
  touchPosition(Position::end(), true);
}

// ---- Dots, highlights, marks

void ChessBoardObject::showCellsLegalMovesPreview(Position p) {
  if (_gridPieces == nullptr) return;
  _gridPieces->hideShownHintCells();
  if (!p.isValid()) return;
  // Outside the user's turn a preview list is used, so a piece's moves can be looked at while the
  // opponent is to play.
  const std::vector<Position> destinations =
      IsUserTurn() ? _chessBoard.getLegalMovesAt(p)
                   : _chessBoard.getLegalMovesAtPreview(p, _canUserMoveWhitePieces);
  const bool king = _chessBoard.get(p).isKing();
  for (const Position& d : destinations) {
    // A king moves two columns only when castling, for example from 4 to 6, so that distance
    // selects the castling hint.
    _gridPieces->setShowHint(d, true, king && std::abs(d.getX() - p.getX()) == 2);
  }
}

// Draws the dots and the drag feedback again from the current state. Both depend on IsUserTurn, so
// they go stale when the turn changes under a selected or dragged piece.
void ChessBoardObject::UpdateSelectedPiecesLegalMovesHint() {
  if (_gridPieces == nullptr) return;
  const Position s = _gridPieces->findSelectedPosition();
  ChessPieceObject* w = getChessPieceObject(s);
  _gridPieces->hideShownHintCells();
  if (isDragging() && _gridCells != nullptr && _gridCells->getMousePositionCell(_lastPointer).isValid())
    showDragFeedback(s, _lastPointer, true);
  if (w != nullptr && !w->getPiece().isEmpty()) showCellsLegalMovesPreview(s);
}

// Showing and hiding are not mirror images. Showing marks the pieces of the side to move that have
// a legal move; hiding deselects the widgets of the whole grid, the user's selection included.
// With canDisplayMovablePieces false, a request to show also hides, whereas with the player's
// setting off it leaves things as they are.
void ChessBoardObject::setShowMovablePieces(bool show) {
  if (_gridPieces == nullptr) return;
  if (show && canDisplayMovablePieces) {
    if (!_showMovablePieces) return;
    const bool white = _chessBoard.isWhiteTurn();
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const Piece piece = _chessBoard.get(x, y);
        if (piece.isEmpty() || piece.isWhite() != white) continue;
        if (_chessBoard.getLegalMovesAt({x, y}).empty()) continue;
        if (ChessPieceObject* widget = getChessPieceObject({x, y})) widget->setSelected(true, false, true);
      }
    }
    return;
  }
  for (ChessCellObject* cell : _gridPieces->cells()) {
    if (ChessPieceObject* widget = cell->getChessPieceObject()) widget->setSelected(false, false, false);
  }
}

void ChessBoardObject::updatePlayableStateOfPiece() {
  if (_gridPieces != nullptr)
    _gridPieces->updatePlayableStateOfPiece(_canUserMoveWhitePieces, _canUserMoveWhitePieces,
                                            _canUserMoveBlackPieces);
  const std::string current = _chessBoard.toFenString();
  if (chessPiecesEatenTop != nullptr) {
    // The panels take opposite values: unflipped, the top one has whitePrisoners false and the
    // bottom one true. Flag and position are set before the update call.
    chessPiecesEatenTop->whitePrisoners = _isFlipped;
    chessPiecesEatenTop->currentFen = current;
    chessPiecesEatenTop->updateChessPiecesEaten();
  }
  if (chessPiecesEatenBot != nullptr) {
    chessPiecesEatenBot->whitePrisoners = !_isFlipped;
    chessPiecesEatenBot->currentFen = current;
    chessPiecesEatenBot->updateChessPiecesEaten();
  }
}

void ChessBoardObject::resetCheckMarks() {
  for (ChessPieceObject* widget : getChessPieceObjects()) widget->resetChecked();
}

void ChessBoardObject::updateCheckStatePanel(bool withAttackers) {
  // Marks are decoration, so a failure here is logged and sent but does not interrupt the move
  // being shown.
  try {
    const tarnlock::KingCheckState state = _chessBoard.getKingCheckState();
    const bool white = _chessBoard.isWhiteTurn();
    const Position king = _chessBoard.findPiece(Piece::King().withColor(white));
    ChessPieceObject* kingWidget = getChessPieceObject(king);
    const bool check = tarnlock::KingCheckStatsUtils::IsChecked(state);
    const bool mate = tarnlock::KingCheckStatsUtils::IsCheckedMate(state);
    if (!check && !mate) return;
    auto mark = [check](ChessPieceObject* widget) {
      if (widget == nullptr) return;
      if (check) {
        widget->setChecked();
      } else {
        widget->setCheckedMate();
      }
    };
    mark(kingWidget);
    if (!withAttackers) return;
    // The second argument names the attacking side: -1 when the white king is attacked, 1 when the
    // black one is.
    for (const Move& attack : _chessBoard.getLegalMovesAttacking(king, white ? -1 : 1))
      mark(getChessPieceObject(attack.getSrc()));
  } catch (const std::exception&) {
    QmSingleton::addLog("ERROR ChessBoardObject::updateCheckStatePanel()");
    QmSingleton::sendLog();
  }
}

void ChessBoardObject::setHighlighMove(const Move& move) {
  if (_gridCells == nullptr) return;
  _gridCells->setShowYellowCellHint(move.getSrc(), true);
  _gridCells->setShowYellowCellHint(move.getDest(), true);
}

void ChessBoardObject::setHighlightPosition(Position square) {
  if (_gridCells != nullptr) _gridCells->setShowYellowCellHint(square, true);
}

void ChessBoardObject::clearHighlightedPositions() {
  if (_gridCells != nullptr) _gridCells->hideYellowCellHints();
}

bool ChessBoardObject::hasHighlightedPositions() const {
  return _gridCells != nullptr && _gridCells->isShowingAnyYellowHint();
}

ChessPieceObject* ChessBoardObject::getChessPieceObject(Position square) const {
  return _gridPieces != nullptr ? _gridPieces->getChessPieceObject(square) : nullptr;
}

std::vector<ChessPieceObject*> ChessBoardObject::getChessPieceObjects() const {
  std::vector<ChessPieceObject*> widgets;
  // Walks the pieces of the position and not the grid, so widgets on empty squares are left out.
  for (const auto& [square, piece] : _chessBoard.getPieces()) {
    if (ChessPieceObject* widget = getChessPieceObject(square)) widgets.push_back(widget);
  }
  return widgets;
}

// Stores the right for one colour and leaves the other alone. The piece widgets hear of it at the
// next updatePlayableStateOfPiece.
void ChessBoardObject::setUserMovePieceFromBoard(bool white, bool allowed) {
  (white ? _canUserMoveWhitePieces : _canUserMoveBlackPieces) = allowed;
}

bool ChessBoardObject::canUserMovePieceFromBoard(bool white) const {
  return hasPermission(white);
}

// ---- Arrows and hand

void ChessBoardObject::showHintArrow(Position source, Position destination, bool red) {
  const bool valid = source.isValid() && destination.isValid();
  // Without an arrow grid there is a single arrow that is moved about, and red has no effect. With
  // one, each valid call adds a new arrow, and they pile up until hideHintArrows.
  if (_gridsArrow == nullptr) {
    if (_hintArrow == nullptr) return;
    _hintArrow->setShowingArrow(valid);
    if (!valid) return;
    _hintArrow->srcStr = source.toString();
    _hintArrow->destStr = destination.toString();
    _hintArrow->resized();
    return;
  }
  if (!valid || _chessArrowPrefab == nullptr) return;
  platform::GameObject& copy = platform::instantiate(*_chessArrowPrefab, &_gridsArrow->gameObject());
  copy.setActive(true);
  auto* arrow = copy.getComponent<ChessArrowLayout>();
  if (arrow == nullptr) return;
  arrow->setShowingArrow(true);
  arrow->srcStr = source.toString();
  arrow->destStr = destination.toString();
  arrow->redArrow = red;
  // Needed after the squares and colour are set, because the layout reads them and the copy still
  // carried the prefab's values before.
  arrow->resized();
  _chessArrows.push_back(arrow);
}

void ChessBoardObject::hideHintArrows() {
  if (_gridsArrow == nullptr) {
    if (_hintArrow != nullptr) _hintArrow->setShowingArrow(false);
    return;
  }
  platform::Scene* scene = gameObject().scene();
  for (ChessArrowLayout* arrow : _chessArrows) {
    // An arrow may already have been destroyed elsewhere, so it is checked first; the list is
    // emptied in any case, leaving no stale pointers.
    if (scene != nullptr && scene->runtime() != nullptr && !arrow->gameObject().isDestroyed())
      scene->runtime()->destroyImmediate(arrow->gameObject());
  }
  _chessArrows.clear();
}

bool ChessBoardObject::isShowingHintArrow() const {
  if (_gridsArrow != nullptr) return !_chessArrows.empty();
  return _hintArrow != nullptr && _hintArrow->isShowingArrow();
}

void ChessBoardObject::showHintHand(ChessHandHint::Type type, Position source, Position destination) {
  if (_handHint == nullptr) return;
  // The hand is not shown during a drag, when the user is already making a move.
  if (source.isValid() && destination.isValid() && !isDragging()) {
    _handHint->setShownType(type, source.toString(), destination.toString());
  } else {
    _handHint->gameObject().setActive(false);
  }
}

void ChessBoardObject::hideHintHand() {
  if (_handHint == nullptr) return;
  // isShowingHintHand asks for the type and not for the object's active state, so the type has to
  // be reset too.
  _handHint->setShownType(ChessHandHint::Type::hidden, {}, {});
  _handHint->gameObject().setActive(false);
}

bool ChessBoardObject::isShowingHintHand() const {
  return _handHint != nullptr && _handHint->shownType() != ChessHandHint::Type::hidden;
}

void ChessBoardObject::setClickBlocker(bool block) {
  if (_clickBlocker != nullptr) _clickBlocker->setActive(block);
}

// ---- Flip

void ChessBoardObject::flipBoard(bool whiteAtBottom) {
  // Stored before the checks, so the side panels still get the right orientation when a grid or an
  // axis is missing.
  _isFlipped = !whiteAtBottom;
  if (_gridCells == nullptr || _gridPieces == nullptr || _xAxis == nullptr || _yAxis == nullptr) return;
  auto* cells = _gridCells->gameObject().getComponent<QmGridLayout>();
  auto* pieces = _gridPieces->gameObject().getComponent<QmGridLayout>();
  if (cells == nullptr || pieces == nullptr) return;
  auto colourLabels = [](QmGridLayout& axis, bool whiteWhenEven) {
    for (size_t i = 0; i < axis.gameObject().childCount(); ++i) {
      auto* label = axis.gameObject().child(i).getComponent<platform::ui::Text>();
      if (label == nullptr) continue;
      // Colours alternate along an axis, and the y axis gets the opposite start. With White at the
      // bottom, label 0 is white on the x axis and black on the y axis.
      const bool white = ((i % 2) == 0) == whiteWhenEven;
      label->color = white ? platform::ui::Color{1, 1, 1, 1} : platform::ui::Color{0, 0, 0, 1};
    }
  };
  colourLabels(*_xAxis, whiteAtBottom);
  colourLabels(*_yAxis, !whiteAtBottom);
  std::vector<QmGridLayout*> layouts{cells, pieces, _xAxis, _yAxis};
  // The arrows and the hand read their grid's reversal, so their grids turn with the board.
  if (_gridsArrow != nullptr) {
    if (auto* arrows = _gridsArrow->gameObject().getComponent<QmGridLayout>()) layouts.push_back(arrows);
  }
  if (_handHint != nullptr && _handHint->gridLayout != nullptr) layouts.push_back(_handHint->gridLayout);
  for (QmGridLayout* layout : layouts) {
    layout->reversedX = _isFlipped;
    layout->reversedY = _isFlipped;
    layout->resized();
  }
  // The arrows come after the loop, since their angle and corner depend on the reversal just
  // written to the grid.
  for (ChessArrowLayout* arrow : _chessArrows) arrow->resized();
  if (_hintArrow != nullptr) _hintArrow->resized();
  reorderCells();
}

// ---- Pictures

ChessPiecesTheme* ChessBoardObject::theme() {
  // Searched from the top-level object and then remembered. A miss is not remembered, so a theme
  // added later is still found.
  if (_chessPiecesTheme == nullptr)
    _chessPiecesTheme =
        Utils::findComponentRecursively<ChessPiecesTheme>(Utils::getTopLevelGameObject(&gameObject()));
  return _chessPiecesTheme;
}

platform::render::SpritePtr ChessBoardObject::getPieceSpritePrefab(Piece piece, float& scale,
                                                                   platform::ui::Vec2& offset, bool& is2D) {
  scale = 1;
  offset = {0.5f, 0.5f};
  if (ChessPiecesTheme* registry = theme()) {
    auto sprite = registry->findPiece(piece.get(), scale, offset, themeId, 0);
    is2D = registry->is2DTheme(themeId);
    if (sprite) return sprite;
  }
  // The theme's answer goes with the theme's sprite; once that is missing, the player's setting
  // chooses between the two built-in arrays.
  is2D = QmPlayerPrefs::is2DPieces();
  // The star has a sprite of its own outside the two arrays, so it is handled before the letter
  // lookup.
  if (piece == Piece::star()) return _star.get();
  if (piece.isEmpty()) return nullptr;
  const size_t index = kPieceLetters.find(piece.toChar());
  if (index == std::string_view::npos) return nullptr;
  return is2D ? _sprites2D[index].get() : _sprites3D[index].get();
}

platform::render::SpritePtr ChessBoardObject::getMoveDotSprite(bool capture) const {
  if (!IsUserTurn()) return _previewDotMoveSprite.get();
  // The capture sprite is optional: without one, captures get the ordinary dot.
  return capture && _captureDotMoveSprite.get() ? _captureDotMoveSprite.get() : _legalDotMoveSprite.get();
}

platform::render::SpritePtr ChessBoardObject::getCastleMoveDotSprite() const {
  return IsUserTurn() ? _castleDotMoveSprite.get() : _previewDotMoveSprite.get();
}

platform::render::SpritePtr ChessBoardObject::getYellowCellHintSprite() const {
  // playAt highlights after the turn has passed, so if the user is now to move, the squares belong
  // to the opponent's move and get the engine's sprite.
  return hasPermission(_chessBoard.isWhiteTurn()) ? _engineHintSprite.get() : _userHintSprite.get();
}

void ChessBoardObject::update2DPieces() {
  for (ChessPieceObject* widget : getChessPieceObjects()) widget->update2DState();
  hideIndicators();
}

void ChessBoardObject::addDumpLines(std::vector<std::string>& lines) const {
  lines.push_back("board " + gameObject().path() + " " + fen);
  // The position changes when a move starts; a script waits for this line to go before it plays on.
  if (_nextMove.isValid() || !_hasMoveFullyFinished) lines.push_back("moving " + gameObject().path());
}
