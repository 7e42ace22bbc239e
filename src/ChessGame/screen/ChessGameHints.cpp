// Hints on the game screen: the beginner's hand and the arrow of the next good move.
#include <algorithm>

#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/screen/ChessGameObject.h"
#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/UtilsTime.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"
#include "chessapi/book/OpeningBookResource.h"

std::optional<std::string> ChessGameObject::bookMove(bool filterPawnFirstMove) const {
  // The book knows games from the standard start only.
  if (!_game.initialFen().empty()) return std::nullopt;
  const std::shared_ptr<ChessBook> book = OpeningBookResource::Instance();
  if (!book) return std::nullopt;
  return book->randLegalNextMoveFor(_game.position(), _game.moves(), filterPawnFirstMove);
}

// Serves two kinds of hint. A positive helperLevel shows the beginner's hand at once and takes
// nothing from the stock; zero or less asks for the arrow, whose move is only stored in
// _hintUciMove here and drawn later by onUpdate.
void ChessGameObject::triggerUseHint(bool updateHintNumber, int helperLevel) {
  if (_chessBoardObject == nullptr) return;
  ChessBoardObject& board = *_chessBoardObject;
  if (helperLevel > 0) {
    if (board.isShowingHintHand() || board.isShowingHintArrow()) return;
    const std::optional<std::string> move = _beginnerHintsMove.empty() ? bookMove(true) : _beginnerHintsMove;
    if (!move) return;
    const tarnlock::Move shown = board.getMoveFromEngineString(*move);
    board.showHintHand(helperLevel == 1 ? ChessHandHint::Type::src_shown : ChessHandHint::Type::move_shown,
                       shown.getSrc(), shown.getDest());
    return;
  }
  _delayForBeginnerHintsStart = 0;
  // Asking again while the arrow shows removes it, before the stock is touched, so hiding costs no
  // hint.
  if (board.isShowingHintArrow()) {
    board.clearHighlightedPositions();
    return;
  }
  // A puzzle whose line has no move left for the user has nothing to show, and nothing is counted.
  if (_puzzle && _ponderMove.empty()) return;
  if (updateHintNumber) {
    // The stock is charged first: when it refuses, neither the analytics nor nHintsUsed move.
    if (!_stock.useHint()) return;
    if (_puzzle)
      QmChessGameAnalytics::puzzle_hints_used(std::to_string(_puzzleIndex), _puzzleIndex);
    else
      QmChessGameAnalytics::game_hints_used(_game.level().number());
    ++nHintsUsed;
  }
  // The busy state opened here closes when onUpdate draws the arrow, or on the paths that give the
  // hint back.
  onStartProcessing();
  if (_puzzle) {
    _hintUciMove = _ponderMove;
    return;
  }
  if (const std::optional<std::string> move = bookMove(false)) {
    _hintUciMove = *move;
    return;
  }
  askEngineHint(updateHintNumber);
}

// Remembers whether the hint was paid for, because the search ends in a later frame, where
// pollEngineHint or resetGame must know if there is anything to refund.
void ChessGameObject::askEngineHint(bool counted) {
  _hintCounted = counted;
  UciHandle* engine = nullptr;
  if (opponent() != nullptr) {
    opponent()->initEngine();
    engine = opponent()->currentHandle();
  }
  if (engine == nullptr) {
    if (counted) _stock.refundHint();
    onEndProcessing(false, true);
    return;
  }
  _opponent.hint.start(*engine, _game.position(), std::max(_uciWhiteMillisecs, _uciBlackMillisecs),
                       Utils::getCurrentTimeMillis());
}

void ChessGameObject::pollEngineHint(int64_t now) {
  if (!_opponent.hint.searching()) return;
  const HintSearch::Poll poll = _opponent.hint.poll(now);
  if (poll.outcome == HintSearch::Outcome::move) {
    // Processing is not ended here: onUpdate does that as it draws the arrow, later in the same
    // frame.
    _hintUciMove = poll.move;
  } else if (poll.outcome == HintSearch::Outcome::refund) {
    // An uncounted search took nothing, so refunding it would add a hint to the stock.
    if (_hintCounted) {
      _stock.refundHint();
      --nHintsUsed;
    }
    onEndProcessing(false, true);
    updateButtonsLayout();
  }
}
