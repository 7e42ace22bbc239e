#include "ChessGame/commands/HintSearch.h"

#include "ChessGame/rules/LevelMoveChoice.h"

namespace {

// Full strength: the hint is the best move the engine finds.
constexpr int kFullStrength = -1;

}  // namespace

void HintSearch::start(UciHandle& engine, const tarnlock::ChessBoard& board, int32_t thinkMillis,
                       int64_t nowMillis) {
  cancel();
  _engine = &engine;
  _board = board.Clone();
  _deadline = nowMillis + watchdogMillis(thinkMillis);
  auto answer = std::make_shared<Answer>();
  _answer = answer;
  // Runs on the engine's thread (or inside the call below, for a position the handle refuses).
  engine.onBestMove = [answer](const std::string& move) {
    std::lock_guard lock(answer->mutex);
    answer->move = move.substr(0, move.find(' '));
  };
  engine.uci_position(board.toFenString());
  engine.uci_go_millis(thinkMillis, kFullStrength);
}

HintSearch::Poll HintSearch::poll(int64_t nowMillis) {
  if (_answer == nullptr) return {};
  std::optional<std::string> move;
  {
    std::lock_guard lock(_answer->mutex);
    move = _answer->move;
  }
  if (move) {
    end();
    if (auto legal = LevelMoveChoice::legalMove(_board, *move)) return {Outcome::move, *legal};
    return {Outcome::refund, {}};
  }
  if (nowMillis < _deadline) return {Outcome::searching, {}};
  cancel();
  return {Outcome::refund, {}};
}

void HintSearch::cancel() {
  if (_answer == nullptr) return;
  _engine->uci_stop(true);
  end();
}

void HintSearch::end() {
  _engine->onBestMove = nullptr;
  _answer.reset();
}
