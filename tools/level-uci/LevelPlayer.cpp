#include "LevelPlayer.h"

#include <sstream>

#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "chessapi/book/OpeningBookResource.h"
#include "chessapi/endpoint/ChessEngineFactory.h"

namespace {

int material(int queens, int rooks, int bishops, int knights, int pawns) {
  return 9 * queens + 5 * rooks + 3 * bishops + 3 * knights + pawns;
}

}  // namespace

LevelPlayer::LevelPlayer(int level) : _level(level) {
  QmSingleton::Instance().game_difficulty = level;  // the engine choice reads the level handed over
  std::unique_ptr<IChessEngine> engine =
      ChessEngineFactory::Create({QmPlayerPrefs::useCorvane(), QmPlayerPrefs::getCorvaneBaseElo()});
  IChessEngine* engineLink = engine.get();
  _uci = std::make_unique<UciHandle>(std::move(engine));
  _uci->start();
  _uci->setDifficulty(level);
  waitUntilReady(*engineLink);
  _uci->onBestMove = [this](const std::string& move) {
    std::lock_guard lock(_answerMutex);
    _answer = move.substr(0, move.find(' '));
    _answered.notify_all();
  };
}

void LevelPlayer::waitUntilReady(IChessEngine& engine) {
  // The engine loads its evaluation when it starts; a game's first search must not pay for that, as the
  // game's own start-up warms the engines up before the first move.
  _uci->onNewLine = [this](const std::string& line) {
    if (line != "readyok") return;
    std::lock_guard lock(_answerMutex);
    _ready = true;
    _answered.notify_all();
  };
  engine.write("isready");
  std::unique_lock lock(_answerMutex);
  _answered.wait_for(lock, std::chrono::seconds(30), [&] { return _ready; });
}

bool LevelPlayer::setPosition(const std::string& command) {
  std::istringstream words(command);
  std::string word;
  words >> word >> word;
  std::string fen;
  if (word == "startpos") {
    fen = tarnlock::Fen::StartPosition;
    words >> word;
  } else if (word == "fen") {
    while (words >> word && word != "moves") fen += (fen.empty() ? "" : " ") + word;
  } else {
    return false;
  }
  tarnlock::ChessBoard board;
  if (!board.setFen(tarnlock::Fen(fen))) return false;
  std::vector<tarnlock::Move> moves;
  if (word == "moves") {
    while (words >> word) {
      const tarnlock::Move move = board.getMoveFromEngineString(word);
      if (!move.isValid() || !board.playAt(move, true)) return false;
      moves.push_back(move);
    }
  }
  _fromStart = fen == tarnlock::Fen::StartPosition;
  _board = board;
  _moves = std::move(moves);
  return true;
}

int LevelPlayer::thinkTime() const {
  if (_board.toFenString() == tarnlock::Fen::StartPosition || _level < 13)
    return QmPlayerPrefs::getEngineMoveTime1();
  return _level < 16 ? QmPlayerPrefs::getEngineMoveTime2() : QmPlayerPrefs::getEngineMoveTime3();
}

int LevelPlayer::strength() const {
  if (_level >= 18) return -1;
  int level = QmPlayerPrefs::useCorvane() ? QmPlayerPrefs::getCorvaneDifficulty(_level - 1).first
                                          : QmPlayerPrefs::getSablecrestDifficulty(_level - 1).first;
  // In a won ending against few men the computer plays at full strength, as in a game.
  int qW, rW, bW, nW, pW, qB, rB, bB, nB, pB;
  _board.countPieces(qW, rW, bW, nW, pW, qB, rB, bB, nB, pB);
  const bool white = _board.isWhiteTurn();
  const int own = white ? material(qW, rW, bW, nW, pW) : material(qB, rB, bB, nB, pB);
  const int theirs = white ? material(qB, rB, bB, nB, pB) : material(qW, rW, bW, nW, pW);
  const int theirMen = white ? qB + rB + bB + nB + pB : qW + rW + bW + nW + pW;
  const int lead = own - theirs;
  if (theirMen <= 3 && _moves.size() >= 20 && (lead >= 15 || (theirMen == 0 && lead >= 5))) level = -1;
  return level;
}

std::string LevelPlayer::randomMove(const std::vector<tarnlock::Move>& moves) {
  if (moves.empty()) return "0000";
  std::uniform_int_distribution<std::size_t> pick(0, moves.size() - 1);
  return moves[pick(_random)].toEngineString();
}

std::string LevelPlayer::askEngine(int millis, int strength) {
  {
    std::lock_guard lock(_answerMutex);
    _answer.reset();
  }
  _uci->uci_position(_board.toFenString());
  _uci->uci_go_millis(millis, strength);
  std::unique_lock lock(_answerMutex);
  // The game's watchdog: a hard stop at four times the think time, then a backup move.
  if (!_answered.wait_for(lock, std::chrono::milliseconds(4 * millis + 500),
                          [&] { return _answer.has_value(); })) {
    lock.unlock();
    _uci->uci_stop(true);
    return "0000";
  }
  return *_answer;
}

std::string LevelPlayer::bestMove(int moveTimeMs) {
  if (_fromStart) {
    if (auto book = OpeningBookResource::Instance()->randNextMoveFor(_moves, false)) return *book;
  }
  const std::vector<tarnlock::Move> legal = _board.getLegalMoves();
  const float share = QmPlayerPrefs::useCorvane() ? QmPlayerPrefs::getCorvaneDifficulty(_level - 1).second
                                                  : QmPlayerPrefs::getSablecrestDifficulty(_level - 1).second;
  if (std::uniform_real_distribution<double>(0.0, 1.0)(_random) < share && !legal.empty())
    return randomMove(legal);
  if (legal.size() == 1) return legal.front().toEngineString();
  const int think = moveTimeMs > 0 ? moveTimeMs : thinkTime();
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::string move = askEngine(think * (attempt + 1), strength());
    if (!move.empty() && move != "0000") return move;
  }
  return randomMove(legal);
}
