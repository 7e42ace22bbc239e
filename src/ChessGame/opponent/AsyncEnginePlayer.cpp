#include "ChessGame/opponent/AsyncEnginePlayer.h"

#include "QmSingleton.h"
#include "Quillmarsh/utils/QmTimer.h"

struct AsyncEnginePlayer::Shared {
  std::mutex mutex;
  Script* script = nullptr;  // null once detached
  std::shared_ptr<Token> lastToken;
  // Main thread only: posted tasks reach the player through it; null once the player is gone.
  AsyncEnginePlayer* player = nullptr;
};

namespace {

std::string marker(const char* name, const std::string& move, std::int64_t delayMs) {
  return std::string(name).append(move).append("delay=").append(std::to_string(delayMs));
}

}  // namespace

AsyncEnginePlayer::AsyncEnginePlayer(Script& script, Post post)
    : _shared(std::make_shared<Shared>()), _post(std::move(post)) {
  _shared->script = &script;
  _shared->player = this;
}

AsyncEnginePlayer::~AsyncEnginePlayer() {
  stop(true);
  _shared->player = nullptr;
}

void AsyncEnginePlayer::set(const std::string& engineBestMove, std::int64_t delayMs) {
  QmSingleton::addLog(marker("@set=", engineBestMove, delayMs));
  auto token = std::make_shared<Token>();
  {
    // Cancelling the last move and naming the new one happen together, so two sets from two threads never
    // leave two valid tokens.
    std::lock_guard lock(_shared->mutex);
    if (_shared->script == nullptr) return;  // detached: the move is dropped
    if (_shared->lastToken) _shared->lastToken->valid = false;
    _shared->lastToken = token;
  }
  _post([weak = std::weak_ptr<Shared>(_shared), move = engineBestMove, delayMs, token,
         postedAt = QmTimer::now()] {
    const std::shared_ptr<Shared> shared = weak.lock();
    QmSingleton::addLog(marker("@thread_set1=", move, delayMs));
    if (!shared || shared->player == nullptr || !token->valid) {
      QmSingleton::addLog(marker("@thread_set2=", move, delayMs));
      return;
    }
    shared->player->onPosted(move, delayMs, postedAt, token);
  });
}

void AsyncEnginePlayer::onPosted(const std::string& move, std::int64_t delayMs, std::int64_t postedAt,
                                 const std::shared_ptr<Token>& token) {
  Script* script = nullptr;
  {
    std::lock_guard lock(_shared->mutex);
    script = _shared->script;
  }
  if (script == nullptr) {
    QmSingleton::addLog(marker("@thread_set2=", move, delayMs));
    return;
  }
  QmSingleton::addLog(marker("@thread_set4=", move, delayMs));
  // A delay of its own counts from the set; the default one is what is left of the side's time now.
  const std::int64_t playAt = delayMs > 0 ? postedAt + delayMs : QmTimer::now() + script->defaultDelayMs();
  QmSingleton::addLog(std::string("asynce : play in ").append(std::to_string(playAt - QmTimer::now())));
  _waiting = Waiting{move, playAt, token};
}

void AsyncEnginePlayer::stop(bool deleteScript) {
  QmSingleton::addLog("@thread_stop");
  _waiting.reset();
  std::lock_guard lock(_shared->mutex);
  if (_shared->lastToken) _shared->lastToken->valid = false;
  if (deleteScript) _shared->script = nullptr;
}

void AsyncEnginePlayer::update(std::int64_t nowMs) {
  if (!_waiting) return;
  // A newer set may have cancelled this move before its own task has run.
  if (!_waiting->token->valid) {
    _waiting.reset();
    return;
  }
  if (nowMs < _waiting->playAtMs) return;
  const std::string move = std::move(_waiting->move);
  _waiting->token->valid = false;  // played: nothing of it is pending any more
  _waiting.reset();
  Script* script = nullptr;
  {
    std::lock_guard lock(_shared->mutex);
    script = _shared->script;
  }
  if (script == nullptr) return;
  QmSingleton::addLog(std::string("asynce : play now ").append(move));
  script->play(move);
}

bool AsyncEnginePlayer::isPending() const {
  std::lock_guard lock(_shared->mutex);
  return _shared->lastToken && _shared->lastToken->valid;
}
