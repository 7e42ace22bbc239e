// Hints on the game screen: the beginner's hand and the arrow of the next good move.
#include <algorithm>

#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/screen/ChessGameObject.h"
#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/UtilsTime.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"
#include "chessapi/book/OpeningBookResource.h"

namespace {
constexpr int64_t kHintGraceMillis = 1000;
}  // namespace

std::optional<std::string> ChessGameObject::bookMove(bool filterPawnFirstMove) const {
  // The book knows games from the standard start only.
  if (!initialFen.empty() || _chessBoardObject == nullptr) return std::nullopt;
  const std::shared_ptr<ChessBook> book = OpeningBookResource::Instance();
  if (!book) return std::nullopt;
  return book->randLegalNextMoveFor(_chessBoardObject->getChessBoard(), _moves, filterPawnFirstMove);
}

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
  if (board.isShowingHintArrow()) {
    board.clearHighlightedPositions();
    return;
  }
  // A puzzle whose line has no move left for the user has nothing to show, and nothing is counted.
  if (_puzzle && _ponderMove.empty()) return;
  if (updateHintNumber && _numHints >= _numHintsMax) return;
  if (updateHintNumber) {
    if (_puzzle)
      QmChessGameAnalytics::puzzle_hints_used(std::to_string(_puzzleIndex), _puzzleIndex);
    else
      QmChessGameAnalytics::game_hints_used(_gameDifficulty);
    ++_numHints;
    ++nHintsUsed;
    QmPlayerPrefs::removeHint(1);
    QmPlayerPrefs::addNumHintUsed(1);
  }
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

void ChessGameObject::askEngineHint(bool counted) {
  UciHandle* engine = nullptr;
  if (opponent() != nullptr) {
    opponent()->initEngine();
    engine = opponent()->currentHandle();
  }
  const int token = ++_hintToken;
  const int thinkMillis = std::max(_uciWhiteMillisecs, _uciBlackMillisecs);
  // An engine that never answers must not leave the screen busy: the hint ends after twice its search.
  _hintDeadline = Utils::getCurrentTimeMillis() + 2 * thinkMillis + kHintGraceMillis;
  _hintCounted = counted;
  if (engine == nullptr) {
    endEngineHint(std::string("0000"));
    return;
  }
  // On the engine's thread: the answer travels to the main thread with its token and is published there.
  engine->onBestMove = [this, token](const std::string& bestMove) {
    ExecuteOnMainThread::trigger([this, token, bestMove] {
      if (token == _hintToken) endEngineHint(bestMove);
    });
  };
  engine->uci_position(_chessBoardObject->getFen());
  engine->uci_go_millis(thinkMillis, -1);
}

void ChessGameObject::endEngineHint(const std::string& bestMove) {
  ++_hintToken;
  _hintDeadline = 0;
  if (_chessBoardObject != nullptr && _chessBoardObject->getMoveFromEngineString(bestMove).isValid()) {
    _hintUciMove = bestMove;
    return;
  }
  // Nothing to show: a counted hint is given back.
  if (_hintCounted) {
    --_numHints;
    --nHintsUsed;
    QmPlayerPrefs::setNumHints(QmPlayerPrefs::getNumHints() + 1);
  }
  onEndProcessing(false, true);
}
